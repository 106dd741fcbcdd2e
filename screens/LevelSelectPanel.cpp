#include "screens/LevelSelectPanel.h"

#include <algorithm>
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
#include "text/Translation.h"

namespace hexaflip {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

// The pages are laid out in the scroll content's units, a page as wide as the slide; the
// page's grid shrinks to that width and the viewport scales the content to the canvas.
constexpr float PAGE_WIDTH = LevelController::PAGE_WIDTH;
constexpr Vector2 BUTTON{168, 250};
constexpr Vector2 SPACING{8, 8};
// Grids of a whole page each (20 levels), from the fewest columns to the most; the one that
// draws its buttons largest on the canvas is shown: five by four upright, ten by two wide.
constexpr int COLUMN_CHOICES[] = {5, 10};
constexpr float AREA_TOP = 230;
constexpr float SIDE_MARGIN = 40;
constexpr float ARROW = 140;
constexpr float ARROW_SPREAD = 300;
constexpr float BELOW_AREA = 40;  // between the pages and the arrows under them
constexpr float BOTTOM_MARGIN = 40;
constexpr float PAGE_NUMBER_HEIGHT = 80;
// Keeps the neighbouring pages' buttons clear of the area's edges, where they are clipped.
constexpr float GUTTER = 2 * SPACING.x;

Vector2 GridSize(int columns) {
    constexpr int LEVELS_PER_PAGE = 20;  // as the controller pages them
    const int rows = (LEVELS_PER_PAGE + columns - 1) / columns;
    return {columns * BUTTON.x + (columns - 1) * SPACING.x,
            rows * BUTTON.y + (rows - 1) * SPACING.y};
}

// Arranges the level select for the canvas's size, again whenever the window changes.
class LevelSelectShape : public engine::Component {
  public:
    // Apply uses these pointers without checks, so the builder must set them all before the first
    // Update.
    ui::RectTransform* Area = nullptr;
    ui::RectTransform* Viewport = nullptr;
    ui::RectTransform* Content = nullptr;
    std::array<ui::RectTransform*, 3> Pages{};
    ui::RectTransform* ArrowLeft = nullptr;
    ui::RectTransform* ArrowRight = nullptr;
    ui::RectTransform* PageNumber = nullptr;

    void Update() override { Apply(); }
    // Run again here, so a canvas that changes size after this component's Update is still handled
    // in the same frame. While the shape stays the same, the call ends at the comparison.
    void LateUpdate() override { Apply(); }

  private:
    Vector2 laidOutFor{-1, -1};  // the canvas size of the last arrangement

    void Apply() {
        const ui::Canvas* canvas = CanvasOf(transform);
        if (canvas == nullptr)
            return;
        const Vector2 size = canvas->size();
        if (size.x == laidOutFor.x && size.y == laidOutFor.y)
            return;
        laidOutFor = size;
        // The room for the pages: below the title, above the arrows; as wide as the canvas, as
        // high as the column that holds them.
        const float height = std::min(
            size.y,
            Area->transform->parent()->gameObject->GetComponent<ui::RectTransform>()->sizeDelta.y);
        const Vector2 room{size.x - 2 * SIDE_MARGIN,
                           height - AREA_TOP - BELOW_AREA - ARROW - BOTTOM_MARGIN};
        int columns = COLUMN_CHOICES[0];
        float scale = 0;  // canvas units per button unit
        for (int choice : COLUMN_CHOICES) {
            const Vector2 grid = GridSize(choice);
            const float fitted = std::min(room.x / (grid.x + GUTTER), room.y / grid.y);
            if (fitted >= scale) {
                scale = fitted;
                columns = choice;
            }
        }
        const Vector2 grid = GridSize(columns);
        const float pageScale = PAGE_WIDTH / (grid.x + GUTTER);
        const Vector2 page{PAGE_WIDTH, grid.y * pageScale};
        const float view = scale / pageScale;
        const Vector2 area{page.x * view, page.y * view};
        // The pages with the arrows under them stand in the middle of the room below the title.
        const float top = AREA_TOP + std::max(0.0f, room.y - area.y) / 2;
        Area->sizeDelta = area;
        Area->SetAnchoredPosition({0, -top});
        Viewport->sizeDelta = Content->sizeDelta = page;
        Viewport->transform->localScale = {view, view, 1};
        for (ui::RectTransform* p : Pages) {
            p->sizeDelta = grid;
            p->transform->localScale = {pageScale, pageScale, 1};
            p->GetComponent<ui::GridLayout>()->columnCount = columns;
        }
        // The arrows and the page number right under the pages.
        const float arrowsMiddle = -(top + area.y + BELOW_AREA + ARROW / 2);
        for (auto [arrow, sign] : {std::pair{ArrowLeft, -1.0f}, std::pair{ArrowRight, 1.0f}}) {
            arrow->anchorMin = arrow->anchorMax = kit::TOP_CENTER;
            arrow->pivot = kit::CENTER;
            arrow->SetAnchoredPosition({sign * ARROW_SPREAD, arrowsMiddle});
        }
        PageNumber->anchorMin = PageNumber->anchorMax = kit::TOP_CENTER;
        PageNumber->pivot = kit::CENTER;
        PageNumber->SetAnchoredPosition({0, arrowsMiddle});
    }

    // Walks up from the given transform, itself included, to the nearest canvas.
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
    // Two lines of room for the title: a translation may need both.
    item->TitleTop = 36;
    item->TitleLineHeight = 25;
    item->LevelTitle = kit::Text("LevelTitle", face, kit::TOP_CENTER, {0, -item->TitleTop},
                                 {156, 26}, "", 22, kit::TITLE_GOLD);
    item->LevelTitleLine2 =
        kit::Text("LevelTitleLine2", face, kit::TOP_CENTER,
                  {0, -item->TitleTop - item->TitleLineHeight}, {156, 26}, "", 22, kit::TITLE_GOLD);
    item->ThumbnailRoom = {150, 114};  // the face's width, between the texts
    item->Thumbnail = kit::Picture("Thumbnail", face, kit::TOP_CENTER, {0, -89},
                                   item->ThumbnailRoom, engine::Sprite());
    item->LevelScore = kit::Text("LevelScore", face, kit::BOTTOM_CENTER, {0, 5}, {156, 24}, "", 20,
                                 kit::TEXT_SOFT);
    item->LevelScore->bestFit = true;
    item->LockIcon = kit::Picture("Lock", face, kit::TOP_CENTER, {0, -116}, {60, 60},
                                  kit.Icon(kit::Icon::Lock), kit::TEXT_WHITE)
                         ->gameObject;
    item->LockIcon->SetActive(false);
    item->LevelStars = kit::Text("LevelStars", face, kit::BOTTOM_CENTER, {0, 28}, {156, 20}, "", 19,
                                 kit::TITLE_GOLD);
    return root;
}

// The manager is looked up at each press and not when the screen is built, so the button can be
// made before a manager exists and does nothing while there is none.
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
    kit::Text("Title", column, kit::TOP_CENTER, {0, -40}, {700, 130}, text::Tr("Levels"), 100,
              kit::TITLE_GOLD);
    ui::Button* back = kit::MakeRoundButton(kit, column, kit::TOP_LEFT, {50, -70}, 130, "Back",
                                            kit::Icon::ArrowLeft, kit::Style::Neutral,
                                            Call(&GamePlayManager::CloseLevelSelect));
    // Escape goes back to the start screen.
    panel->gameObject->AddComponent<kit::DialogControls>()->Back = back;

    // The scroll area clips the pages beside the current one; the viewport scales the content.
    // Sized by LevelSelectShape from the canvas.
    const Vector2 page{PAGE_WIDTH, PAGE_WIDTH};
    ui::RectTransform* area = kit::Box("ScrollArea", column, kit::TOP_CENTER, {0, -AREA_TOP}, page);
    auto* catcher = area->gameObject->AddComponent<ui::Image>();
    catcher->color = {0, 0, 0, 0};  // catches the drag between the buttons
    auto* scroll = area->gameObject->AddComponent<ui::ScrollView>();
    ui::RectTransform* viewport = kit::Box("Viewport", area->transform, kit::CENTER, {0, 0}, page);
    ui::RectTransform* content =
        kit::Box("ScrollView", viewport->transform, kit::CENTER, {0, 0}, page);
    scroll->content = content;

    auto* controller = panel->gameObject->AddComponent<LevelController>();
    controller->UnlockedCount = kit::Text("UnlockedCount", column, kit::TOP_CENTER, {0, -166},
                                          {700, 50}, "", kit::SMALL_SIZE, kit::TEXT_SOFT);
    // In the line of the count, which it stands in for while it shows.
    controller->Notice = kit::Text("Notice", column, kit::TOP_CENTER, {0, -162}, {900, 58}, "",
                                   kit::BODY_SIZE, kit::TEXT_WARN);
    controller->Notice->gameObject->SetActive(false);
    controller->ScrollArea = scroll;
    controller->ScrollView = content;
    scroll->onEndDrag.push_back([controller] { controller->OnEndDrag(); });
    for (int k = 0; k < 3; ++k) {
        ui::RectTransform* pageBox =
            kit::Box("Page" + std::to_string(k + 1), content->transform, kit::CENTER, {0, 0}, page);
        auto* grid = pageBox->gameObject->AddComponent<ui::GridLayout>();
        grid->columnCount = COLUMN_CHOICES[0];
        grid->cellSize = BUTTON;
        grid->spacing = SPACING;
        grid->childAlignment = {0.5f, 0.5f};
        controller->Pages[k] = pageBox;
        controller->CanvasPage[k] = pageBox->gameObject->AddComponent<ui::CanvasGroup>();
    }
    // The pool is made when the screen first opens, after this builder has returned.
    controller->TemplateLevel = [kit] { return MakeLevelButton(kit); };

    controller->ArrowLeft =
        kit::MakeRoundButton(kit, column, kit::TOP_CENTER, {-ARROW_SPREAD, 0}, ARROW, "ArrowLeft",
                             kit::Icon::ArrowLeft, kit::Style::Main,
                             [controller] { controller->OnClickRight(); })
            ->gameObject;
    controller->ArrowRight =
        kit::MakeRoundButton(kit, column, kit::TOP_CENTER, {ARROW_SPREAD, 0}, ARROW, "ArrowRight",
                             kit::Icon::ArrowRight, kit::Style::Main,
                             [controller] { controller->OnClickLeft(); })
            ->gameObject;
    controller->TotalStars = kit::Text("TotalStars", column, kit::TOP_RIGHT, {-50, -95}, {240, 80},
                                       "", kit::HEADING_SIZE, kit::TITLE_GOLD);
    controller->PageNumber =
        kit::Text("PageNumber", column, kit::TOP_CENTER, {0, 0}, {400, PAGE_NUMBER_HEIGHT}, "",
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
