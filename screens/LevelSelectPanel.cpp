#include "screens/LevelSelectPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelController.h"
#include "screens/LevelItem.h"
#include "screens/ui/DialogControls.h"
#include "screens/ui/Kit.h"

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
        kit::Box("ScrollArea", column, kit::TOP_CENTER, {0, -230}, SCROLL_AREA);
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
        kit::MakeRoundButton(kit, column, kit::BOTTOM_CENTER, {-300, 70}, 140, "ArrowLeft",
                             kit::Icon::ArrowLeft, kit::Style::Main,
                             [controller] { controller->OnClickRight(); })
            ->gameObject;
    controller->ArrowRight =
        kit::MakeRoundButton(kit, column, kit::BOTTOM_CENTER, {300, 70}, 140, "ArrowRight",
                             kit::Icon::ArrowRight, kit::Style::Main,
                             [controller] { controller->OnClickLeft(); })
            ->gameObject;
    controller->PageNumber = kit::Text("PageNumber", column, kit::BOTTOM_CENTER, {0, 95}, {400, 80},
                                       "", kit::HEADING_SIZE, kit::TEXT_SOFT);
    return panel;
}

}  // namespace hexaflip
