#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "board/Vocabulary.h"

namespace hexaflip {

// A rectangular grid of cell types indexed [x, y]: the form in which boards travel between the
// level reader, the generator, the live board and the computer players.
class CellGrid {
  public:
    CellGrid() = default;
    CellGrid(int sizeX, int sizeY, CellType fill = CellType::Empty)
        : sizeX_(sizeX), sizeY_(sizeY), cells_(static_cast<size_t>(sizeX) * sizeY, fill) {}

    int SizeX() const { return sizeX_; }
    int SizeY() const { return sizeY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX_ && y < sizeY_; }

    CellType At(int x, int y) const {
        assert(Contains(x, y));
        return cells_[Index(x, y)];
    }
    void Set(int x, int y, CellType type) {
        assert(Contains(x, y));
        cells_[Index(x, y)] = type;
    }

    bool operator==(const CellGrid&) const = default;

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * sizeY_ + y; }

    int sizeX_ = 0;
    int sizeY_ = 0;
    std::vector<CellType> cells_;
};

}  // namespace hexaflip
