#include "HeavyPositions.h"

#include "board/Random.h"

namespace hexaflip::bench {
namespace {

struct Front {
    const char* name;
    int sizeX;
    int sizeY;
    int emptyPercent;
    int seed;
};

// Every playable cell drawn at random: empty, or a piece of either side, Player1 the more likely
// the nearer the top row, so the two sides meet along a long mixed front.
SearchPosition Fronted(const Front& front) {
    Random random(front.seed);
    CellGrid grid(front.sizeX, front.sizeY, CellType::Blocker);
    const int piecePercent = 100 - front.emptyPercent;
    for (int x = 0; x < front.sizeX; ++x) {
        for (int y = x % 2; y < front.sizeY; y += 2) {
            const int r = random.Range(100);
            const int player1Percent = piecePercent * (front.sizeY - 1 - y) / (front.sizeY - 1);
            grid.Set(x, y,
                     r < front.emptyPercent                    ? CellType::Empty
                     : r < front.emptyPercent + player1Percent ? CellType::Player1
                                                               : CellType::Player2);
        }
    }
    // The computer's side, well into the game: no bonus of the opening applies.
    return {front.name, grid, CellType::Player2, 24};
}

// Seeds picked among a few dozen for the largest searches at Hard.
constexpr Front FRONTS[] = {
    {"heavy 11x19 a", 11, 19, 45, 66},  {"heavy 11x19 b", 11, 19, 55, 139},
    {"heavy 15x19 a", 15, 19, 55, 139}, {"heavy 15x19 b", 15, 19, 35, 98},
    {"heavy 15x19 c", 15, 19, 45, 115},
};

}  // namespace

std::vector<SearchPosition> HeavyPositions() {
    std::vector<SearchPosition> positions;
    for (const Front& front : FRONTS) {
        positions.push_back(Fronted(front));
    }
    return positions;
}

}  // namespace hexaflip::bench
