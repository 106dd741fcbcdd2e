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

void LevelDraft::TypeDigit(char digit) {
    if (digit < '0' || digit > '9') {
        return;
    }
    if (!typing) {
        levelNumber.clear();
        typing = true;
    }
    // A leading zero would only make a second name for the same level.
    if (levelNumber == "0") {
        levelNumber.clear();
    }
    if (levelNumber.size() < 6) {
        levelNumber += digit;
    }
}

void LevelDraft::SetLevelNumber(int number) {
    levelNumber = std::to_string(std::clamp(number, 1, MAX_LEVEL_NUMBER));
    EndTyping();
}

void LevelDraft::NextLevelNumber() {
    SetLevelNumber(NumberOf(levelNumber) + 1);
}

void LevelDraft::PreviousLevelNumber() {
    SetLevelNumber(NumberOf(levelNumber) - 1);
}

void LevelDraft::StrongerComputer() {
    attributes.aiLevel = std::clamp(attributes.aiLevel + 1, 0, MAX_AI_LEVEL);
    EndTyping();
}

void LevelDraft::WeakerComputer() {
    attributes.aiLevel = std::clamp(attributes.aiLevel - 1, 0, MAX_AI_LEVEL);
    EndTyping();
}

void LevelDraft::ToggleBoss() {
    attributes.isBoss = !attributes.isBoss;
    EndTyping();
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
    EndTyping();
}

void LevelDraft::PreviousSize() {
    sizeIndex = (sizeIndex + Sizes().size() - 1) % Sizes().size();
    EndTyping();
}

void LevelDraft::NextStyle() {
    styleIndex = (styleIndex + 1) % AllShapeStyles().size();
    EndTyping();
}

void LevelDraft::PreviousStyle() {
    styleIndex = (styleIndex + AllShapeStyles().size() - 1) % AllShapeStyles().size();
    EndTyping();
}

CellGrid LevelDraft::NewShape() {
    EndTyping();
    attributes.title.clear();
    const auto [sizeX, sizeY] = Size();
    return GenerateLevelShape(sizeX, sizeY, nextSeed++, Style());
}

CellGrid LevelDraft::Open(const std::string& levelText) {
    LevelText level = ReadLevelText(levelText);
    EndTyping();
    attributes.title = level.title;
    // Every computer level beyond the table, negative ones too, plays as the strongest.
    const int aiLevel = level.aiLevel.value_or(MAX_AI_LEVEL);
    attributes.aiLevel = aiLevel >= 0 && aiLevel <= MAX_AI_LEVEL ? aiLevel : MAX_AI_LEVEL;
    attributes.isBoss = level.isBoss;
    return std::move(level.grid);
}

std::string LevelDraft::Export(const CellGrid& grid) const {
    LevelAttributes written = attributes;
    if (written.title.empty()) {
        written.title = "Custom " + levelNumber;
    }
    return ExportLevelText(grid, written);
}

}  // namespace hexaflip
