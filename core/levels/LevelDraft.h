#pragma once

#include <string>
#include <vector>

#include "board/CellGrid.h"
#include "levels/BoardExport.h"
#include "levels/LevelShape.h"

namespace hexaflip {

// The level an author is making in the editor, apart from its cells on the screen: the level
// number of its file, the computer level, the boss flag, the title, and the size and style of
// the next new shape.
class LevelDraft {
  public:
    static constexpr int MAX_AI_LEVEL = 5;  // the strongest opponent; higher numbers play as it
    static constexpr int MAX_LEVEL_NUMBER = 999999;

    LevelDraft();

    // The level number field: digits only. The first digit typed after any other change starts
    // a new number; the next ones extend it, up to six digits.
    const std::string& LevelNumber() const { return levelNumber; }
    void TypeDigit(char digit);
    void NextLevelNumber();
    void PreviousLevelNumber();
    void SetLevelNumber(int number);

    int AiLevel() const { return attributes.aiLevel; }
    void StrongerComputer();
    void WeakerComputer();
    bool IsBoss() const { return attributes.isBoss; }
    void ToggleBoss();
    const std::string& Title() const { return attributes.title; }

    // The sizes and styles a new shape can take.
    static const std::vector<std::pair<int, int>>& Sizes();
    std::pair<int, int> Size() const { return Sizes()[sizeIndex]; }
    ShapeStyle Style() const { return AllShapeStyles()[styleIndex]; }
    void NextSize();
    void PreviousSize();
    void NextStyle();
    void PreviousStyle();

    // A new shape of the chosen size and style, a different one each time; the title becomes
    // the level number's.
    CellGrid NewShape();
    // Takes the attributes of a level text and returns its cells. Throws LevelTextError.
    CellGrid Open(const std::string& levelText);
    // The level text of `grid` with this draft's attributes; a draft without a title gets
    // "Custom" and its level number.
    std::string Export(const CellGrid& grid) const;

  private:
    void EndTyping() { typing = false; }

    std::string levelNumber = "1";
    bool typing = false;
    LevelAttributes attributes;
    size_t sizeIndex = 0;
    size_t styleIndex = 0;
    int nextSeed = 1;
};

}  // namespace hexaflip
