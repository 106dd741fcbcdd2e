#include "screens/LevelSelectPanel.h"

#include <array>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelController.h"
#include "screens/LevelItem.h"

namespace hexaflip {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

// The pages are laid out in the scroll content's units, a page 720 wide; the viewport scales
// them to the canvas's 1080.
constexpr float PAGE_SCALE = 1080 / LevelController::PAGE_WIDTH;
constexpr Vector2 SCROLL_AREA{1080, 1470};
constexpr Vector2 PAGE{LevelController::PAGE_WIDTH, SCROLL_AREA.y / PAGE_SCALE};
constexpr int COLUMNS = 4;
constexpr Vector2 BUTTON{168, 186};
constexpr Vector2 SPACING{8, 8};
// A wide window has room for five columns of four: the page's grid is wider than the slide
// distance, so the page shrinks to it, and the rows, fewer, take the canvas's height.
constexpr int WIDE_COLUMNS = 5;
constexpr Vector2 WIDE_GRID{WIDE_COLUMNS * BUTTON.x + (WIDE_COLUMNS - 1) * SPACING.x,
                            4 * BUTTON.y + 3 * SPACING.y};
constexpr float WIDE_PAGE_SCALE = LevelController::PAGE_WIDTH / WIDE_GRID.x;
constexpr Vector2 WIDE_PAGE{LevelController::PAGE_WIDTH, WIDE_GRID.y* WIDE_PAGE_SCALE};
constexpr float AREA_TOP = 230;
constexpr float ARROW_SPREAD = 300;
constexpr float ARROW_LIFT = 70;
constexpr float PAGE_NUMBER_LIFT = 95;
constexpr float WIDE_AREA_TOP = 220;
constexpr float WIDE_AREA_HEIGHT = 1540;
constexpr float WIDE_PAGE_NUMBER_LIFT = 45;
constexpr float WIDE_VIEW_SCALE = WIDE_AREA_HEIGHT / WIDE_PAGE.y;
constexpr Vector2 WIDE_AREA{WIDE_PAGE.x * WIDE_VIEW_SCALE, WIDE_AREA_HEIGHT};
constexpr float ARROW = 140;
constexpr float ARROW_GAP = 60;  // between the area and an arrow beside it
// The narrowest canvas that holds the wide area with an arrow on each side.
constexpr float WIDE_CANVAS = WIDE_AREA.x + 2 * (ARROW_GAP + ARROW) + 80;

// Arranges the level select for the canvas's shape, again whenever the window changes shape.
class LevelSelectShape : public engine::Component {
  public:
    ui::RectTransform* Area = nullptr;
    ui::RectTransform* Viewport = nullptr;
    ui::RectTransform* Content = nullptr;
    std::array<ui::RectTransform*, 3> Pages{};
    ui::RectTransform* ArrowLeft = nullptr;
    ui::RectTransform* ArrowRight = nullptr;
    ui::RectTransform* PageNumber = nullptr;

    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    int shape = -1;  // 0 upright, 1 wide

    void Apply() {
        const ui::Canvas* canvas = CanvasOf(transform);
        const int wide = canvas != nullptr && canvas->size().x >= WIDE_CANVAS ? 1 : 0;
        if (wide == shape)
            return;
        shape = wide;
        const Vector2 page = wide ? WIDE_PAGE : PAGE;
        const float view = wide ? WIDE_VIEW_SCALE : PAGE_SCALE;
        Area->sizeDelta = wide ? WIDE_AREA : SCROLL_AREA;
        Viewport->sizeDelta = Content->sizeDelta = page;
        Viewport->transform->localScale = {view, view, 1};
        for (ui::RectTransform* p : Pages) {
            p->sizeDelta = wide ? WIDE_GRID : PAGE;
            const float k = wide ? WIDE_PAGE_SCALE : 1.0f;
            p->transform->localScale = {k, k, 1};
            p->GetComponent<ui::GridLayout>()->columnCount = wide ? WIDE_COLUMNS : COLUMNS;
        }
        // Beside the pages when wide, under them when upright.
        Area->SetAnchoredPosition({0, -(wide ? WIDE_AREA_TOP : AREA_TOP)});
        const float middle = -(WIDE_AREA_TOP + WIDE_AREA.y / 2);
        const float side = WIDE_AREA.x / 2 + ARROW_GAP + ARROW / 2;
        for (auto [arrow, sign] : {std::pair{ArrowLeft, -1.0f}, std::pair{ArrowRight, 1.0f}}) {
            arrow->anchorMin = arrow->anchorMax = wide ? kit::TOP_CENTER : kit::BOTTOM_CENTER;
            arrow->pivot = wide ? kit::CENTER : kit::BOTTOM_CENTER;
            arrow->SetAnchoredPosition(wide ? Vector2{sign * side, middle}
                                            : Vector2{sign * ARROW_SPREAD, ARROW_LIFT});
        }
        PageNumber->SetAnchoredPosition({0, wide ? WIDE_PAGE_NUMBER_LIFT : PAGE_NUMBER_LIFT});
    }

    static const ui::Canvas* CanvasOf(Transform* t) {
        for (; t != nullptr; t = t->parent()) {
            if (auto* canvas = t->gameObject->GetComponent<ui::Canvas>())
                return canvas;
        }
        return nullptr;
    }
};

// One level button: number and title above the thumbnail, the best score below it.
GameObject* MakeLevelButton(const kit::Kit& kit) {
    ui::Button* button = kit::MakeButton(kit, nullptr, kit::CENTER, {0, 0}, BUTTON, "LevelButton",
                                         "", kit::Icon::None, kit::Style::Neutral, nullptr);
    GameObject* root = button->gameObject;
    LevelItem* item = root->AddComponent<LevelItem>();
    button->AddListener([item] { item->OnThisLevelClick(); });
    Transform* face = nullptr;
    for (Transform* child : root->transform->children()) {
        if (child->gameObject->name == "Face")
            face = child;
    }
    if (face == nullptr)
        face = root->transform;
    // A level button has no icon of its own.
    for (Transform* child : face->children()) {
        if (child->gameObject->name == "Icon")
            child->gameObject->SetActive(false);
    }
    item->LevelNumber = kit::Text("LevelNumber", face, kit::TOP_CENTER, {0, -5}, {156, 32}, "", 26,
                                  kit::TEXT_WHITE);
    item->LevelTitle = kit::Text("LevelTitle", face, kit::TOP_CENTER, {0, -38}, {156, 22}, "", 19,
                                 kit::TITLE_GOLD);
    item->LevelTitle->bestFit = true;
    item->ThumbnailRoom = {140, 76};
    item->Thumbnail = kit::Picture("Thumbnail", face, kit::TOP_CENTER, {0, -63},
                                   item->ThumbnailRoom, engine::Sprite());
    item->LevelScore = kit::Text("LevelScore", face, kit::BOTTOM_CENTER, {0, 5}, {156, 24}, "", 20,
                                 kit::TEXT_SOFT);
    item->LevelScore->bestFit = true;
    item->LevelStars = kit::Text("LevelStars", face, kit::BOTTOM_CENTER, {0, 28}, {156, 20}, "", 19,
                                 kit::TITLE_GOLD);
    return root;
}

template <class Operation>
std::function<void()> Call(Operation operation) {
    return [operation] {
        if (GamePlayManager::instance)
            (GamePlayManager::instance->*operation)();
    };
}

}  // namespace

ui::RectTransform* BuildLevelSelect(const kit::Kit& kit, Transform* canvas) {
    ui::Panel* panel = kit::MakeScreen(kit, "LevelPanel", canvas);
    Transform* column =
        kit::Box("Column", panel->transform, kit::CENTER, {0, 0}, {1080, 1920})->transform;
    kit::Text("Title", column, kit::TOP_CENTER, {0, -60}, {700, 150}, "Levels", 110,
              kit::TITLE_GOLD);
    ui::Button* back =
        kit::MakeRoundButton(kit, column, kit::TOP_LEFT, {50, -70}, 130, "Back", kit::Icon::Home,
                             kit::Style::Neutral, Call(&GamePlayManager::CloseLevelSelect));
    // Escape goes back to the start screen.
    panel->gameObject->AddComponent<kit::DialogControls>()->Back = back;

    // The scroll area clips the pages beside the current one; the viewport scales the content.
    ui::RectTransform* area =
        kit::Box("ScrollArea", column, kit::TOP_CENTER, {0, -AREA_TOP}, SCROLL_AREA);
    auto* catcher = area->gameObject->AddComponent<ui::Image>();
    catcher->color = {0, 0, 0, 0};  // catches the drag between the buttons
    auto* scroll = area->gameObject->AddComponent<ui::ScrollView>();
    ui::RectTransform* viewport = kit::Box("Viewport", area->transform, kit::CENTER, {0, 0}, PAGE);
    viewport->transform->localScale = {PAGE_SCALE, PAGE_SCALE, 1};
    ui::RectTransform* content =
        kit::Box("ScrollView", viewport->transform, kit::CENTER, {0, 0}, PAGE);
    scroll->content = content;

    auto* controller = panel->gameObject->AddComponent<LevelController>();
    controller->ScrollArea = scroll;
    controller->ScrollView = content;
    scroll->onEndDrag.push_back([controller] { controller->OnEndDrag(); });
    for (int k = 0; k < 3; ++k) {
        ui::RectTransform* page =
            kit::Box("Page" + std::to_string(k + 1), content->transform, kit::CENTER, {0, 0}, PAGE);
        auto* grid = page->gameObject->AddComponent<ui::GridLayout>();
        grid->columnCount = COLUMNS;
        grid->cellSize = BUTTON;
        grid->spacing = SPACING;
        grid->childAlignment = {0.5f, 0.5f};
        controller->Pages[k] = page;
        controller->CanvasPage[k] = page->gameObject->AddComponent<ui::CanvasGroup>();
    }
    // The pool is made when the screen first opens, after this builder has returned.
    controller->TemplateLevel = [kit] { return MakeLevelButton(kit); };

    controller->ArrowLeft =
        kit::MakeRoundButton(kit, column, kit::BOTTOM_CENTER, {-ARROW_SPREAD, ARROW_LIFT}, ARROW,
                             "ArrowLeft", kit::Icon::ArrowLeft, kit::Style::Main,
                             [controller] { controller->OnClickRight(); })
            ->gameObject;
    controller->ArrowRight =
        kit::MakeRoundButton(kit, column, kit::BOTTOM_CENTER, {ARROW_SPREAD, ARROW_LIFT}, ARROW,
                             "ArrowRight", kit::Icon::ArrowRight, kit::Style::Main,
                             [controller] { controller->OnClickLeft(); })
            ->gameObject;
    controller->TotalStars = kit::Text("TotalStars", column, kit::TOP_RIGHT, {-50, -95}, {240, 80},
                                       "", kit::HEADING_SIZE, kit::TITLE_GOLD);
    controller->PageNumber =
        kit::Text("PageNumber", column, kit::BOTTOM_CENTER, {0, PAGE_NUMBER_LIFT}, {400, 80}, "",
                  kit::HEADING_SIZE, kit::TEXT_SOFT);

    auto* shape = panel->gameObject->AddComponent<LevelSelectShape>();
    shape->Area = area;
    shape->Viewport = viewport;
    shape->Content = content;
    shape->Pages = controller->Pages;
    shape->ArrowLeft = controller->ArrowLeft->GetComponent<ui::RectTransform>();
    shape->ArrowRight = controller->ArrowRight->GetComponent<ui::RectTransform>();
    shape->PageNumber = controller->PageNumber->GetComponent<ui::RectTransform>();
    return panel;
}

}  // namespace hexaflip
