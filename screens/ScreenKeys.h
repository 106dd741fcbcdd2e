#pragma once

// The keyboard (and a game controller, which the platform turns into the same keys) on the game
// screen, as desktop players expect:
// - Tab and Shift+Tab move a visible focus ring over the buttons of the topmost panel, the
//   arrow keys move it to the nearest button that way, Return and Space press it. Until a key
//   asks for the ring, Return presses the topmost dialog's main control.
// - On the board in play, the arrow keys move the board's cursor and Return or Space press the
//   cell under it; Tab goes over to the buttons, an arrow comes back.
// - Escape closes the topmost dialog (its Back control); over a game in play it first drops a
//   selected piece, then pauses; on the start screen it does nothing. A controller's Start
//   pauses, and in the pause dialog resumes.
// - Left and Right turn the pages of the level select where no button lies that way.
// - F1 opens the help; F11 switches between window and full screen.
// A pointer press hides the ring and the cursor. The screen saver may run except while a game
// is played on the board.

#include "engine/Component.h"
#include "engine/ui/Focus.h"

namespace engine {
class Transform;
}

namespace hexaflip {

namespace kit {
class DialogControls;
}

class BoardCursor;

class ScreenKeys : public engine::Component {
  public:
    // The panels are its children, in drawing order. Panels with keys on a canvas drawn over it
    // come first.
    engine::Transform* Canvas = nullptr;
    // The board's cursor; none on a screen without a board.
    BoardCursor* Cursor = nullptr;
    // False where Space is typed into a field (the editor's title) rather than pressing.
    bool SpacePresses = true;

    void Update() override;

    // The keys of the topmost shown panel, or null while the board is in view.
    kit::DialogControls* Topmost() const;

  private:
    // The ring on a panel that has just come up: its main control, else its first button.
    void FocusFirst(const kit::DialogControls* panel);
    void Arrow(engine::ui::FocusDirection direction, bool boardInView);
    void Confirm(bool space, kit::DialogControls* panel, bool boardInView);
    void Back(bool start, kit::DialogControls* panel, bool boardInView);

    const void* lastPanel = nullptr;  // compared only: the panel may be gone
    bool lastPanelKnown = false;
    long pointerPresses = 0;
    bool screenSaverAllowed = true;
    bool screenSaverSet = false;
};

}  // namespace hexaflip
