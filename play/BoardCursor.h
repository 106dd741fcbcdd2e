#pragma once

// The keyboard's cursor on the board: one cell, framed, that the arrow keys move (CursorStep)
// and Return or Space presses, exactly as a tap on it would. It shows only once a key has
// asked for it; a new board puts it back on the starting cell (CursorStart).

#include <optional>

#include "board/CursorStep.h"
#include "engine/Component.h"

namespace hexaflip {

class CellController;

class BoardCursor : public engine::Component {
  public:
    // The cursor of the loaded game scene, or none.
    static BoardCursor* Current() { return current; }

    bool Shown() const { return shown; }
    // The cell under the cursor, on the board in play.
    CursorCell Cell() const { return cell; }

    // False (and nothing shows) without a board to show it on.
    bool Show();
    void Hide() { shown = false; }
    // Shows the cursor; when it showed already, moves it that way.
    void Move(CursorDirection direction);
    // A press on the cell under the cursor, as a tap gives it.
    void Press();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    // The cell under the cursor, after a new board has replaced the one it was on.
    CellController* Follow();

    static inline BoardCursor* current = nullptr;
    bool shown = false;
    CursorCell cell;
    // Compared with the board's cells, never used unless found among them: the board they
    // belonged to may be gone.
    const CellController* placedOn = nullptr;
    const CellController* lit = nullptr;
};

}  // namespace hexaflip
