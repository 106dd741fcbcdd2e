#include "levels/LevelDraft.h"

#include <algorithm>
#include <charconv>

#include "levels/LevelText.h"

namespace hexaflip {
namespace {

int NumberOf(const std::string& digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

LevelDraft::LevelDraft() {
    const auto& sizes = Sizes();
    sizeIndex = static_cast<size_t>(std::find(sizes.begin(), sizes.end(), std::pair{9, 17}) -
                                    sizes.begin());
    styleIndex = static_cast<size_t>(ShapeStyle::Pillars);
}

void LevelDraft::FocusOn(Field field) {
    focus = field;
    if (field == Field::LevelNumber) {
        levelNumberFresh = true;
    }
}

void LevelDraft::Type(char character) {
    if (focus == Field::LevelNumber) {
        TypeDigit(character);
    } else {
        TypeTitle(character);
    }
}

void LevelDraft::Backspace() {
    std::string& field = focus == Field::LevelNumber ? levelNumber : attributes.title;
    if (!field.empty()) {
        field.pop_back();
    }
    if (focus == Field::LevelNumber) {
        levelNumberFresh = false;
    }
}

void LevelDraft::TypeDigit(char digit) {
    if (digit < '0' || digit > '9') {
        return;
    }
    // A leading zero would only make a second name for the same level.
    if (levelNumberFresh || levelNumber == "0") {
        levelNumber.clear();
    }
    levelNumberFresh = false;
    if (levelNumber.size() < MAX_LEVEL_DIGITS) {
        levelNumber += digit;
    }
}

void LevelDraft::TypeTitle(char character) {
    // Printable ASCII, the characters the game's font draws; no line breaks, which would end
    // the title's line in the level text.
    if (character < ' ' || character > '~' || attributes.title.size() >= MAX_TITLE_LENGTH) {
        return;
    }
    // The level text keeps no leading or doubled space.
    if (character == ' ' && (attributes.title.empty() || attributes.title.back() == ' ')) {
        return;
    }
    attributes.title += character;
}

void LevelDraft::SetLevelNumber(int number) {
    levelNumber = std::to_string(std::clamp(number, 1, MAX_LEVEL_NUMBER));
    FocusOn(Field::LevelNumber);
}

void LevelDraft::NextLevelNumber() {
    SetLevelNumber(NumberOf(levelNumber) + 1);
}

void LevelDraft::PreviousLevelNumber() {
    SetLevelNumber(NumberOf(levelNumber) - 1);
}

void LevelDraft::StrongerComputer() {
    attributes.aiLevel = std::clamp(attributes.aiLevel + 1, 0, MAX_AI_LEVEL);
}

void LevelDraft::WeakerComputer() {
    attributes.aiLevel = std::clamp(attributes.aiLevel - 1, 0, MAX_AI_LEVEL);
}

void LevelDraft::ToggleBoss() {
    attributes.isBoss = !attributes.isBoss;
}

const std::vector<std::pair<int, int>>& LevelDraft::Sizes() {
    static const std::vector<std::pair<int, int>> sizes = [] {
        std::vector<std::pair<int, int>> all;
        for (int y = MIN_LEVEL_HEIGHT; y <= MAX_LEVEL_HEIGHT; y += 2) {
            for (int x = MIN_LEVEL_WIDTH; x <= MAX_LEVEL_WIDTH; x += 2) {
                all.emplace_back(x, y);
            }
        }
        return all;
    }();
    return sizes;
}

void LevelDraft::NextSize() {
    sizeIndex = (sizeIndex + 1) % Sizes().size();
}

void LevelDraft::PreviousSize() {
    sizeIndex = (sizeIndex + Sizes().size() - 1) % Sizes().size();
}

void LevelDraft::NextStyle() {
    styleIndex = (styleIndex + 1) % AllShapeStyles().size();
}

void LevelDraft::PreviousStyle() {
    styleIndex = (styleIndex + AllShapeStyles().size() - 1) % AllShapeStyles().size();
}

CellGrid LevelDraft::NewShape() {
    const auto [sizeX, sizeY] = Size();
    return GenerateLevelShape(sizeX, sizeY, nextSeed++, Style());
}

CellGrid LevelDraft::Open(const std::string& levelText) {
    LevelText level = ReadLevelText(levelText);
    // A text written by hand can hold a longer title than the field takes; typed in, it is cut
    // where typing stops, so a save never writes a title the editor itself would refuse.
    attributes.title.clear();
    for (char character : level.title) {
        TypeTitle(character);
    }
    openedTitleCut = attributes.title != level.title;
    // Every computer level beyond the table, negative ones too, plays as the strongest.
    const int aiLevel = level.aiLevel.value_or(MAX_AI_LEVEL);
    attributes.aiLevel = aiLevel >= 0 && aiLevel <= MAX_AI_LEVEL ? aiLevel : MAX_AI_LEVEL;
    attributes.isBoss = level.isBoss;
    return std::move(level.grid);
}

std::string LevelDraft::Export(const CellGrid& grid) const {
    LevelAttributes written = attributes;
    // The reader trims the line's end; the file says what the level will show.
    while (!written.title.empty() && written.title.back() == ' ') {
        written.title.pop_back();
    }
    if (written.title.empty()) {
        written.title = DefaultTitle();
    }
    return ExportLevelText(grid, written);
}

}  // namespace hexaflip
