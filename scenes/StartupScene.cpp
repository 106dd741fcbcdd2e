#include "scenes/StartupScene.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ShapeArt.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/GameManager.h"

namespace hexaflip {
namespace {

using namespace engine;

constexpr float CAMERA_SIZE = 5;
constexpr int MAX_BACKGROUND_SIDE = 1280;  // larger screens stretch it: it is soft anyway
constexpr float TITLE_HEIGHT = 0.09f;      // of the screen's height
constexpr float CELLS_ACROSS = 7;

// Covers the camera's view with the background and keeps it so when the screen changes size.
// It stands in for screens/BackgroundScaler until that lands; the fitting is the same.
class StartupBackgroundFit : public Component {
  public:
    Camera* backgroundCamera = nullptr;

    void Start() override { Fit(); }
    void Update() override {
        if (width_ != Screen::width() || height_ != Screen::height()) {
            Fit();
        }
    }

  private:
    void Fit() {
        width_ = Screen::width();
        height_ = Screen::height();
        auto* renderer = GetComponent<SpriteRenderer>();
        if (renderer == nullptr || backgroundCamera == nullptr || height_ <= 0) {
            return;
        }
        transform->localScale = Vector3::One();
        const Vector2 size = renderer->sprite.boundsSize();
        const float viewHeight = 2 * backgroundCamera->orthographicSize;
        const float viewWidth = viewHeight / height_ * width_;
        transform->localScale = {viewWidth / size.x, viewHeight / size.y, 1};
    }

    int width_ = 0;
    int height_ = 0;
};

// The line that says the levels could not be read; hidden until the game manager shows it.
ui::Label* AddDamagedDataLabel() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* object = GameObject::Create("DamagedData", canvas->transform);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->anchorMin = {0, 0.25f};
    rect->anchorMax = {1, 0.25f};
    rect->sizeDelta = {-80, 90};
    auto* label = object->AddComponent<ui::Label>();
    label->fontSize = 40;
    label->color = TITLE_COLOR;
    object->SetActive(false);
    return label;
}

SpriteRenderer* AddSprite(const char* name, const Image& image, float pixelsPerUnit,
                          Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform->localPosition = position;
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::FromImage(image, pixelsPerUnit);
    return renderer;
}

}  // namespace

void BuildStartupScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = CAMERA_SIZE;
    camera->backgroundColor = HONEYCOMB_BOTTOM;
    const float pixelsPerUnit = camera->pixelsPerUnit();
    const int screenWidth = std::max(Screen::width(), 1);
    const int screenHeight = std::max(Screen::height(), 1);

    // Drawn at the screen's own size, so that it needs no stretching until the window changes.
    const float shrink = std::min(
        1.0f, static_cast<float>(MAX_BACKGROUND_SIDE) / std::max(screenWidth, screenHeight));
    const int backgroundWidth = std::max(1, static_cast<int>(screenWidth * shrink));
    const int backgroundHeight = std::max(1, static_cast<int>(screenHeight * shrink));
    SpriteRenderer* background = AddSprite(
        "Background",
        ShapeArt::Honeycomb(backgroundWidth, backgroundHeight, HONEYCOMB_TOP, HONEYCOMB_BOTTOM,
                            HONEYCOMB_SEAM, backgroundWidth / CELLS_ACROSS),
        pixelsPerUnit * shrink, {0, 0, 10});
    background->sortingOrder = -100;
    background->gameObject->AddComponent<StartupBackgroundFit>()->backgroundCamera = camera;

    Backend& backend = Engine::current()->backend();
    const Image title =
        backend.RenderText("Hexaflip", std::max(8, static_cast<int>(screenHeight * TITLE_HEIGHT)));
    const float shadowOffset = 0.05f;
    SpriteRenderer* shadow =
        AddSprite("Title Shadow", title, pixelsPerUnit, {shadowOffset, 1.2f - shadowOffset, 1});
    shadow->color = {0, 0, 0, 0.45f};
    AddSprite("Title", title, pixelsPerUnit, {0, 1.2f, 0})->color = TITLE_COLOR;

    // The two sides, below the title.
    const int gemPixels = std::max(8, static_cast<int>(pixelsPerUnit * 1.1f));
    AddSprite("Player1", ShapeArt::GlossyGem(gemPixels, {0.95f, 0.42f, 0.16f, 1}), pixelsPerUnit,
              {-0.75f, -0.4f, 0});
    AddSprite("Player2", ShapeArt::FacetedGem(gemPixels, {0.2f, 0.55f, 0.95f, 1}), pixelsPerUnit,
              {0.75f, -0.4f, 0});

    // Loads the record and the levels, then opens "Game"; it lives for the whole run.
    auto* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gameManager->DamagedDataLabel = AddDamagedDataLabel();
}

void RegisterStartupScene(Engine& engine) {
    engine.RegisterScene(STARTUP_SCENE, BuildStartupScene);
    // The game manager opens "Game" 2 seconds after start-up. Until the game scene is built in
    // (RegisterGameScene, called after this, replaces it), that is an empty scene, so the
    // scene change cannot fail.
    engine.RegisterScene(GameManager::MAIN_SCENE, [] {
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor =
            HONEYCOMB_BOTTOM;
    });
}

}  // namespace hexaflip
