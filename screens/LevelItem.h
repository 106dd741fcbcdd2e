#pragma once

// One level button of the level select: the level's number, its title, its best score and
// its thumbnail. A press starts the level, or opens the out-of-lives dialog without hearts. A
// locked level shows its number and a lock over a dimmed picture; a press on it says which win
// unlocks it.

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "screens/MapData.h"

namespace engine::ui {
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace hexaflip {

class LevelItem : public engine::Component {
  public:
    engine::ui::Label* LevelNumber = nullptr;
    engine::ui::Image* Thumbnail = nullptr;
    engine::ui::Label* LevelScore = nullptr;
    // The title in one line, or two where it is too long for one: LevelTitle holds the first.
    engine::ui::Label* LevelTitle = nullptr;
    engine::ui::Label* LevelTitleLine2 = nullptr;
    // Where the title's first line sits (from the card's top) when it has two; a title of one
    // line sits half a line lower, in the middle of the same room.
    float TitleTop = 0;
    float TitleLineHeight = 0;
    engine::GameObject* LockIcon = nullptr;
    engine::ui::Label* LevelStars = nullptr;  // the level's best stars
    // The room the thumbnail is fitted into, keeping the picture's proportions.
    engine::Vector2 ThumbnailRoom{140, 100};

    // Shows the entry; its thumbnail waits for LoadThumbnail, since decoding a page of
    // pictures at once would hold up a frame.
    void InitData(const MapData& data);
    void OnThisLevelClick();
    bool ThumbnailPending() const { return thumbnailPending; }
    void LoadThumbnail();

    const std::optional<MapData>& data() const { return currentData; }

    // "Level 7", "Score 120"; the title of the level's text in the current language, empty
    // without one.
    static std::string NumberText(int level);
    static std::string ScoreText(int score);
    static std::string TitleOf(int level);
    // "Win level 6 to unlock" for level 7.
    static std::string UnlockText(int level);
    // The opacity of a locked level's picture.
    static constexpr float LOCKED_PICTURE_ALPHA = 0.3f;
    // "★★☆": `stars` of the three lit; "" for none, so an unwon level shows no row.
    static std::string StarsText(int stars);
    // The hint of campaign level `level` in the current language, or "" when it has none.
    static std::string HintOf(int level);

  private:
    void ShowTitle(const std::string& title, bool locked);

    std::optional<MapData> currentData;
    bool thumbnailPending = false;
};

}  // namespace hexaflip
