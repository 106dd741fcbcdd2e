#include "scenes/GameScene.h"

#include <string>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "audio/SoundManager.h"
#include "editor/EditorScene.h"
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
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "play/BoardCursor.h"
#include "play/BoardManager.h"
#include "scenes/CellTemplate.h"
#include "scenes/FlashText.h"
#include "scenes/FollowCameraView.h"
#include "scenes/GameArt.h"
#include "scenes/GameSounds.h"
#include "scenes/HoneycombBackground.h"
#include "scenes/PlayHud.h"
#include "scenes/StartupScene.h"
#include "screens/BackgroundScaler.h"
#include "screens/BoardFitter.h"
#include "screens/ConfirmDialogs.h"
#include "screens/GameOverDialog.h"
#include "screens/GamePlayManager.h"
#include "screens/HelpPanel.h"
#include "screens/LevelSelectPanel.h"
#include "screens/OutOfLivesDialog.h"
#include "screens/PanelFade.h"
#include "screens/PauseDialog.h"
#include "screens/Resolution.h"
#include "screens/ScreenKeys.h"
#include "screens/SettingsPanel.h"
#include "screens/StartPanel.h"
#include "services/AdManager.h"
#include "services/PurchaseManager.h"
#include "services/SocialServiceManager.h"
#include "session/GameManager.h"
#include "session/HeartSystem.h"
#include "session/LanguageChoice.h"

namespace hexaflip {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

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
    camera->backgroundColor = BoardColors::BACKDROP_BOTTOM;
    return camera;
}

// The honeycomb covers the view at any board size: it is fitted to a fixed reference view and
// follows the board camera's size from there.
engine::SpriteRenderer* BuildBackground(engine::Camera* camera) {
    auto* view = GameObject::Create("BackgroundView");
    view->transform->localPosition = {0, 0, 10};
    auto* reference = view->AddComponent<engine::Camera>();
    reference->enabled = false;  // draws nothing: only its size counts
    view->AddComponent<FollowCameraView>(*camera, *reference);

    auto* object = GameObject::Create("Background", view->transform);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = MakeBackgroundSprite();
    renderer->sortingOrder = -100;
    // Before the scaler: a new window shape gets its picture before the scaler fits it.
    object->AddComponent<HoneycombBackground>();
    object->AddComponent<BackgroundScaler>(*reference);
    return renderer;
}

// The board's root under two parents: one shrinks it once for a narrow screen, the other keeps
// it whole on every screen shape: centred below the header, or between its columns.
Transform* BuildBoard(engine::Camera* camera, Transform* header) {
    auto* view = GameObject::Create("BoardView");
    auto* frame = GameObject::Create("BoardFrame", view->transform);
    frame->AddComponent<Resolution>();
    auto* board = GameObject::Create("Board", frame->transform);
    auto* fitter = view->AddComponent<BoardFitter>(*board->transform, *camera, header);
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
    if (silent)
        return source;
    if (music) {
        // A device that sounds the tune gets it made when it is wanted, off the game thread.
        source->makeSequence = GameMusicMaker(name);
        if (!source->makeSequence) {
            source->sequence = MakeGameMusic(name);
            source->clip = source->sequence.empty() ? 0 : source->sequence.front().sound;
        }
    } else {
        source->clip = MakeGameSound(name);
    }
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
    if (!copy)
        manager->MenuMusic->Prepare();
}

}  // namespace

BoardStage BuildBoardStage() {
    BuildSoundManager();

    engine::Camera* camera = BuildCamera();
    engine::SpriteRenderer* backdrop = BuildBackground(camera);

    Transform* header = BuildHeader();
    Transform* boardRoot = BuildBoard(camera, header);
    auto* boardManager = GameObject::Create("BoardManager")->AddComponent<BoardManager>();
    boardManager->Board = boardRoot;
    boardManager->TileTemplate = MakeTileTemplate(std::make_shared<BoardArt>());
    return {camera, header, boardRoot, backdrop, boardManager};
}

void BuildGameScene(const GameSceneSettings& settings) {
    // Every text below is built in the player's language.
    LanguageChoice::Apply(GameManager::SavedRecord());
    const BoardStage stage = BuildBoardStage();
    engine::Camera* camera = stage.Camera;
    Transform* header = stage.Header;
    Transform* boardRoot = stage.BoardRoot;

    stage.Board->TestAutoPlay = settings.TestAutoPlay;
    stage.Board->EditMode = settings.EditMode;

    const UiSprites uiSprites = MakeUiSprites();
    const kit::Kit kit = kit::Kit::Make();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    Transform* canvas = canvasObject->transform;
    const GameHud hud = BuildPlayHud(kit, header, canvas, uiSprites, settings);

    // Reports of scores and achievements reach the game service through it; it is made anew with
    // each load of the game scene.
    GameObject::Create("SocialServiceManager")->AddComponent<SocialServiceManager>();
    // The rewarded videos and the store live for the whole run: the copies of later loads
    // remove themselves.
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    GameObject::Create("PurchaseManager")->AddComponent<PurchaseManager>();

    // It runs the refill timer; the heart slots of the screens (HeartsDisplay) show the hearts.
    GameObject::Create("HeartSystem")->AddComponent<HeartSystem>();

    auto* manager = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    manager->GameType = settings.GameType;
    manager->MoreGamesUrl = settings.MoreGamesUrl;
    manager->Hud = hud;
    manager->GameBoard = boardRoot;
    manager->GameCamera = camera;
    manager->Backdrop = stage.Backdrop;
    // In drawing order: a panel opened from another one lies above it (help over the pause
    // dialog and the start screen, out of hearts over the level select).
    manager->StartPanel = BuildStartPanel(kit, canvas)->gameObject;
    manager->LevelPanel = BuildLevelSelect(kit, canvas)->gameObject;
    manager->DialogPause = BuildPauseDialog(kit, canvas);
    manager->DialogRestart = BuildRestartDialog(kit, canvas);
    manager->DialogRestartTwoPlayers = BuildTwoPlayerRestartDialog(kit, canvas);
    manager->DialogGiveUp = BuildGiveUpDialog(kit, canvas);
    manager->DialogGameOver = BuildGameOverDialog(kit, canvas);
    manager->DialogSettings = BuildSettingsPanel(kit, canvas);
    manager->DialogOutOfLives = BuildOutOfLivesDialog(kit, canvas);
    manager->HelpPanel = BuildHelpPanel(kit, canvas)->gameObject;
    for (GameObject* panel :
         {manager->StartPanel, manager->LevelPanel, manager->DialogPause, manager->DialogRestart,
          manager->DialogRestartTwoPlayers, manager->DialogGiveUp, manager->DialogGameOver,
          manager->DialogOutOfLives, manager->HelpPanel, manager->DialogSettings})
        PanelFade::AddTo(panel);
    manager->OpeningGame = settings.Opening != Opening::StartScreen;
    manager->WindowGiven = settings.WindowGiven;
    // Escape leaves the level select by its back control.
    for (auto* button : manager->LevelPanel->GetComponentsInChildren<ui::Button>()) {
        if (button->gameObject->name == "Back")
            manager->LevelPanel->AddComponent<kit::DialogControls>()->Back = button;
    }
    auto* keys = canvasObject->AddComponent<ScreenKeys>();
    keys->Canvas = canvas;
    keys->Cursor = GameObject::Create("BoardCursor")->AddComponent<BoardCursor>();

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
