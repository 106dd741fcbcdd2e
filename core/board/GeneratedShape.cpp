#include "board/GeneratedShape.h"

namespace hexaflip {

bool IsOpenBeforeGroups(int x, int y, int sizeX, int sizeY, int cornerCut) {
    const int k = 2 * cornerCut;
    return (x + y) % 2 == 0 && x + y >= k && x + y <= sizeX + sizeY - 1 - k && y - x < sizeY - k &&
           x - y < sizeX - k;
}

CellGrid GeneratedShape(Random& random, int sizeX, int sizeY, int cornerCut, int groups) {
    CellGrid grid(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if (!IsOpenBeforeGroups(x, y, sizeX, sizeY, cornerCut)) {
                grid.Set(x, y, CellType::Blocker);
            }
        }
    }

    // Each group is mirrored both ways; W + H is even for every size, so the mirror images keep
    // the parity of the drawn cell.
    for (int i = 0; i < groups; ++i) {
        const int bx = random.Range(sizeX);
        const int by = random.Range(sizeY);
        grid.Set(bx, by, CellType::Blocker);
        grid.Set(bx, sizeY - 1 - by, CellType::Blocker);
        grid.Set(sizeX - 1 - bx, by, CellType::Blocker);
        grid.Set(sizeX - 1 - bx, sizeY - 1 - by, CellType::Blocker);
    }

    grid.Set(2, 2, CellType::Player2);
    grid.Set(sizeX - 3, sizeY - 3, CellType::Player2);
    grid.Set(2, sizeY - 3, CellType::Player1);
    grid.Set(sizeX - 3, 2, CellType::Player1);
    return grid;
}

}  // namespace hexaflip
