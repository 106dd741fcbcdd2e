#pragma once

// The parts of a quad's pixels that later opaque quads of the same frame paint over, so that
// drawing the quad can leave them out. Held as horizontal bands, each with its hidden column
// intervals merged and sorted; a row then asks which parts of a span are still to be drawn.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/platform/software/PixelRect.h"

namespace engine {

class HiddenSpans {
  public:
    // The pixels of `bounds` that `hidden` covers; rectangles may overlap and reach outside.
    void Set(const PixelRect& bounds, std::span<const PixelRect> hidden);

    // Calls draw(begin, end) for each part of columns [begin, end) of row y left to draw.
    template <typename Draw>
    void ForVisible(int y, int begin, int end, Draw draw) const {
        const Band* band = Find(y);
        if (band == nullptr) {
            if (begin < end)
                draw(begin, end);
            return;
        }
        for (size_t i = band->first; i < band->first + band->count && begin < end; ++i) {
            const Interval& hide = intervals_[i];
            if (hide.end <= begin)
                continue;
            if (hide.begin >= end)
                break;
            if (hide.begin > begin)
                draw(begin, hide.begin);
            begin = hide.end;
        }
        if (begin < end)
            draw(begin, end);
    }

    // Whether nothing of columns [begin, end) of row y is left to draw.
    bool RowHidden(int y, int begin, int end) const;

  private:
    struct Interval {
        int begin, end;
    };
    struct Band {
        int y0, y1;
        size_t first, count;  // its intervals in intervals_
    };
    const Band* Find(int y) const;

    std::vector<Band> bands_;
    std::vector<Interval> intervals_;
    std::vector<int> edges_;  // scratch
    mutable size_t cursor_ = 0;
};

}  // namespace engine
