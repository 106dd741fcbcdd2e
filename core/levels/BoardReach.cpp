/*
 * Answers two reachability questions with one breadth-first search. Reached starts from the cells
 * that one predicate picks, spreads by the clone and jump offsets to cells that another accepts,
 * and returns a flag per cell. The two public functions choose the predicates, then scan the grid
 * for cells left unmarked.
 */
#include "levels/BoardReach.h"

#include <deque>

#include "board/BoardGeometry.h"

namespace hexaflip {
namespace {

bool IsPiece(CellType type) {
    return type == CellType::Player1 || type == CellType::Player2;
}

// Passes on raw coordinates, which can lie off the board; the visitor has to check them.
template <typename Visit>
void ForEachStep(int x, int y, Visit visit) {
    for (const Offset& offset : CLONE_OFFSETS) {
        visit(x + offset.dx, y + offset.dy);
    }
    for (const Offset& offset : JUMP_OFFSETS) {
        visit(x + offset.dx, y + offset.dy);
    }
}

// One flag per cell, column after column: with sizeY 17, cell (2, 3) is at 2 * 17 + 3 = 37. The
// index lambda in Reached must use the same layout.
struct ReachedCells {
    int sizeY;
    std::vector<bool> cells;
    bool At(int x, int y) const { return cells[static_cast<size_t>(x) * sizeY + y]; }
};

// The cells reached by clone and jump steps from every `start` cell, over `passable` cells.
template <typename Start, typename Passable>
ReachedCells Reached(const CellGrid& grid, Start start, Passable passable) {
    ReachedCells reached{grid.SizeY(),
                         std::vector<bool>(static_cast<size_t>(grid.SizeX()) * grid.SizeY())};
    auto index = [&](int x, int y) { return static_cast<size_t>(x) * grid.SizeY() + y; };
    std::deque<std::pair<int, int>> frontier;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (start(grid.At(x, y))) {
                // Start cells are marked without asking `passable`; pieces seed the search even
                // where only Empty cells may be entered.
                reached.cells[index(x, y)] = true;
                frontier.emplace_back(x, y);
            }
        }
    }
    while (!frontier.empty()) {
        const auto [x, y] = frontier.front();
        frontier.pop_front();
        ForEachStep(x, y, [&](int nx, int ny) {
            // Contains comes first because an off-board y would index into a neighbouring column.
            if (grid.Contains(nx, ny) && passable(grid.At(nx, ny)) &&
                !reached.cells[index(nx, ny)]) {
                // Marking on entry to the queue, not on leaving it, queues each cell at most once,
                // so the loop ends.
                reached.cells[index(nx, ny)] = true;
                frontier.emplace_back(nx, ny);
            }
        });
    }
    return reached;
}

}  // namespace

// Without pieces every Empty cell is returned. The order is by x, then y.
std::vector<std::pair<int, int>> UnreachableOpenCells(const CellGrid& grid) {
    const auto reached =
        Reached(grid, IsPiece, [](CellType type) { return type == CellType::Empty; });
    std::vector<std::pair<int, int>> unreachable;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) == CellType::Empty && !reached.At(x, y)) {
                unreachable.emplace_back(x, y);
            }
        }
    }
    return unreachable;
}

bool SideReachesWholeBoard(const CellGrid& grid, CellType side) {
    const auto reached = Reached(
        grid, [side](CellType type) { return type == side; },
        [](CellType type) { return type != CellType::Blocker; });
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != CellType::Blocker && !reached.At(x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace hexaflip
