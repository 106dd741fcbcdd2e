#include "levels/BoardExport.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace hexaflip {
namespace {

// Exported files keep this line order: three characters of the line, compared as
// characters, not as numbers: the type digit, then the first and third characters. With
// one-digit coordinates that is type, x, y; with longer ones it follows the characters.
auto SortKey(const std::string& line) {
    return std::make_tuple(static_cast<unsigned char>(line[4]), static_cast<unsigned char>(line[0]),
                           static_cast<unsigned char>(line[2]));
}

}  // namespace

std::string ExportLevelText(const CellGrid& grid, const std::string& newline) {
    std::vector<std::string> cellLines;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            const CellType type = grid.At(x, y);
            if (type != CellType::Empty) {
                cellLines.push_back(std::to_string(x) + " " + std::to_string(y) + " " +
                                    std::to_string(static_cast<int>(type)));
            }
        }
    }
    // "x y t" has at least five characters, so the keys always exist.
    std::stable_sort(
        cellLines.begin(), cellLines.end(),
        [](const std::string& a, const std::string& b) { return SortKey(a) < SortKey(b); });

    std::string text =
        "#Board " + std::to_string(grid.SizeX()) + " " + std::to_string(grid.SizeY()) + newline;
    for (const auto& line : cellLines) {
        text += line;
        text += newline;
    }
    return text;
}

std::string ExportLevelText(const CellGrid& grid, const LevelAttributes& attributes,
                            const std::string& newline) {
    std::string text = ExportLevelText(grid, newline);
    if (!attributes.title.empty()) {
        text += "#Title " + attributes.title + newline;
    }
    text += "#AI " + std::to_string(attributes.aiLevel) + newline;
    if (attributes.isBoss) {
        // "Boss" followed by a carriage return is another keyword; a space keeps it apart.
        text += std::string("#Boss") + (newline.starts_with('\r') ? " " : "") + newline;
    }
    return text;
}

}  // namespace hexaflip
