#include "levels/RandomBoard.h"

namespace hexaflip {

CellGrid CreateRandomBoard(Random& random, bool randomSize) {
    int sizeX = 9;
    int sizeY = 17;
    if (randomSize) {
        if (random.Range(3) == 1) {
            sizeX = 11;
        }
        if (random.Range(3) == 1) {
            sizeY = 19;
        }
    }
    // The draws come in a fixed order so that a seed always gives the same board.
    const int groups = random.Range(1, sizeX * sizeY / 10 + 1);
    const int cornerCut = random.Range(3);
    return GeneratedShape(random, sizeX, sizeY, cornerCut, groups);
}

CellGrid CreateRandomBoard(int seed) {
    if (seed == 0) {
        Random random(Random::ClockSeed());
        return CreateRandomBoard(random, true);
    }
    Random random(seed);
    return CreateRandomBoard(random, false);
}

}  // namespace hexaflip
