#include "ai/SearchPositions.h"

#include "board/BoardGeometry.h"
#include "board/Random.h"

namespace hexaflip {

namespace {

struct Recipe {
    const char* name;
    int sizeX;
    int sizeY;
    int cornerCut;
    int blockerGroups;
    int seed;
    int plies;
};

// A board in the shape of the generated ones: odd cells blocked, corners cut, mirrored blocker
// groups, the four start pieces.
CellGrid StartBoard(const Recipe& recipe, Random& random) {
    const int w = recipe.sizeX;
    const int h = recipe.sizeY;
    const int k = 2 * recipe.cornerCut;
    CellGrid grid(w, h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const bool open = (x + y) % 2 == 0 && x + y >= k && x + y <= w + h - 1 - k &&
                              y - x < h - k && x - y < w - k;
            grid.Set(x, y, open ? CellType::Empty : CellType::Blocker);
        }
    }
    for (int g = 0; g < recipe.blockerGroups; ++g) {
        const int bx = random.Range(w);
        const int by = random.Range(h);
        for (int x : {bx, w - 1 - bx}) {
            for (int y : {by, h - 1 - by}) {
                grid.Set(x, y, CellType::Blocker);
            }
        }
    }
    grid.Set(2, 2, CellType::Player2);
    grid.Set(w - 3, h - 3, CellType::Player2);
    grid.Set(2, h - 3, CellType::Player1);
    grid.Set(w - 3, 2, CellType::Player1);
    return grid;
}

struct Move {
    int fromX, fromY, toX, toY;
};

std::vector<Move> LegalMoves(const CellGrid& grid, CellType side) {
    std::vector<Move> moves;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != side) {
                continue;
            }
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    const int tx = x + dx;
                    const int ty = y + dy;
                    if ((IsCloneOffset(dx, dy) || IsJumpOffset(dx, dy)) && grid.Contains(tx, ty) &&
                        grid.At(tx, ty) == CellType::Empty) {
                        moves.push_back({x, y, tx, ty});
                    }
                }
            }
        }
    }
    return moves;
}

void Play(CellGrid& grid, const Move& move, CellType side) {
    if (IsJumpOffset(move.toX - move.fromX, move.toY - move.fromY)) {
        grid.Set(move.fromX, move.fromY, CellType::Empty);
    }
    grid.Set(move.toX, move.toY, side);
    for (const Offset& offset : CLONE_OFFSETS) {
        const int x = move.toX + offset.dx;
        const int y = move.toY + offset.dy;
        if (grid.Contains(x, y) && grid.At(x, y) == General::GetOpponent(side)) {
            grid.Set(x, y, side);
        }
    }
}

// Random play that prefers clones, as real games do: they keep the board filling up.
SearchPosition Grow(const Recipe& recipe) {
    Random random(recipe.seed);
    CellGrid grid = StartBoard(recipe, random);
    CellType side = CellType::Player1;
    int moves = 0;
    for (int ply = 0; ply < recipe.plies; ++ply) {
        std::vector<Move> legal = LegalMoves(grid, side);
        if (legal.empty()) {
            side = General::GetOpponent(side);
            legal = LegalMoves(grid, side);
            if (legal.empty()) {
                break;
            }
        }
        std::vector<Move> clones;
        for (const Move& move : legal) {
            if (IsCloneOffset(move.toX - move.fromX, move.toY - move.fromY)) {
                clones.push_back(move);
            }
        }
        const std::vector<Move>& pool = !clones.empty() && random.Range(4) != 0 ? clones : legal;
        Play(grid, pool[random.Range(static_cast<int>(pool.size()))], side);
        side = General::GetOpponent(side);
        ++moves;
    }
    return {recipe.name, grid, side, moves};
}

constexpr Recipe MIDDLE_GAMES[] = {
    {"middle 9x17 a", 9, 17, 0, 2, 11, 30},   {"middle 9x17 b", 9, 17, 1, 3, 12, 36},
    {"middle 11x19 a", 11, 19, 0, 2, 13, 36}, {"middle 11x19 b", 11, 19, 1, 4, 14, 44},
    {"middle 11x19 c", 11, 19, 0, 0, 15, 40},
};

constexpr Recipe OTHERS[] = {
    {"opening 9x17", 9, 17, 0, 3, 21, 2},     {"opening 11x19", 11, 19, 2, 5, 22, 3},
    {"small 7x9", 7, 9, 0, 0, 33, 7},         {"small 7x11 late", 7, 11, 0, 1, 24, 22},
    {"endgame 9x17", 9, 17, 1, 3, 33, 70},    {"endgame 11x19", 11, 19, 0, 2, 26, 96},
    {"last cells 9x17", 9, 17, 0, 2, 27, 80},
};

}  // namespace

std::vector<SearchPosition> MiddleGamePositions() {
    std::vector<SearchPosition> positions;
    for (const Recipe& recipe : MIDDLE_GAMES) {
        positions.push_back(Grow(recipe));
    }
    return positions;
}

std::vector<SearchPosition> SearchPositions() {
    std::vector<SearchPosition> positions = MiddleGamePositions();
    for (const Recipe& recipe : OTHERS) {
        positions.push_back(Grow(recipe));
    }
    return positions;
}

}  // namespace hexaflip
