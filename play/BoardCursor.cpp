/*
 * Keeps a keyboard cursor on a board that may be replaced between two frames. Show, Move, Press
 * and LateUpdate reach the cell through Follow, which keeps the remembered cell while it belongs
 * to the board in play and otherwise picks a starting cell. The other methods change only state;
 * LateUpdate alone switches the frame on the cells.
 */
#include "play/BoardCursor.h"

#include "engine/GameObject.h"
#include "engine/PointerRouter.h"
#include "play/BoardManager.h"
#include "play/CellController.h"

namespace hexaflip {

namespace {

// Compares addresses without reading through the expected one, which may belong to a board that is
// gone. A different cell at the same coordinates gives null.
CellController* LiveCell(const CellControllerGrid& cells, CursorCell at, const void* expected) {
    if (!cells.Contains(at.X, at.Y))
        return nullptr;
    CellController* cell = cells.At(at.X, at.Y);
    return cell == expected ? cell : nullptr;
}

// The cells the cursor may stand on: the playable ones, and in the editor the blockers too,
// which a press opens again.
CellGrid CursorCells(const BoardManager& board) {
    CellGrid cells = board.CellTypes();
    if (!board.EditMode)
        return cells;
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            // Only positions with an even sum are opened: a blocker at (1, 3) becomes empty, one
            // at (1, 2) stays closed.
            if ((x + y) % 2 == 0 && cells.At(x, y) == CellType::Blocker)
                cells.Set(x, y, CellType::Empty);
        }
    }
    return cells;
}

}  // namespace

void BoardCursor::Awake() {
    current = this;
}

void BoardCursor::OnDestroy() {
    if (current == this)
        current = nullptr;
}

CellController* BoardCursor::Follow() {
    const BoardManager* board = BoardManager::instance;
    if (board == nullptr || board->GetBoard().SizeX() == 0)
        return nullptr;
    const CellControllerGrid& cells = board->GetBoard();
    if (CellController* here = LiveCell(cells, cell, placedOn))
        return here;
    // Whatever the turn is, if not Player2's, the search starts for Player1.
    const CellType side =
        board->Turn() == PlayerTurn::Player2Turn ? CellType::Player2 : CellType::Player1;
    const std::optional<CursorCell> start = CursorStart(CursorCells(*board), side);
    if (!start)
        return nullptr;
    cell = *start;
    placedOn = cells.At(cell.X, cell.Y);
    return cells.At(cell.X, cell.Y);
}

bool BoardCursor::Show() {
    shown = Follow() != nullptr;
    return shown;
}

void BoardCursor::Move(CursorDirection direction) {
    if (!shown) {
        Show();
        return;
    }
    if (Follow() == nullptr)
        return;
    if (const auto next = CursorStep(CursorCells(*BoardManager::instance), cell, direction)) {
        cell = *next;
        placedOn = BoardManager::instance->GetBoard().At(cell.X, cell.Y);
    }
}

void BoardCursor::Press() {
    // Follow runs first, so after a change of board the press goes to a cell of the new one.
    if (CellController* under = shown ? Follow() : nullptr)
        engine::PointerRouter::DeliverPress(under->gameObject);
}

void BoardCursor::LateUpdate() {
    const BoardManager* board = BoardManager::instance;
    if (board == nullptr)
        return;
    // A new board took the old cells, and their pictures, with it.
    const CellControllerGrid& cells = board->GetBoard();
    CellController* wanted = shown ? Follow() : nullptr;
    if (wanted == lit)
        return;
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            // The lit cell may be gone with its board, so it is only compared, and the frame is
            // switched off through the grid's own pointer.
            if (cells.At(x, y) == lit)
                cells.At(x, y)->CursorAreaEnabled(false);
        }
    }
    if (wanted != nullptr)
        wanted->CursorAreaEnabled(true);
    lit = wanted;
}

}  // namespace hexaflip
