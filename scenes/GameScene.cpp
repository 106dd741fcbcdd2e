#include "scenes/GameScene.h"

#include <string>

#include "art/ShapeArt.h"
#include "audio/SoundManager.h"
#include "board/BoardManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/HeartSystem.h"
#include "scenes/CellTemplate.h"
#include "scenes/EditorScene.h"
#include "scenes/FlashText.h"
#include "scenes/FollowCameraView.h"
#include "scenes/GameArt.h"
#include "scenes/GameSounds.h"
#include "scenes/HoneycombBackground.h"
#include "scenes/StartupScene.h"
#include "screens/BackgroundScaler.h"
#include "screens/BoardFitter.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelSelectPanel.h"
#include "screens/Resolution.h"
#include "screens/StartPanel.h"
#include "screens/ui/Kit.h"
#include "services/AdManager.h"
#include "services/PurchaseManager.h"
#include "services/SocialServiceManager.h"

namespace hexaflip {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

constexpr Color TEXT_COLOR{1, 1, 1, 1};
constexpr Color PLAYER1_TEXT{1.0f, 0.62f, 0.38f, 1};
constexpr Color PLAYER2_TEXT{0.48f, 0.74f, 1.0f, 1};
constexpr Color FLASH_COLOR{1.0f, 0.86f, 0.3f, 1};
constexpr float MUSIC_VOLUME = 0.5f;

// Anchors and pivots by the corner or edge they hold on to.
constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 TOP_CENTER{0.5f, 1};
constexpr Vector2 TOP_RIGHT{1, 1};
constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr Vector2 BOTTOM_CENTER{0.5f, 0};

engine::Camera* BuildCamera() {
    auto* object = GameObject::Create("Main Camera");
    object->transform->localPosition = {0, 0, -10};
    auto* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = HONEYCOMB_BOTTOM;
    return camera;
}

// The honeycomb covers the view at any board size: it is fitted to a fixed reference view and
// follows the board camera's size from there.
void BuildBackground(engine::Camera* camera) {
    auto* view = GameObject::Create("BackgroundView");
    view->transform->localPosition = {0, 0, 10};
    auto* reference = view->AddComponent<engine::Camera>();
    reference->enabled = false;  // draws nothing: only its size counts
    auto* follower = view->AddComponent<FollowCameraView>();
    follower->viewCamera = camera;
    follower->referenceCamera = reference;

    auto* object = GameObject::Create("Background", view->transform);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = MakeBackgroundSprite();
    renderer->sortingOrder = -100;
    // Before the scaler: a new window shape gets its picture before the scaler fits it.
    object->AddComponent<HoneycombBackground>();
    object->AddComponent<BackgroundScaler>()->backgroundCamera = reference;
}

// The board's root under two parents: one shrinks it once for a narrow screen, the other keeps
// it whole and centred below the header on every screen shape.
Transform* BuildBoard(engine::Camera* camera, Transform* header) {
    auto* view = GameObject::Create("BoardView");
    auto* fitter = view->AddComponent<BoardFitter>();
    auto* frame = GameObject::Create("BoardFrame", view->transform);
    frame->AddComponent<Resolution>();
    auto* board = GameObject::Create("Board", frame->transform);
    fitter->Board = board->transform;
    fitter->ViewCamera = camera;
    fitter->Header = header;
    fitter->CellWidth = ShapeArt::HEX_TILE_WIDTH;
    fitter->CellHeight = ShapeArt::HEX_TILE_HEIGHT;
    return board->transform;
}

// The header on a canvas of its own: in a landscape window it keeps a legible size, where the
// panels must shrink to fit the window's height.
Transform* BuildHeader() {
    auto* object = GameObject::Create("HeaderCanvas");
    auto* canvas = object->AddComponent<ui::Canvas>();
    canvas->landscapeReferenceSize = {1920, 1080};
    canvas->sortOrder = -1;  // under the panels
    auto* header =
        GameObject::Create("Header", object->transform)->AddComponent<ui::RectTransform>();
    header->Stretch();
    return header->transform;
}

engine::AudioSource* AddSource(GameObject* manager, const char* name, bool music, bool silent) {
    auto* object = GameObject::Create(name, manager->transform);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->loop = music;
    source->volume = music ? MUSIC_VOLUME : 1;
    if (!silent)
        source->clip = music ? MakeGameMusic(name) : MakeGameSound(name);
    return source;
}

// Every load of the scene brings a manager; only the first one of the run stays, so the copies
// get no sounds of their own.
void BuildSoundManager() {
    const bool copy = SoundManager::instance != nullptr && !SoundManager::instance->IsDestroyed();
    auto* object = GameObject::Create("SoundManager");
    auto* manager = object->AddComponent<SoundManager>();
    manager->MenuMusic = AddSource(object, "Menu", true, copy);
    manager->EnemyMusic = AddSource(object, "Enemy", true, copy);
    manager->BossMusic = AddSource(object, "Boss", true, copy);
    manager->SelectSound = AddSource(object, "Select", false, copy);
    manager->MoveSound = AddSource(object, "Move", false, copy);
    manager->JumpSound = AddSource(object, "Jump", false, copy);
    manager->HitSound = AddSource(object, "Hit", false, copy);
    manager->WinSound = AddSource(object, "Win", false, copy);
    manager->LoseSound = AddSource(object, "Lose", false, copy);
    manager->DrawSound = AddSource(object, "Draw", false, copy);
    manager->MusicSource = manager->MenuMusic;
}

// The boss grows and shrinks twice when a boss level ends.
engine::Sequence BossPulse(engine::Animator& animator) {
    constexpr float PULSE_SECONDS = 0.6f;
    for (int pulse = 0; pulse < 2; ++pulse) {
        for (float t = 0; t < PULSE_SECONDS;) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime;
            const float phase = std::min(t / PULSE_SECONDS, 1.0f);
            const float scale = 1 + 0.35f * (phase < 0.5f ? phase * 2 : (1 - phase) * 2);
            animator.transform->localScale = {scale, scale, 1};
        }
    }
    animator.transform->localScale = {1, 1, 1};
}

struct PlayUi {
    ui::Label* player1Name;
    ui::Label* player2Name;
    ui::Label* player1Score;
    ui::Label* player2Score;
    GameObject* levelScoreAndHearts;
    ui::Label* levelNumber;
    ui::Label* scoreNumber;
    ui::Label* noOfHearts;
    ui::Label* timeToRefill;
    ui::Image* heartFill;
    GameObject* flashText;
    GameObject* bossLevelObject;
    engine::Animator* bossAnim;
    ui::Label* editModeLevelNumber;
};

// `header` holds what the board stays below; `canvas` what may lie over the board.
PlayUi BuildPlayUi(Transform* header, Transform* canvas, const UiSprites& sprites,
                   const GameSceneSettings& settings) {
    PlayUi play{};
    play.player1Name = kit::Text("Player1Name", header, TOP_LEFT, {40, -40}, {340, 70}, "You", 52,
                                 PLAYER1_TEXT, ui::TextAlignment::MiddleLeft);
    play.player1Score = kit::Text("Player1Score", header, TOP_LEFT, {40, -110}, {340, 120}, "0",
                                  104, PLAYER1_TEXT, ui::TextAlignment::MiddleLeft);
    play.player2Name = kit::Text("Player2Name", header, TOP_RIGHT, {-40, -40}, {340, 70}, "Enemy",
                                 52, PLAYER2_TEXT, ui::TextAlignment::MiddleRight);
    play.player2Score = kit::Text("Player2Score", header, TOP_RIGHT, {-40, -110}, {340, 120}, "0",
                                  104, PLAYER2_TEXT, ui::TextAlignment::MiddleRight);

    Transform* group =
        kit::Box("LevelScoreAndHearts", header, TOP_CENTER, {0, -30}, {340, 250})->transform;
    play.levelScoreAndHearts = group->gameObject;
    kit::Text("LevelCaption", group, TOP_LEFT, {0, 0}, {170, 50}, "Level", 36);
    play.levelNumber = kit::Text("LevelNumber", group, TOP_LEFT, {0, -50}, {170, 70}, "1", 60);
    kit::Text("ScoreCaption", group, TOP_RIGHT, {0, 0}, {170, 50}, "Score", 36);
    play.scoreNumber = kit::Text("ScoreNumber", group, TOP_RIGHT, {0, -50}, {170, 70}, "0", 60);
    play.heartFill =
        kit::Picture("HeartFill", group, BOTTOM_CENTER, {-50, 20}, {100, 100}, sprites.heart);
    play.noOfHearts =
        kit::Text("NoOfHearts", play.heartFill->transform, CENTER, {0, 0}, {100, 100}, "3", 48);
    play.timeToRefill = kit::Text("TimeToRefill", group, BOTTOM_CENTER, {70, 20}, {140, 100}, "",
                                  40, TEXT_COLOR, ui::TextAlignment::MiddleLeft);

    auto* flash = kit::Box("FlashTextObject", canvas, {0.5f, 0.6f}, {0, 0}, {1000, 160});
    auto* flashGroup = flash->gameObject->AddComponent<ui::CanvasGroup>();
    flashGroup->blocksRaycasts = false;
    kit::Text("Message", flash->transform, CENTER, {0, 0}, {1000, 160}, "No more moves!", 96,
              FLASH_COLOR);
    flash->gameObject->AddComponent<FlashText>()->Group = flashGroup;
    play.flashText = flash->gameObject;

    auto* boss = kit::Picture("BossLevelObject", header, TOP_CENTER, {0, -300}, {150, 150},
                              sprites.bossEmblem);
    boss->raycastTarget = false;
    kit::Text("BossCaption", boss->transform, BOTTOM_CENTER, {0, -50}, {300, 60}, "Boss level", 40,
              FLASH_COLOR);
    play.bossLevelObject = boss->gameObject;
    play.bossAnim = boss->gameObject->AddComponent<engine::Animator>();
    play.bossAnim->states[0] = BossPulse;

    play.editModeLevelNumber = kit::Text("EditModeLevelNumber", canvas, BOTTOM_CENTER, {0, 40},
                                         {300, 80}, std::to_string(settings.Level), 48);
    play.editModeLevelNumber->gameObject->SetActive(settings.EditMode);
    return play;
}

// A panel of the screen; its controls come with the screens that use it.
GameObject* BuildPanel(const char* name, Transform* canvas, const UiSprites& sprites,
                       const std::string& title) {
    auto* panel = kit::Picture(name, canvas, CENTER, {0, 0}, {900, 900}, sprites.panel);
    panel->raycastTarget = true;
    kit::Text("Title", panel->transform, TOP_CENTER, {0, -60}, {800, 120}, title, 80);
    panel->gameObject->SetActive(false);
    return panel->gameObject;
}

}  // namespace

BoardStage BuildBoardStage() {
    BuildSoundManager();

    engine::Camera* camera = BuildCamera();
    BuildBackground(camera);

    Transform* header = BuildHeader();
    Transform* boardRoot = BuildBoard(camera, header);
    auto* boardManager = GameObject::Create("BoardManager")->AddComponent<BoardManager>();
    boardManager->Board = boardRoot;
    boardManager->TileTemplate = MakeTileTemplate(std::make_shared<BoardArt>());
    return {camera, header, boardRoot};
}

void BuildGameScene(const GameSceneSettings& settings) {
    const BoardStage stage = BuildBoardStage();
    engine::Camera* camera = stage.Camera;
    Transform* header = stage.Header;
    Transform* boardRoot = stage.BoardRoot;

    const UiSprites uiSprites = MakeUiSprites();
    const kit::Kit kit = kit::Kit::Make();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    Transform* canvas = canvasObject->transform;
    const PlayUi play = BuildPlayUi(header, canvas, uiSprites, settings);
    // Under the scores; the board stays below them.
    kit::MakeMusicSwitch(kit, header, TOP_LEFT, {40, -250}, 120);
    kit::MakeSoundSwitch(kit, header, TOP_RIGHT, {-40, -250}, 120);

    // Reports of scores and achievements reach the game service through it; it is made anew with
    // each load of the game scene.
    GameObject::Create("SocialServiceManager")->AddComponent<SocialServiceManager>();
    // The rewarded videos and the store live for the whole run: the copies of later loads
    // remove themselves.
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    GameObject::Create("PurchaseManager")->AddComponent<PurchaseManager>();

    auto* hearts = GameObject::Create("HeartSystem")->AddComponent<HeartSystem>();
    hearts->NoOfHearts = play.noOfHearts;
    hearts->TimeToRefill = play.timeToRefill;
    hearts->HeartFill = play.heartFill;

    auto* manager = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    manager->GameType = settings.GameType;
    manager->MoreGamesUrl = settings.MoreGamesUrl;
    manager->TestAutoPlay = settings.TestAutoPlay;
    manager->EditMode = settings.EditMode;
    manager->Player1Score = play.player1Score;
    manager->Player2Score = play.player2Score;
    manager->Player1Name = play.player1Name;
    manager->Player2Name = play.player2Name;
    manager->GameBoard = boardRoot;
    manager->GameCamera = camera;
    manager->BossLevelObject = play.bossLevelObject;
    manager->FlashTextObject = play.flashText;
    manager->LevelScoreAndHearts = play.levelScoreAndHearts;
    manager->BossAnim = play.bossAnim;
    manager->StartPanel = BuildStartPanel(kit, canvas)->gameObject;
    manager->LevelPanel = BuildLevelSelect(kit, canvas)->gameObject;
    manager->HelpPanel = BuildPanel("HelpPanel", canvas, uiSprites, "How to play");
    manager->DialogOutOfLives = BuildPanel("DialogOutOfLives", canvas, uiSprites, "Out of lives");
    manager->DialogRestart = BuildPanel("DialogRestart", canvas, uiSprites, "Restart?");
    manager->DialogGiveUp = BuildPanel("DialogGiveUp", canvas, uiSprites, "Give up?");
    manager->DialogGameOver = BuildPanel("DialogGameOver", canvas, uiSprites, "Game over");
    manager->DialogPause = BuildPanel("DialogPause", canvas, uiSprites, "Paused");
    manager->EditModeLevelNumber = play.editModeLevelNumber;
    manager->LevelNumber = play.levelNumber;
    manager->ScoreNumber = play.scoreNumber;

    // Last, so that it starts after every component it relies on.
    auto* opening = GameObject::Create("GameOpening")->AddComponent<GameOpening>();
    opening->Opening = settings.Opening;
    opening->Level = settings.Level;
}

void RegisterGameScene(engine::Engine& engine, const GameSceneSettings& settings) {
    engine.RegisterScene(GAME_SCENE, [settings = GameSceneSettings(settings)]() mutable {
        // An author's build opens the editor in its place.
        if (settings.EditMode && engine::Application::isDevelopmentBuild()) {
            BuildEditorScene(settings);
            return;
        }
        BuildGameScene(settings);
        settings.Opening = Opening::StartScreen;
    });
}

}  // namespace hexaflip
