#include "levels/LevelText.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "board/GameRules.h"

namespace hexaflip {
namespace {

struct Line {
    int number;  // 1-based, counting the empty lines too, so it matches the text
    std::string_view content;
};

// Lines end at a line feed only; a carriage return stays in its line. Empty lines are dropped.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            lines.push_back({number, text.substr(start, end - start)});
        }
        start = end + 1;
        ++number;
    }
    return lines;
}

// Cut at every single space: two spaces in a row give an empty word.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            words.push_back(line.substr(start));
            return words;
        }
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal integer with an optional sign, white space allowed around it.
std::optional<int> ParseNumber(std::string_view word) {
    while (!word.empty() && IsWhiteSpace(word.front())) {
        word.remove_prefix(1);
    }
    while (!word.empty() && IsWhiteSpace(word.back())) {
        word.remove_suffix(1);
    }
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && word.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The line as it can be shown on one line of a message.
std::string Printable(std::string_view content) {
    constexpr size_t shownLength = 60;
    std::string out;
    for (size_t i = 0; i < content.size() && i < shownLength; ++i) {
        const auto c = static_cast<unsigned char>(content[i]);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (content.size() > shownLength) {
        out += "...";
    }
    return out;
}

[[noreturn]] void Fail(const Line& line, const std::string& problem) {
    throw LevelTextError("line " + std::to_string(line.number) + " \"" + Printable(line.content) +
                         "\": " + problem);
}

int NumberOrFail(const Line& line, std::string_view word, const std::string& what) {
    const auto value = ParseNumber(word);
    if (!value) {
        Fail(line, what + " \"" + Printable(word) + "\" is not a number");
    }
    return *value;
}

bool ValidBoardSize(int sizeX, int sizeY) {
    return sizeX >= 1 && sizeY >= 1 && sizeX <= MAX_LEVEL_BOARD_SIZE &&
           sizeY <= MAX_LEVEL_BOARD_SIZE;
}

std::string SizeText(int sizeX, int sizeY) {
    return std::to_string(sizeX) + " x " + std::to_string(sizeY);
}

// The words after the keyword, as one line: a carriage return at the end is not part of it.
std::string TitleOf(const std::vector<std::string_view>& words) {
    std::string title;
    for (size_t i = 1; i < words.size(); ++i) {
        title += i > 1 ? " " : "";
        title += words[i];
    }
    while (!title.empty() && IsWhiteSpace(title.back())) {
        title.pop_back();
    }
    return title;
}

// Returns true for a "Board" line, whose size is checked once the last one is known.
bool ReadHeaderLine(const Line& line, LevelText& level) {
    std::string stripped;
    for (char c : line.content) {
        if (c != '#') {
            stripped += c;
        }
    }
    const auto words = SplitWords(stripped);
    const std::string_view keyword = words[0];
    if (keyword == "Board") {
        if (words.size() < 3) {
            Fail(line, "Board needs a width and a height");
        }
        const int sizeX = NumberOrFail(line, words[1], "width");
        const int sizeY = NumberOrFail(line, words[2], "height");
        level.sizeX = sizeX;
        level.sizeY = sizeY;
        return true;
    } else if (keyword == "Boss") {
        level.isBoss = true;
    } else if (keyword == "AI") {
        if (words.size() < 2) {
            Fail(line, "AI needs a computer level");
        }
        level.aiLevel = NumberOrFail(line, words[1], "computer level");
    } else if (keyword == "Title") {
        level.title = TitleOf(words);
    } else if (keyword == "Hint") {
        level.hint = TitleOf(words);
    }
    // Any other keyword is a comment.
    return false;
}

void ReadCellLine(const Line& line, CellGrid& grid) {
    const auto words = SplitWords(line.content);
    if (words.size() != 3) {
        return;
    }
    const int x = NumberOrFail(line, words[0], "x");
    const int y = NumberOrFail(line, words[1], "y");
    const int type = NumberOrFail(line, words[2], "cell type");
    if (!grid.Contains(x, y)) {
        Fail(line, "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                       SizeText(grid.SizeX(), grid.SizeY()) + " board");
    }
    // Any other code would break every later switch and table lookup by cell type.
    if (type < static_cast<int>(CellType::Empty) || type > static_cast<int>(CellType::Blocker)) {
        Fail(line, "cell type " + std::to_string(type) + " is not 0 to 3");
    }
    grid.Set(x, y, static_cast<CellType>(type));
}

}  // namespace

LevelText ParseLevelText(const std::string& text, int fallbackSizeX, int fallbackSizeY) {
    const auto lines = SplitLines(text);
    LevelText level;
    // Header lines first, wherever they stand: the grid's size must be known before any cell.
    const Line* lastBoardLine = nullptr;
    for (const auto& line : lines) {
        if (line.content.front() == '#' && ReadHeaderLine(line, level)) {
            lastBoardLine = &line;
        }
    }
    const int sizeX = level.sizeX.value_or(fallbackSizeX);
    const int sizeY = level.sizeY.value_or(fallbackSizeY);
    if (lastBoardLine && !ValidBoardSize(sizeX, sizeY)) {
        Fail(*lastBoardLine, "board size " + SizeText(sizeX, sizeY) + " is not within 1 to " +
                                 std::to_string(MAX_LEVEL_BOARD_SIZE));
    }
    if (!ValidBoardSize(sizeX, sizeY)) {
        throw LevelTextError("the text has no Board line and the previous board size " +
                             SizeText(sizeX, sizeY) + " is not within 1 to " +
                             std::to_string(MAX_LEVEL_BOARD_SIZE));
    }
    level.grid = CellGrid(sizeX, sizeY);
    for (const auto& line : lines) {
        if (line.content.front() != '#') {
            ReadCellLine(line, level.grid);
        }
    }
    return level;
}

LevelText ReadLevelText(const std::string& text, int fallbackSizeX, int fallbackSizeY) {
    LevelText level = ParseLevelText(text, fallbackSizeX, fallbackSizeY);
    // On an open cell with x + y odd the computer would propose a move that is neither a clone
    // nor a jump, and the game would hang.
    if (const std::optional<CellPosition> cell = FirstParityBreak(level.grid)) {
        throw LevelTextError("cell (" + std::to_string(cell->X) + ", " + std::to_string(cell->Y) +
                             ") is open but x + y is odd: it must be a blocker (3)");
    }
    return level;
}

const std::string& LevelTextByNumber(const std::vector<std::string>& levels, int level) {
    if (level < 1 || static_cast<size_t>(level) > levels.size()) {
        throw LevelTextError("level " + std::to_string(level) + " does not exist (there are " +
                             std::to_string(levels.size()) + " levels)");
    }
    return levels[static_cast<size_t>(level) - 1];
}

}  // namespace hexaflip
