/*
 * Polls the keyboard once a frame and passes each key to whatever is in front: the topmost panel
 * with key controls or, when there is none, a board in play. Update first settles the state the
 * handlers rely on, namely the window mode, pointer presses, the topmost panel, the screen saver
 * and the focus ring. It then handles at most one navigation key and returns. Arrow, Confirm and
 * Back get the same panel and boardInView that Update worked out, so they agree within a frame.
 */
#include "screens/ScreenKeys.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "kit/DialogControls.h"
#include "play/BoardCursor.h"
#include "play/BoardManager.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelController.h"
#include "session/GameManager.h"

namespace hexaflip {

namespace {

using engine::Input;
using engine::ui::Focus;
using engine::ui::FocusDirection;

bool Pressable(const engine::ui::Button* button) {
    return button != nullptr && button->interactable && button->isActiveAndEnabled();
}

// A null, disabled or hidden button makes this a no-op, so callers pass on a panel's controls
// unchecked.
void Press(engine::ui::Button* button) {
    if (Pressable(button))
        button->Click();
}

// A board whose cells take presses: a game still being played, or the editor's board, which
// has no game around it.
bool InPlay() {
    // A width of 0 means that no board has been set up.
    if (BoardManager::instance == nullptr || BoardManager::instance->GetBoard().SizeX() <= 0)
        return false;
    const GamePlayManager* play = GamePlayManager::instance;
    return play == nullptr || play->CurrentTurn() != PlayerTurn::GameOver;
}

CursorDirection OnBoard(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Up:
            return CursorDirection::Up;
        case FocusDirection::Down:
            return CursorDirection::Down;
        case FocusDirection::Left:
            return CursorDirection::Left;
        case FocusDirection::Right:
            break;
    }
    return CursorDirection::Right;
}

// Also vouches for both instances, so Arrow can use LevelController::instance without a check of
// its own.
bool LevelSelectShown() {
    const GamePlayManager* play = GamePlayManager::instance;
    return LevelController::instance != nullptr && play != nullptr && play->LevelPanel != nullptr &&
           play->LevelPanel->activeInHierarchy();
}

}  // namespace

// Searches the canvases from the highest sortOrder down, this one last, and the children of each
// from last to first, because later children are drawn on top. With others at 5 and 10 over an own
// order of 0, the search goes 10, 5, own. Active panels without DialogControls are passed over.
kit::DialogControls* ScreenKeys::Topmost() const {
    if (Canvas == nullptr)
        return nullptr;
    // Canvases drawn over this one first: the platform services show their panels there.
    std::vector<const engine::ui::Canvas*> above;
    const auto* own = Canvas->gameObject->GetComponent<engine::ui::Canvas>();
    const int ownOrder = own ? own->sortOrder : 0;
    for (engine::Component* component : engine::Engine::current()->liveComponents()) {
        auto* canvas = dynamic_cast<const engine::ui::Canvas*>(component);
        // A canvas with the same sortOrder as this one is left out; it has to be strictly higher.
        if (canvas && canvas->transform != Canvas && canvas->sortOrder > ownOrder &&
            !canvas->IsDestroyed() && canvas->isActiveAndEnabled())
            above.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order in which they were found.
    std::stable_sort(above.begin(), above.end(),
                     [](const auto* a, const auto* b) { return a->sortOrder > b->sortOrder; });
    std::vector<engine::Transform*> layers;
    for (const engine::ui::Canvas* canvas : above)
        layers.push_back(canvas->transform);
    layers.push_back(Canvas);
    for (engine::Transform* layer : layers) {
        const auto& panels = layer->children();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            engine::GameObject* panel = (*it)->gameObject;
            if (!panel->activeSelf() || panel->IsDestroyed())
                continue;
            if (auto* keys = panel->GetComponent<kit::DialogControls>())
                return keys;
        }
    }
    return nullptr;
}

void ScreenKeys::FocusFirst(const kit::DialogControls* panel) {
    const std::vector<engine::ui::UiElement> reachable = engine::ui::ReachableButtons();
    if (reachable.empty())
        return;
    // The fallback when the panel is null or its main control cannot be reached at present.
    engine::ui::Button* first = reachable.front().object->GetComponent<engine::ui::Button>();
    for (const engine::ui::UiElement& element : reachable) {
        if (panel != nullptr && element.object->GetComponent<engine::ui::Button>() == panel->Main)
            first = panel->Main;
    }
    Focus::Set(first);
}

// Tries the uses of an arrow in turn: the board's cursor, a move of the ring, a page of the level
// select, and last bringing up a ring that is hidden. If the ring is shown and nothing lies that
// way, the key has no effect outside the level select.
void ScreenKeys::Arrow(FocusDirection direction, bool boardInView) {
    const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
    if (boardInView && Cursor != nullptr) {
        Focus::HideRing();
        Cursor->Move(OnBoard(direction));
        return;
    }
    if (Focus::RingShown() && Focus::Move(direction))
        return;
    // Where no button lies that way, Left and Right turn the level select's pages.
    if (sideways && LevelSelectShown()) {
        if (direction == FocusDirection::Right)
            LevelController::instance->OnClickLeft();
        else
            LevelController::instance->OnClickRight();
        return;
    }
    if (!Focus::RingShown())
        FocusFirst(Topmost());
}

void ScreenKeys::Confirm(bool space, kit::DialogControls* panel, bool boardInView) {
    // A focused button comes before the board, so a button reached with Tab during play can be
    // pressed.
    if (engine::ui::Button* focused = Focus::Current()) {
        Press(focused);
        return;
    }
    if (boardInView && Cursor != nullptr) {
        // The first press only brings the cursor into view, so no cell is pressed before the
        // player sees which one it is.
        if (Cursor->Shown())
            Cursor->Press();
        else
            Cursor->Show();
        return;
    }
    if (panel == nullptr)
        return;
    // Space puts the ring on a button, while Return presses the main control at once, or the
    // alternate one if the main control is not pressable.
    if (space)
        FocusFirst(panel);
    else
        Press(Pressable(panel->Main) ? panel->Main : panel->Alternate);
}

void ScreenKeys::Back(bool start, kit::DialogControls* panel, bool boardInView) {
    GamePlayManager* play = GamePlayManager::instance;
    if (panel != nullptr) {
        // Start only takes the pause dialog away again; Escape (or B) backs out of any panel.
        if (!start || (play && play->DialogPause == panel->gameObject))
            Press(panel->Back);
        // The key is used up here even when Start pressed nothing, so a game below is not paused
        // as well.
        return;
    }
    if (!boardInView)
        return;
    // DropSelection returning true uses up the key, and pausing takes another press. The instance
    // needs no check, since boardInView is true only when InPlay found one.
    if (!start && BoardManager::instance->DropSelection())
        return;
    if (play != nullptr)
        play->ShowPauseDialog();
}

void ScreenKeys::Update() {
    engine::Backend& backend = engine::Engine::current()->backend();
    if (Input::GetKeyUp(engine::KEY_F11))
        backend.ToggleFullscreen();
    // The setting shows what the window does, however it was switched (F11, the desktop, the
    // command line), and is saved so.
    if (GameState* state = GameManager::SavedRecord())
        state->FullScreen = backend.IsFullscreen();
    // Comparing the count with the last one seen notices a press wherever it landed.
    if (Input::pointerPresses() != pointerPresses) {
        pointerPresses = Input::pointerPresses();
        Focus::HideRing();
        if (Cursor != nullptr)
            Cursor->Hide();
    }
    kit::DialogControls* panel = Topmost();
    const bool boardInView = panel == nullptr && InPlay();
    // The saver is wanted exactly when the board is not in view, so equal values mean that the
    // setting is out of date. When a game comes up, both are true and the saver is switched off.
    // screenSaverSet forces the first call, and after that the backend is called on changes only.
    if (!screenSaverSet || screenSaverAllowed == boardInView) {
        screenSaverAllowed = !boardInView;
        screenSaverSet = true;
        backend.AllowScreenSaver(screenSaverAllowed);
    }
    // Also hides the cursor when the game ends without a panel coming up.
    if (Cursor != nullptr && !boardInView)
        Cursor->Hide();
    // The ring goes with the keyboard to a panel that comes up, and to the nearest button when
    // its own has gone (a page slid away).
    if (!lastPanelKnown || panel != lastPanel) {
        lastPanel = panel;
        // Null is a real value of lastPanel, meaning that no panel is up, so a separate flag marks
        // the first frame.
        lastPanelKnown = true;
        if (Focus::RingShown())
            FocusFirst(panel);
    } else if (Focus::RingShown() && Focus::Current() == nullptr) {
        if (engine::ui::Button* nearest = Focus::NearestToLast())
            Focus::Set(nearest);
    }

    // With the help already open this is skipped, and F1 does nothing more.
    if (Input::GetKeyUp(engine::KEY_F1) && GamePlayManager::instance != nullptr &&
        GamePlayManager::instance->HelpPanel != nullptr &&
        !GamePlayManager::instance->HelpPanel->activeSelf()) {
        GamePlayManager::instance->ShowHelp();
        return;
    }
    // Shift+Tab arrives as a key of its own, not as Tab with a modifier.
    const bool backwards = Input::GetKeyUp(engine::KEY_BACKTAB);
    if (backwards || Input::GetKeyUp(engine::KEY_TAB)) {
        // Leaving the board for the buttons: the cursor goes and the ring takes over, starting at
        // the first button if it was not shown.
        if (Cursor != nullptr)
            Cursor->Hide();
        if (Focus::RingShown() && Focus::Current() != nullptr)
            Focus::Next(backwards);
        else
            FocusFirst(panel);
        return;
    }
    static constexpr std::pair<int, FocusDirection> ARROWS[] = {
        {engine::KEY_UP, FocusDirection::Up},
        {engine::KEY_DOWN, FocusDirection::Down},
        {engine::KEY_LEFT, FocusDirection::Left},
        {engine::KEY_RIGHT, FocusDirection::Right},
    };
    // If two arrows are released in the same frame, the earlier entry in the table wins.
    for (const auto& [key, direction] : ARROWS) {
        if (Input::GetKeyUp(key)) {
            Arrow(direction, boardInView);
            return;
        }
    }
    // With SpacePresses off, Space is ignored here and Return still confirms.
    const bool space = SpacePresses && Input::GetKeyUp(engine::KEY_SPACE);
    if (space || Input::GetKeyUp(engine::KEY_RETURN)) {
        Confirm(space, panel, boardInView);
        return;
    }
    const bool start = Input::GetKeyUp(engine::KEY_PAUSE);
    if (start || Input::GetKeyUp(engine::KEY_ESCAPE))
        Back(start, panel, boardInView);
}

}  // namespace hexaflip
