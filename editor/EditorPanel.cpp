#include <functional>
#include <string>

#include "board/SideNames.h"
#include "editor/EditorScreen.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/OrientationLayout.h"
#include "kit/SlicedImage.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

using kit::Icon;
using kit::Style;
using kit::Vector2;

constexpr float PANEL_MARGIN = 16;
constexpr float PANEL_WIDTH = 1048;
constexpr float ROW_WIDTH = 1000;
constexpr float ROW_HEIGHT = 96;
constexpr float ROW_GAP = 10;
constexpr int ROWS = 6;
// The rows keep as far from the card's rim above and below as at its sides.
constexpr float PANEL_INSET = (PANEL_WIDTH - ROW_WIDTH) / 2;
constexpr float ARROW = 84;
constexpr float CAPTION_SIZE = 40;
constexpr float VALUE_SIZE = 44;

// In a landscape window the panel stands at the left with the board beside it: its rows are
// narrower and more, in one column as tall as the window, so that its controls grow with the
// height the window has instead of leaving it empty.
constexpr float LANDSCAPE_ROW_WIDTH = 740;
constexpr int LANDSCAPE_LINES = 10;
constexpr Vector2 LANDSCAPE_PANEL{
    LANDSCAPE_ROW_WIDTH + 2 * PANEL_INSET,
    2 * PANEL_INSET + LANDSCAPE_LINES* ROW_HEIGHT + (LANDSCAPE_LINES - 1) * ROW_GAP};
constexpr float LANDSCAPE_LARGEST_SCALE = 1.5f;
// The rest of the window's width is the board's.
constexpr float LANDSCAPE_WIDTH_SHARE = 0.36f;
// The line below a row, for a part of it that takes a line of its own in landscape.
constexpr float NEXT_LINE = -(ROW_HEIGHT + ROW_GAP);
// Where a row's values start, after its caption.
constexpr float VALUES_X = 170;

float LineY(int line) {
    return -(PANEL_INSET + static_cast<float>(line) * (ROW_HEIGHT + ROW_GAP));
}

// Row `index` of a portrait window, on line `landscapeLine` of a landscape one.
engine::Transform* Row(engine::Transform* panel, const char* name, int index, int landscapeLine) {
    auto* row = kit::Box(name, panel, kit::TOP_CENTER, {0, LineY(index)}, {ROW_WIDTH, ROW_HEIGHT});
    kit::Landscape(panel, row, kit::TOP_CENTER, {0, LineY(landscapeLine)}, 1,
                   {LANDSCAPE_ROW_WIDTH, ROW_HEIGHT});
    return row->transform;
}

void Caption(engine::Transform* row, const char* text) {
    kit::Text("Caption", row, kit::MIDDLE_LEFT, {0, 0}, {170, ROW_HEIGHT}, text, CAPTION_SIZE,
              kit::TEXT_SOFT, engine::ui::TextAlignment::MiddleLeft);
}

// A button whose label changes between two texts is laid out for the wider, so that neither
// takes a smaller font than the other.
std::string WiderOf(const char* one, const char* other) {
    const std::string a = text::Tr(one);
    const std::string b = text::Tr(other);
    return kit::TextWidth(a, CAPTION_SIZE) >= kit::TextWidth(b, CAPTION_SIZE) ? a : b;
}

// A press on a well gives its field the focus.
void MakePressable(kit::SlicedImage* well, std::function<void()> onPress) {
    well->gameObject->AddComponent<engine::ui::Button>()->AddListener(std::move(onPress));
}

struct Stepper {
    engine::ui::RectTransform* box;  // the arrows and the value, which move as one
    kit::SlicedImage* well;
    engine::ui::Label* value;
};

// A value between a down and an up arrow, starting at x.
Stepper MakeStepper(const kit::Kit& kit, engine::Transform* row, const std::string& name, float x,
                    float width, std::function<void()> down, std::function<void()> up,
                    float fontSize = VALUE_SIZE) {
    Stepper stepper{};
    stepper.box =
        kit::Box(name + "Stepper", row, kit::MIDDLE_LEFT, {x, 0}, {2 * ARROW + 16 + width, ARROW});
    engine::Transform* box = stepper.box->transform;
    kit::MakeRoundButton(kit, box, kit::MIDDLE_LEFT, {0, 0}, ARROW, name + "Down", Icon::ArrowLeft,
                         Style::Neutral, std::move(down));
    stepper.well =
        kit::Well(kit, name + "Well", box, kit::MIDDLE_LEFT, {ARROW + 8, 0}, {width, ARROW});
    stepper.value = kit::Text(name, stepper.well->transform, kit::CENTER, {0, 0},
                              {width - 16, ARROW}, "", fontSize);
    kit::MakeRoundButton(kit, box, kit::MIDDLE_LEFT, {ARROW + 16 + width, 0}, ARROW, name + "Up",
                         Icon::ArrowRight, Style::Neutral, std::move(up));
    return stepper;
}

}  // namespace

EditorScreen* BuildEditorScreen(const kit::Kit& kit, engine::Transform* canvas) {
    auto* panel =
        kit::Card(kit, "EditorPanel", canvas, kit::TOP_CENTER, {0, -PANEL_MARGIN},
                  {PANEL_WIDTH, 2 * PANEL_INSET + ROWS * ROW_HEIGHT + (ROWS - 1) * ROW_GAP});
    engine::Transform* card = panel->transform;
    auto* screen = panel->gameObject->AddComponent<EditorScreen>();
    screen->Panel = panel->gameObject->GetComponent<engine::ui::RectTransform>();
    kit::LayoutOf(card).Add(screen->Panel, {.anchor = kit::MIDDLE_LEFT,
                                            .position = {PANEL_MARGIN, 0},
                                            .size = LANDSCAPE_PANEL,
                                            .scale = LANDSCAPE_LARGEST_SCALE,
                                            .fit = true,
                                            .widthShare = LANDSCAPE_WIDTH_SHARE});
    auto call = [screen](void (EditorScreen::*operation)()) {
        return [screen, operation] { (screen->*operation)(); };
    };

    // Line by line in landscape: the level, the opening of levels and files, the title, the
    // computer, the boss flag, the size, the style, the trial and the save, a new board and
    // the status.
    engine::Transform* level = Row(card, "LevelRow", 0, 0);
    Caption(level, text::Tr("Level"));
    const Stepper number =
        MakeStepper(kit, level, "EditModeLevelNumber", VALUES_X, 170,
                    call(&EditorScreen::OnClickLevelDown), call(&EditorScreen::OnClickLevelUp));
    screen->EditModeLevelNumber = number.value;
    screen->LevelNumberField = number.well;
    MakePressable(screen->LevelNumberField, call(&EditorScreen::OnClickLevelNumber));
    auto* openLevel = kit::MakeButton(kit, level, kit::MIDDLE_RIGHT, {-230, 0}, {220, ROW_HEIGHT},
                                      "OpenLevel", text::Tr("Level"), Icon::Levels, Style::Neutral,
                                      call(&EditorScreen::OpenCampaignLevel));
    kit::Landscape(card, openLevel, kit::MIDDLE_LEFT, {VALUES_X, NEXT_LINE});
    auto* openFile = kit::MakeButton(kit, level, kit::MIDDLE_RIGHT, {0, 0}, {220, ROW_HEIGHT},
                                     "OpenFile", text::Tr("File"), Icon::Next, Style::Neutral,
                                     call(&EditorScreen::OpenCustomLevel));
    kit::Landscape(card, openFile, kit::MIDDLE_LEFT, {VALUES_X + 230, NEXT_LINE});

    engine::Transform* title = Row(card, "TitleRow", 1, 2);
    Caption(title, text::Tr("Title"));
    screen->TitleField = kit::Well(kit, "TitleWell", title, kit::MIDDLE_LEFT, {VALUES_X, 0},
                                   {ROW_WIDTH - VALUES_X, ARROW});
    kit::Landscape(card, screen->TitleField, kit::MIDDLE_LEFT, {VALUES_X, 0}, 1,
                   {LANDSCAPE_ROW_WIDTH - VALUES_X, ARROW});
    MakePressable(screen->TitleField, call(&EditorScreen::OnClickTitle));
    screen->Title = kit::Text("Title", screen->TitleField->transform, kit::CENTER, {0, 0},
                              {ROW_WIDTH - VALUES_X - 32, ARROW}, "", VALUE_SIZE);
    kit::Landscape(card, screen->Title, kit::CENTER, {0, 0}, 1,
                   {LANDSCAPE_ROW_WIDTH - VALUES_X - 32, ARROW});
    // The longest title of wide letters is wider than the field: smaller rather than cut off.
    screen->Title->bestFit = true;

    engine::Transform* computer = Row(card, "ComputerRow", 2, 3);
    Caption(computer, SideNamesFor(false).Player2);
    screen->ComputerLevel = MakeStepper(kit, computer, "ComputerLevel", VALUES_X, 380,
                                        call(&EditorScreen::OnClickWeaker),
                                        call(&EditorScreen::OnClickStronger), kit::SMALL_SIZE)
                                .value;
    auto* boss = kit::MakeButton(kit, computer, kit::MIDDLE_RIGHT, {0, 0}, {220, ROW_HEIGHT},
                                 "Boss", WiderOf("Boss: no", "Boss: yes"), Icon::None,
                                 Style::Neutral, call(&EditorScreen::OnClickBoss));
    kit::Landscape(card, boss, kit::MIDDLE_LEFT, {VALUES_X, NEXT_LINE});
    screen->BossFlag = boss->gameObject->GetComponentInChildren<engine::ui::Label>();

    engine::Transform* shape = Row(card, "ShapeRow", 3, 5);
    Caption(shape, text::Tr("Shape"));
    screen->ShapeSize =
        MakeStepper(kit, shape, "ShapeSize", VALUES_X, 200, call(&EditorScreen::OnClickSizeDown),
                    call(&EditorScreen::OnClickSizeUp))
            .value;
    const Stepper style =
        MakeStepper(kit, shape, "ShapeStyle", VALUES_X + 2 * ARROW + 24 + 200 + 20, 234,
                    call(&EditorScreen::OnClickStyleDown), call(&EditorScreen::OnClickStyleUp));
    screen->ShapeStyle = style.value;
    kit::Landscape(card, style.box, kit::MIDDLE_LEFT, {VALUES_X, NEXT_LINE});

    // In landscape the trial and the save share a line, and a new board takes the next.
    engine::Transform* actions = Row(card, "ActionRow", 4, 7);
    auto* newBoard = kit::MakeButton(kit, actions, kit::MIDDLE_LEFT, {0, 0}, {320, ROW_HEIGHT},
                                     "New", text::Tr("New"), Icon::Restart, Style::Neutral,
                                     call(&EditorScreen::NewBoard));
    kit::Landscape(card, newBoard, kit::MIDDLE_LEFT, {0, NEXT_LINE});
    auto* play = kit::MakeButton(kit, actions, kit::CENTER, {0, 0}, {320, ROW_HEIGHT}, "Play",
                                 WiderOf("Play", "Edit"), Icon::Play, Style::Main,
                                 call(&EditorScreen::PlayOrEdit));
    kit::Landscape(card, play, kit::MIDDLE_LEFT, {0, 0});
    screen->PlayLabel = play->gameObject->GetComponentInChildren<engine::ui::Label>();
    screen->PlayIcon = play->gameObject->GetComponentInChildren<engine::ui::Image>();
    screen->PlaySprite = kit.Icon(Icon::Play);
    // Back from the trial to the board as it was.
    screen->EditSprite = kit.Icon(Icon::ArrowLeft);
    kit::MakeButton(kit, actions, kit::MIDDLE_RIGHT, {0, 0}, {320, ROW_HEIGHT}, "Save",
                    text::Tr("Save"), Icon::Check, Style::Accent, call(&EditorScreen::SaveBoard));

    engine::Transform* status = Row(card, "StatusRow", 5, 9);
    screen->Status = kit::Text("Status", status, kit::CENTER, {0, 0}, {ROW_WIDTH, ROW_HEIGHT}, "",
                               kit::SMALL_SIZE, kit::TEXT_SOFT);
    kit::Landscape(card, screen->Status, kit::CENTER, {0, 0}, 1, {LANDSCAPE_ROW_WIDTH, ROW_HEIGHT});
    // A save's problem can make a long line: smaller rather than cut off.
    screen->Status->bestFit = true;
    return screen;
}

}  // namespace hexaflip
