#pragma once

#include <string>
#include <vector>

#include "board/CellGrid.h"
#include "levels/BoardExport.h"
#include "levels/LevelShape.h"
#include "levels/LevelText.h"

namespace hexaflip {

// The level an author is making in the editor, apart from its cells on the screen: the level
// number of its file, the computer level, the boss flag, the title, and the size and style of
// the next new shape.
class LevelDraft {
  public:
    static constexpr int MAX_AI_LEVEL = 5;  // the strongest opponent; higher numbers play as it
    static constexpr int MAX_LEVEL_NUMBER = 999999;
    static constexpr size_t MAX_LEVEL_DIGITS = 6;
    static constexpr size_t MAX_TITLE_LENGTH = MAX_LEVEL_TITLE_LENGTH;

    // The typed fields. Keys go to the one with the focus.
    enum class Field { LevelNumber, Title };

    LevelDraft();

    Field Focus() const { return focus; }
    void FocusOn(Field field);
    // A character for the focused field; each field drops what it cannot hold.
    void Type(char character);
    // Removes the focused field's last character.
    void Backspace();

    // The level number field: digits only, up to six. A number set by the arrows, by opening a
    // level or by focusing the field is taken whole: the next digit typed starts a new number
    // (Fresh), later ones extend it. Pressing other controls changes none of this.
    const std::string& LevelNumber() const { return levelNumber; }
    bool LevelNumberFresh() const { return levelNumberFresh; }
    void NextLevelNumber();
    void PreviousLevelNumber();
    void SetLevelNumber(int number);

    int AiLevel() const { return attributes.aiLevel; }
    void StrongerComputer();
    void WeakerComputer();
    bool IsBoss() const { return attributes.isBoss; }
    void ToggleBoss();
    // The title field: printable characters, up to MAX_TITLE_LENGTH; typing extends it.
    const std::string& Title() const { return attributes.title; }
    // What an empty title is saved as.
    std::string DefaultTitle() const { return "Custom " + levelNumber; }

    // The sizes and styles a new shape can take.
    static const std::vector<std::pair<int, int>>& Sizes();
    std::pair<int, int> Size() const { return Sizes()[sizeIndex]; }
    ShapeStyle Style() const { return AllShapeStyles()[styleIndex]; }
    void NextSize();
    void PreviousSize();
    void NextStyle();
    void PreviousStyle();

    // A new shape of the chosen size and style, a different one each time; the title, the
    // computer and the boss flag stay as the author set them.
    CellGrid NewShape();
    // Takes the attributes of a level text and returns its cells. Throws LevelTextError. The
    // title is taken as if typed, so it holds only what the title field takes.
    CellGrid Open(const std::string& levelText);
    // Whether the last opened level's title held more than the title field takes and was cut.
    bool OpenedTitleCut() const { return openedTitleCut; }
    // The level text of `grid` with this draft's attributes; a draft without a title gets
    // "Custom" and its level number.
    std::string Export(const CellGrid& grid) const;

  private:
    void TypeDigit(char digit);
    void TypeTitle(char character);

    Field focus = Field::LevelNumber;
    std::string levelNumber = "1";
    bool levelNumberFresh = true;
    LevelAttributes attributes;
    size_t sizeIndex = 0;
    size_t styleIndex = 0;
    int nextSeed = 1;
    bool openedTitleCut = false;
};

}  // namespace hexaflip
