#pragma once

// The level select's pages: the unlocked levels, LevelsPerPage to a page, in three pooled page
// containers (the previous, the current and the next page) that rotate after each page turn.
// A turn slides the scroll content by one page width in 0.2 s; a drag that ends far enough
// turns a page too. Left and Right turn pages from the keyboard.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "screens/MapData.h"

namespace engine::ui {
class CanvasGroup;
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace hexaflip {

class LevelItem;

class LevelController : public engine::Component {
  public:
    static inline LevelController* instance = nullptr;

    static constexpr float PAGE_WIDTH = 720;  // in the scroll content's units
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float DRAG_TO_TURN = 50;  // the content's x beyond which a drag turns
    // Thumbnails decoded in one frame: a page's pictures come in over a few frames, the page
    // in view first, so that no frame is held up; none in the frame that builds the pages.
    static constexpr int THUMBNAILS_PER_FRAME = 2;

    MapData CurrentMapData;
    std::vector<MapData> AllMapData;
    std::vector<std::string> MapsData;
    engine::Prefab TemplateLevel;  // its root carries a LevelItem
    std::array<engine::ui::RectTransform*, 3> Pages{};
    std::array<engine::ui::CanvasGroup*, 3> CanvasPage{};
    engine::ui::ScrollView* ScrollArea = nullptr;
    engine::ui::RectTransform* ScrollView = nullptr;
    engine::GameObject* ArrowRight = nullptr;
    engine::GameObject* ArrowLeft = nullptr;
    engine::ui::Label* PageNumber = nullptr;     // "2 / 15"
    engine::ui::Label* UnlockedCount = nullptr;  // "12 of 300 unlocked"
    // Says why a locked level does not start; it goes again after NOTICE_SECONDS.
    engine::ui::Label* Notice = nullptr;
    static constexpr float NOTICE_SECONDS = 2.5f;
    engine::ui::Label* TotalStars = nullptr;  // "★ 12": the best stars of every level
    std::array<std::vector<LevelItem*>, 3> PoolListController;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitLevel();
    void SetDataPerPage(int poolPage, int curPage);
    void OnClickLeft();   // to the next page: the content moves left
    void OnClickRight();  // to the previous page
    void OnEndDrag();
    void ShowNotice(const std::string& text);

    // "12 of 300 unlocked".
    static std::string UnlockedText(int unlocked, int levels);

    int CurrentPage() const { return currentPage; }
    int MaxPage() const { return maxPage; }
    int Levels() const { return MaxLevel; }
    bool Sliding() const { return sliding; }

  private:
    void GetMapData();
    void InstanceObjectPool();
    void ShowArrows();
    void HideArrows();
    engine::Sequence MoveLeft(float duration);
    engine::Sequence MoveRight(float duration);
    engine::Sequence Slide(float target, float duration, void (LevelController::*complete)());
    // The content's place moved to whole pixels of the screen: every card then keeps its place
    // within a pixel as it slides, and is drawn from the picture kept of it, not filtered anew.
    float OnWholePixels(float x) const;
    void OnMoveLeftComplete();
    void OnMoveRightComplete();
    void OnMoveBackComplete();
    void EndSlideAtRest();
    void MoveScroll(bool isRight);
    void SetPageShown(int poolPage, bool shown);
    void LoadSomeThumbnails();

    int MaxLevel = 0;
    int LevelsPerPage = 20;
    int currentPage = 1;
    int currentPoolPage = 1;
    int maxPage = 0;
    bool sliding = false;
    bool buildingFrame = false;  // Start built the pool in this frame
    float noticeLeft = 0;
};

}  // namespace hexaflip
