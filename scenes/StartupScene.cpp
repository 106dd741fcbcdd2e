#include "scenes/StartupScene.h"

#include <algorithm>
#include <future>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Worker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "kit/SaveNotice.h"
#include "scenes/GameArt.h"
#include "scenes/HoneycombBackground.h"
#include "scenes/MusicPrefetch.h"
#include "screens/BackgroundScaler.h"
#include "screens/ScreenKeys.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

using namespace engine;

constexpr float CAMERA_SIZE = 5;
constexpr float TITLE_FONT_SIZE = 170;  // canvas units, of the canvas's 1920 in height
constexpr float TITLE_Y = 230;          // canvas units above the middle

SpriteRenderer* AddSprite(const char* name, const Image& image, float pixelsPerUnit,
                          Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform->localPosition = position;
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::FromImage(image, pixelsPerUnit);
    return renderer;
}

void AddTitle(ui::Canvas* canvas, const char* name, Vector2 position, Color color) {
    GameObject* object = GameObject::Create(name, canvas->transform);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->sizeDelta = {1000, 260};
    rect->SetAnchoredPosition(position);
    auto* label = object->AddComponent<ui::Label>();
    label->text = "Hexaflip";
    label->fontSize = TITLE_FONT_SIZE;
    label->color = color;
}

// A landscape window shows the damaged-data lines larger, in the room below the title.
constexpr float LANDSCAPE_TEXT_SCALE = 1.7f;
constexpr float LANDSCAPE_QUIT_SCALE = 1.5f;

void Landscape(ui::Canvas* canvas, GameObject* part, Vector2 position, Vector2 size, float scale) {
    kit::LayoutOf(canvas->transform)
        .Add(part->GetComponent<ui::RectTransform>(), {.anchor = kit::CENTER,
                                                       .position = position,
                                                       .size = size,
                                                       .scale = scale,
                                                       .fit = true});
}

// The line that says the levels could not be read; hidden until the game manager shows it.
ui::Label* AddDamagedDataLabel(ui::Canvas* canvas) {
    GameObject* object = GameObject::Create("DamagedData", canvas->transform);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->anchorMin = {0, 0.25f};
    rect->anchorMax = {1, 0.25f};
    rect->sizeDelta = {-80, 90};
    auto* label = object->AddComponent<ui::Label>();
    label->fontSize = 30;  // the whole sentence fits the narrowest canvas
    label->color = TITLE_COLOR;
    Landscape(canvas, object, {0, -400}, {1800, 90}, LANDSCAPE_TEXT_SCALE);
    object->SetActive(false);
    return label;
}

// Below the damaged-data line: the file that was looked for, and the one way on, which Return
// and Escape press as well. Built only when needed, so a sound start-up does not draw the kit's
// pictures here.
void AddDamagedDataDetail(ui::Canvas* canvas, const std::string& detail) {
    ui::Label* file = kit::Text("DamagedDataFile", canvas->transform, {0.5f, 0.25f}, {0, -80},
                                {1000, 120}, detail, 30, TITLE_COLOR);
    file->bestFit = true;
    Landscape(canvas, file->gameObject, {0, -530}, {1000, 100}, LANDSCAPE_TEXT_SCALE);
    const kit::Kit controls = kit::Kit::Make();
    ui::RectTransform* panel = kit::Fill("DamagedDataControls", canvas->transform);
    ui::Button* quit = kit::MakeButton(controls, panel->transform, {0.5f, 0.25f}, {0, -230},
                                       {420, 130}, "Quit", text::Tr("Quit"), kit::Icon::Close,
                                       kit::Style::Danger, [] { Application::Quit(); });
    Landscape(canvas, quit->gameObject, {0, -740}, {420, 130}, LANDSCAPE_QUIT_SCALE);
    auto* keys = panel->gameObject->AddComponent<kit::DialogControls>();
    keys->Main = keys->Back = quit;
}

}  // namespace

void BuildStartupScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = CAMERA_SIZE;
    camera->backgroundColor = BoardColors::BACKDROP_BOTTOM;
    const float pixelsPerUnit = camera->pixelsPerUnit();
    // The two sides' pieces are drawn on worker threads while the honeycomb is: together they
    // are most of the work before the first picture.
    const int gemPixels = std::max(8, static_cast<int>(pixelsPerUnit * 1.1f));
    std::future<Image> player1 = OnWorker(
        [gemPixels] { return ShapeArt::GlossyGem(gemPixels, BoardColors::PLAYER1_COLOR); });
    std::future<Image> player2 = OnWorker(
        [gemPixels] { return ShapeArt::FacetedGem(gemPixels, BoardColors::PLAYER2_COLOR); });

    // The game scene's honeycomb, drawn once for both.
    GameObject* backgroundObject = GameObject::Create("Background");
    backgroundObject->transform->localPosition = {0, 0, 10};
    auto* background = backgroundObject->AddComponent<SpriteRenderer>();
    background->sprite = MakeBackgroundSprite();
    background->sortingOrder = -100;
    backgroundObject->AddComponent<HoneycombBackground>();
    backgroundObject->AddComponent<BackgroundScaler>(*camera);

    auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    const float shadowOffset = 8;
    AddTitle(canvas, "Title Shadow", {shadowOffset, TITLE_Y - shadowOffset}, {0, 0, 0, 0.45f});
    AddTitle(canvas, "Title", {0, TITLE_Y}, TITLE_COLOR);

    // The two sides, below the title.
    AddSprite("Player1", player1.get(), pixelsPerUnit, {-0.75f, -0.4f, 0});
    AddSprite("Player2", player2.get(), pixelsPerUnit, {0.75f, -0.4f, 0});

    GameObject::Create("MusicPrefetch")->AddComponent<MusicPrefetch>();
    // Loads the record and the levels, then opens "Game"; it lives for the whole run.
    auto* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The keys of the damaged-data screen, and F11, as on the game's screens.
    GameObject::Create("StartupKeys")->AddComponent<ScreenKeys>()->Canvas = canvas->transform;
    gameManager->DamagedDataLabel = AddDamagedDataLabel(canvas);
    AddSaveNotice(*gameManager);
    gameManager->ShowDamagedDataDetail = [canvas](const std::string& detail) {
        AddDamagedDataDetail(canvas, detail);
    };
}

void RegisterStartupScene(Engine& engine) {
    engine.RegisterScene(STARTUP_SCENE, BuildStartupScene);
    // The game manager opens "Game" 2 seconds after start-up. Until the game scene is built in
    // (RegisterGameScene, called after this, replaces it), that is an empty scene, so the
    // scene change cannot fail.
    engine.RegisterScene(GAME_SCENE, [] {
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor =
            BoardColors::BACKDROP_BOTTOM;
    });
}

}  // namespace hexaflip
