#include "levels/LevelShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/GameRules.h"
#include "board/Random.h"
#include "levels/BoardReach.h"
#include "levels/RandomBoard.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

constexpr std::array<ShapeStyle, 7> STYLES = {
    ShapeStyle::Open,      ShapeStyle::Pillars, ShapeStyle::Walls,      ShapeStyle::Islands,
    ShapeStyle::Corridors, ShapeStyle::Rings,   ShapeStyle::Outnumbered};
// TRANSLATORS: the shapes of the boards the level editor makes: no blockers, pillars of
// blockers, walls, islands of open cells, corridors, rings, and the player outnumbered.
constexpr std::array<std::string_view, 7> STYLE_NAMES = {
    text::Mark("open"),      text::Mark("pillars"), text::Mark("walls"),      text::Mark("islands"),
    text::Mark("corridors"), text::Mark("rings"),   text::Mark("outnumbered")};

// A shape that leaves fewer open cells than this is drawn again: too small a game to be a level.
constexpr int MIN_OPEN_SHARE_PERCENT = 45;
constexpr int MAX_ATTEMPTS = 40;

using Cell = std::pair<int, int>;

// Paints every cell together with its three mirror images, so the shape stays symmetric.
class MirrorPainter {
  public:
    explicit MirrorPainter(CellGrid& grid) : grid_(grid) {}

    void Block(int x, int y) { Paint(x, y, CellType::Blocker); }
    // Only playable cells open; the others stay blockers.
    void Open(int x, int y) { Paint(x, y, CellType::Empty); }

    void BlockRows(int firstY, int lastY, int firstX, int lastX) {
        for (int y = firstY; y <= lastY; ++y) {
            for (int x = firstX; x <= lastX; ++x) {
                Block(x, y);
            }
        }
    }
    void OpenRows(int firstY, int lastY, int firstX, int lastX) {
        for (int y = firstY; y <= lastY; ++y) {
            for (int x = firstX; x <= lastX; ++x) {
                Open(x, y);
            }
        }
    }

  private:
    void Paint(int x, int y, CellType type) {
        const int mx = grid_.SizeX() - 1 - x;
        const int my = grid_.SizeY() - 1 - y;
        for (const auto& [px, py] : {Cell{x, y}, Cell{mx, y}, Cell{x, my}, Cell{mx, my}}) {
            if (grid_.Contains(px, py) && (px + py) % 2 == 0) {
                grid_.Set(px, py, type);
            }
        }
    }

    CellGrid& grid_;
};

CellGrid CutBoard(int sizeX, int sizeY, int cornerCut) {
    CellGrid grid(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if (!IsOpenBeforeGroups(x, y, sizeX, sizeY, cornerCut)) {
                grid.Set(x, y, CellType::Blocker);
            }
        }
    }
    return grid;
}

// Single blockers and pairs scattered over the board.
void PaintPillars(MirrorPainter& paint, Random& random, int sizeX, int sizeY, int minGroups,
                  int maxGroups) {
    const int groups = random.Range(minGroups, maxGroups + 1);
    for (int i = 0; i < groups; ++i) {
        const int x = random.Range(sizeX);
        const int y = random.Range(sizeY);
        paint.Block(x, y);
        if (random.Range(2) == 1) {
            paint.Block(x + 1, y + 1);
        }
    }
}

// A band of two rows blocks every clone across it; a gap two columns wide lets pieces through,
// and a jump crosses anywhere.
void PaintWalls(MirrorPainter& paint, Random& random, int sizeX, int sizeY) {
    const int halfY = (sizeY - 1) / 2;
    const bool middle = halfY < 7 || random.Range(2) == 1;
    if (halfY >= 7) {
        const int y = 4 + random.Range(halfY - 6);
        paint.BlockRows(y, y + 1, 0, sizeX - 1);
        const int x = random.Range(sizeX - 1);
        paint.OpenRows(y, y + 1, x, x + 1);
    }
    if (middle) {
        // Three rows through the middle, open at the sides or in the centre.
        paint.BlockRows(halfY - 1, halfY + 1, 0, sizeX - 1);
        const int x = random.Range(2) == 1 ? 0 : (sizeX - 1) / 2 - 1;
        paint.OpenRows(halfY - 1, halfY + 1, x, x + 2);
    }
}

// Channels of three rows, or of one column, that only a jump crosses.
void PaintIslands(MirrorPainter& paint, Random& random, int sizeX, int sizeY) {
    const int halfX = (sizeX - 1) / 2;
    const int halfY = (sizeY - 1) / 2;
    // A channel off the middle must leave a row between it and its mirror image, or the two
    // would merge into one too wide to jump.
    if (halfY < 9 || random.Range(2) == 1) {
        paint.BlockRows(halfY - 1, halfY + 1, 0, sizeX - 1);
    } else {
        const int y = 5 + random.Range(halfY - 8);
        paint.BlockRows(y, y + 2, 0, sizeX - 1);
    }
    if (sizeX >= 11 && random.Range(2) == 1) {
        paint.BlockRows(0, sizeY - 1, halfX, halfX);
    }
    PaintPillars(paint, random, sizeX, sizeY, 0, sizeX * sizeY / 60);
}

// Columns of blockers split the board into lanes; a jump or a gap leads from lane to lane.
void PaintCorridors(MirrorPainter& paint, Random& random, int sizeX, int sizeY) {
    const int halfX = (sizeX - 1) / 2;
    const int halfY = (sizeY - 1) / 2;
    const int walls = halfX >= 5 ? 1 + random.Range(2) : 1;
    for (int i = 0; i < walls; ++i) {
        int x = std::clamp(1 + (halfX - 1) * (i + 1) / (walls + 1) + random.Range(2), 1, halfX);
        // Column 2 holds start pieces.
        x = x == 2 ? 3 : x;
        const int end = 1 + random.Range(3);
        paint.BlockRows(end, sizeY - 1 - end, x, x);
        if (random.Range(2) == 1) {
            const int y = end + 2 + random.Range(std::max(1, halfY - end - 2));
            paint.OpenRows(y, y + 1, x, x);
        }
    }
}

// Rings of blockers around the middle, each with a pair of gaps.
void PaintRings(MirrorPainter& paint, Random& random, int sizeX, int sizeY) {
    const double centreX = (sizeX - 1) / 2.0;
    const double centreY = (sizeY - 1) / 2.0;
    const int maxRadius = std::max(2, std::min((sizeX - 1) / 2, (sizeY - 1) / 4) - 1);
    const int rings = maxRadius >= 4 ? 1 + random.Range(2) : 1;
    const int gapKind = random.Range(3);
    for (int i = 0; i < rings; ++i) {
        const int radius = maxRadius - 2 * i;
        if (radius < 1) {
            break;
        }
        for (int x = 0; x <= (sizeX - 1) / 2; ++x) {
            for (int y = 0; y <= (sizeY - 1) / 2; ++y) {
                const double dx = std::abs(x - centreX);
                const double dy = std::abs(y - centreY);
                // The distance in steps on the honeycomb of doubled rows.
                const double distance = std::max(dx, (dx + dy) / 2);
                if (std::abs(distance - radius) >= 0.5) {
                    continue;
                }
                const bool gap = gapKind == 0   ? dx < 1.0
                                 : gapKind == 1 ? dy < 1.5
                                                : std::abs(dx - dy) < 1.5;
                if (!gap) {
                    paint.Block(x, y);
                }
            }
        }
    }
    if (random.Range(2) == 1) {
        paint.BlockRows(static_cast<int>(centreY) - 1, static_cast<int>(centreY) + 1,
                        static_cast<int>(centreX), static_cast<int>(centreX));
    }
}

void Place(CellGrid& grid, const std::vector<Cell>& cells, CellType side) {
    for (const auto& [x, y] : cells) {
        grid.Set(x, y, side);
    }
}

// Each start layout is symmetric as a set of cells under both mirrorings, so the reach of the
// pieces, and with it the cleaned shape, stays symmetric too.
void PlacePieces(CellGrid& grid, Random& random, ShapeStyle style) {
    const int right = grid.SizeX() - 3;
    const int top = grid.SizeY() - 3;
    if (style == ShapeStyle::Outnumbered) {
        const int cx = (grid.SizeX() - 1) / 2;
        const int cy = (grid.SizeY() - 1) / 2;
        const int w = grid.SizeX() - 2;
        const int h = grid.SizeY() - 2;
        std::vector<Cell> computer = {{1, 1}, {w, 1}, {1, h}, {w, h}};
        if (random.Range(2) == 1) {
            const int edgeX = cx % 2 == 1 ? cx : cx - 1;
            computer.insert(computer.end(), {{edgeX, 1}, {grid.SizeX() - 1 - edgeX, h}});
        }
        const std::vector<Cell> player = (cx + cy) % 2 == 0
                                             ? std::vector<Cell>{{cx, cy - 2}, {cx, cy + 2}}
                                             : std::vector<Cell>{{cx - 1, cy}, {cx + 1, cy}};
        Place(grid, computer, CellType::Player2);
        Place(grid, player, CellType::Player1);
    } else if (random.Range(2) == 1) {
        // Facing rows: the player along one short side, the computer along the other.
        Place(grid, {{2, 2}, {right, 2}}, CellType::Player1);
        Place(grid, {{2, top}, {right, top}}, CellType::Player2);
    } else {
        // Opposite corners, as on a generated board.
        Place(grid, {{2, top}, {right, 2}}, CellType::Player1);
        Place(grid, {{2, 2}, {right, top}}, CellType::Player2);
    }
}

CellGrid DrawShape(int sizeX, int sizeY, Random& random, ShapeStyle style) {
    const int area = sizeX * sizeY;
    CellGrid grid = CutBoard(sizeX, sizeY, random.Range(style == ShapeStyle::Open ? 3 : 2));
    MirrorPainter paint(grid);
    switch (style) {
        case ShapeStyle::Open:
            break;
        case ShapeStyle::Pillars:
            PaintPillars(paint, random, sizeX, sizeY, area / 40, area / 16);
            break;
        case ShapeStyle::Walls:
            PaintWalls(paint, random, sizeX, sizeY);
            break;
        case ShapeStyle::Islands:
            PaintIslands(paint, random, sizeX, sizeY);
            break;
        case ShapeStyle::Corridors:
            PaintCorridors(paint, random, sizeX, sizeY);
            break;
        case ShapeStyle::Rings:
            PaintRings(paint, random, sizeX, sizeY);
            break;
        case ShapeStyle::Outnumbered:
            PaintPillars(paint, random, sizeX, sizeY, 0, area / 40);
            break;
    }
    PlacePieces(grid, random, style);
    for (const auto& [x, y] : UnreachableOpenCells(grid)) {
        grid.Set(x, y, CellType::Blocker);
    }
    return grid;
}

bool IsGoodShape(const CellGrid& grid) {
    int open = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            open += grid.At(x, y) != CellType::Blocker;
        }
    }
    const int playable = (grid.SizeX() * grid.SizeY() + 1) / 2;
    // Both sides must be able to meet: a board split in two plays as two separate games.
    const GameRules rules(grid);
    return open * 100 >= playable * MIN_OPEN_SHARE_PERCENT &&
           rules.PlayerCanMakeMove(CellType::Player1) &&
           rules.PlayerCanMakeMove(CellType::Player2) &&
           SideReachesWholeBoard(grid, CellType::Player1) &&
           SideReachesWholeBoard(grid, CellType::Player2);
}

}  // namespace

bool IsSupportedLevelSize(int sizeX, int sizeY) {
    return sizeX >= MIN_LEVEL_WIDTH && sizeX <= MAX_LEVEL_WIDTH && sizeY >= MIN_LEVEL_HEIGHT &&
           sizeY <= MAX_LEVEL_HEIGHT && sizeX % 2 == 1 && sizeY % 2 == 1;
}

std::string SupportedLevelSizesText() {
    return "odd widths " + std::to_string(MIN_LEVEL_WIDTH) + " to " +
           std::to_string(MAX_LEVEL_WIDTH) + ", odd heights " + std::to_string(MIN_LEVEL_HEIGHT) +
           " to " + std::to_string(MAX_LEVEL_HEIGHT);
}

std::span<const ShapeStyle> AllShapeStyles() {
    return STYLES;
}

std::string_view ShapeStyleName(ShapeStyle style) {
    return STYLE_NAMES[static_cast<size_t>(style)];
}

std::optional<ShapeStyle> ShapeStyleByName(std::string_view name) {
    for (size_t i = 0; i < STYLES.size(); ++i) {
        if (STYLE_NAMES[i] == name) {
            return STYLES[i];
        }
    }
    return std::nullopt;
}

CellGrid GenerateLevelShape(int sizeX, int sizeY, int seed, ShapeStyle style) {
    if (!IsSupportedLevelSize(sizeX, sizeY)) {
        throw std::invalid_argument("board size " + std::to_string(sizeX) + " x " +
                                    std::to_string(sizeY) +
                                    " is not supported: " + SupportedLevelSizesText());
    }
    Random random(seed);
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        CellGrid grid = DrawShape(sizeX, sizeY, random, style);
        if (IsGoodShape(grid)) {
            return grid;
        }
    }
    // An open board with its corners whole always qualifies.
    CellGrid grid = CutBoard(sizeX, sizeY, 0);
    PlacePieces(grid, random, style);
    return grid;
}

}  // namespace hexaflip
