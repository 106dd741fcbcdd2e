/*
 * Joins the rules of a game to the cells on the screen. The rules object decides what happens and
 * returns events; Present plays them in order as animations, sounds, score updates, computer turns
 * and the final result. StartBoard replaces the whole game, and Click turns a press into a
 * selection, an edit or a move. The rules' grid is the authority, and the cell controllers mirror
 * it at the same coordinates.
 */
#include "play/BoardManager.h"

#include <stdexcept>
#include <string>

#include "audio/SoundManager.h"
#include "board/BoardGeometry.h"
#include "levels/LevelText.h"
#include "levels/RandomBoard.h"
#include "play/BoardHost.h"
#include "play/CellController.h"
#include "progress/GameState.h"
#include "progress/OleDate.h"
#include "session/GameManager.h"

namespace hexaflip {

BoardHost* BoardManager::Host() {
    return BoardHost::Current();
}

void BoardManager::PlaySound(Sound sound) {
    // A board without a sound manager plays on in silence.
    if (SoundManager::instance)
        SoundManager::instance->Playsound(sound);
}

void BoardManager::ChangeMusic(Music music) {
    if (SoundManager::instance)
        SoundManager::instance->ChangeMusic(music);
}

CellGrid BoardManager::CellTypes() const {
    return rules ? rules->Grid() : CellGrid();
}

// Gives null outside the board, so callers may probe neighbours of an edge cell without checking
// the range first.
CellController* BoardManager::CellAt(int x, int y) const {
    return cellGrid.Contains(x, y) ? cellGrid.At(x, y) : nullptr;
}

// Unlike CellAt this does not check the range: x and y must lie on the built board.
engine::Vector2 BoardManager::BoardPosition(int x, int y) const {
    const engine::Vector3 position = cellGrid.At(x, y)->transform->localPosition;
    return {position.x, position.y};
}

bool BoardManager::OnePlayerGame() const {
    return !TwoPlayers();
}

CellGrid BoardManager::BoardReader(int level) {
    // Stands in when there is no game manager, so the lookup then works on an empty list; static,
    // because the pointer below refers to it.
    static const std::vector<std::string> noLevels;
    const std::vector<std::string>* levels = &noLevels;
    if (GameManager::instance)
        levels = &GameManager::instance->Levels;
    return ReadBoard(LevelTextByNumber(*levels, level));
}

CellGrid BoardManager::ReadBoard(const std::string& levelText) {
    // The current board size goes in as an argument, and the size of the grid that was read
    // replaces it.
    LevelText text = ReadLevelText(levelText, boardSizeX, boardSizeY);
    boardSizeX = text.grid.SizeX();
    boardSizeY = text.grid.SizeY();
    isBossLevel = text.isBoss;
    // A level that names no strength for the computer keeps the one already set.
    if (text.aiLevel)
        aiLevel = *text.aiLevel;
    return std::move(text.grid);
}

CellGrid BoardManager::CreateRandomBoard(int seed) {
    // The qualified name calls the free function; unqualified, it would find this method and
    // recurse.
    CellGrid grid = ::hexaflip::CreateRandomBoard(seed);
    boardSizeX = grid.SizeX();
    boardSizeY = grid.SizeY();
    return grid;
}

void BoardManager::ClearAllCells() {
    if (!Board) {
        // Without a board object the cells are roots of their own.
        for (int x = 0; x < cellGrid.SizeX(); ++x) {
            for (int y = 0; y < cellGrid.SizeY(); ++y)
                engine::Destroy(cellGrid.At(x, y)->gameObject);
        }
        return;
    }
    // The children are collected first: destroying one changes the list.
    const std::vector<engine::Transform*> children = Board->children();
    for (engine::Transform* child : children)
        engine::Destroy(child->gameObject);
}

bool BoardManager::CreateBoard(GameType gameType, int level, bool twoPlayers) {
    return StartBoard(
        [&] { return gameType == GameType::Random ? CreateRandomBoard(0) : BoardReader(level); },
        twoPlayers);
}

bool BoardManager::CreateBoardFromText(const std::string& levelText) {
    return StartBoard([&] { return ReadBoard(levelText); }, false);
}

bool BoardManager::StartBoard(const std::function<CellGrid()>& readGrid, bool twoPlayers) {
    // The grid is read first: a level that cannot be read leaves the old board in play.
    const bool wasBoss = isBossLevel;
    // Cleared before reading, since only ReadBoard sets it: a random board after a boss level
    // would otherwise count as a boss level too.
    isBossLevel = false;
    const GameState* state = GameManager::SavedRecord();
    std::optional<GameRules> newRules;
    try {
        // The grid must be read before the setup is put together, because reading it is what sets
        // isBossLevel for the setup.
        CellGrid types = readGrid();
        newRules.emplace(std::move(types),
                         GameSetup{twoPlayers, state ? state->CurrentLevel : 0, isBossLevel});
    } catch (const LevelTextError&) {
        isBossLevel = wasBoss;
        return false;
    } catch (const std::invalid_argument&) {
        isBossLevel = wasBoss;
        return false;
    }

    // Nothing of the old game may reach the new one: a pending computer move, score update or
    // winner sequence.
    StopAllSequences();
    // The old cells are found through cellGrid or the board's children, so they go before
    // BuildCells replaces the grid. The selection and the last move refer to them and are emptied
    // as well.
    ClearAllCells();
    selectedCell = nullptr;
    lastMove.clear();
    endGame = false;
    // The old rules stay in place until here, past both failing returns.
    rules = std::move(newRules);

    BoardHost* host = Host();
    ChangeMusic(isBossLevel ? Music::Boss : Music::Enemy);
    if (host) {
        host->ShowBossLevel(isBossLevel);
        host->UpdateCamera(boardSizeX, boardSizeY);
    }

    BuildCells(rules->Grid());
    // The opening events take the same path as a move's, but with no pause before the first counts
    // appear.
    Present(rules->OpeningEvents(), 0);
    return true;
}

// Makes a controller for every position, blockers included, so code that walks cellGrid can use
// each entry without a null check.
void BoardManager::BuildCells(const CellGrid& types) {
    cellGrid = CellControllerGrid(boardSizeX, boardSizeY);
    for (int x = 0; x < boardSizeX; ++x) {
        for (int y = 0; y < boardSizeY; ++y) {
            engine::GameObject* tile = nullptr;
            if (TileTemplate) {
                tile = engine::Instantiate(TileTemplate, Board);
            } else {
                tile = engine::GameObject::Create("", Board);
                tile->AddComponent<CellController>();
            }
            tile->name = "Tile_" + std::to_string(x) + "x" + std::to_string(y);
            tile->transform->localScale = engine::Vector3::One();
            tile->transform->localPosition = {CELL_SPACING_X * x, CELL_SPACING_Y * y, CELL_Z};
            auto* cell = tile->GetComponent<CellController>();
            // A template need not carry a controller; one is added when it has none.
            if (!cell)
                cell = tile->AddComponent<CellController>();
            cell->InitCell(x, y, types.At(x, y));
            cell->Parent = Board ? Board->gameObject : nullptr;
            cellGrid.Set(x, y, cell);
            // Blockers exist but are switched off, which hides them while their place in the grid
            // stays filled.
            tile->SetActive(cell->CellType != CellType::Blocker);
        }
    }
}

// Tells the caller whether there was a selection to drop.
bool BoardManager::DropSelection() {
    if (selectedCell == nullptr)
        return false;
    ResetCells();
    selectedCell = nullptr;
    return true;
}

// Handles a press in a fixed order: editing first, then whose turn it is, then selecting a piece,
// and last moving the selected one. A press that fits none of these changes nothing.
void BoardManager::Click(int x, int y, CellType cellType) {
    BoardHost* game = Host();
    CellController* pressed = CellAt(x, y);
    if (!game || !pressed || !rules || !game->TakesBoardPresses())
        return;

    if (EditMode) {
        if (rules->CycleCell(x, y)) {
            // The rules have changed their grid; the controller's copy of the type is brought in
            // line before it redraws.
            pressed->CellType = rules->Grid().At(x, y);
            pressed->UpdateCell();
            pressed->ResetCell();
        }
        return;
    }

    // The automatic fill plays out alone: a press of the filling side would start a second
    // computer turn beside it.
    if (rules->InFill())
        return;

    const PlayerTurn turn = rules->Turn();
    // In a one-player game the caller's side is checked against the turn. With two players at one
    // board the turn itself names the side, so either may press any cell.
    CellType side = cellType;
    if (TwoPlayers()) {
        if (turn == PlayerTurn::Player1Turn)
            side = CellType::Player1;
        else if (turn == PlayerTurn::Player2Turn)
            side = CellType::Player2;
    }
    const bool sidesTurn = (side == CellType::Player1 && turn == PlayerTurn::Player1Turn) ||
                           (side == CellType::Player2 && turn == PlayerTurn::Player2Turn);
    if (!sidesTurn)
        return;

    if (pressed->CellType == side) {
        // Pressing the selected piece again lets it go; pressing another of the same side moves
        // the selection there.
        if (pressed == selectedCell) {
            ResetCells();
            selectedCell = nullptr;
        } else {
            selectedCell = pressed;
            // Wipes the marks of the previous selection, which would otherwise remain beside the
            // new ones.
            ResetCells();
            SelectTiles(x, y);
            PlaySound(Sound::Select);
        }
        return;
    }

    if (!selectedCell || pressed->CellType != CellType::Empty)
        return;
    const int sourceX = selectedCell->X();
    const int sourceY = selectedCell->Y();
    // Takes the distance, not the place: from (4, 4) a press on (5, 3) is tested as (1, -1).
    if (!InReachBox(x - sourceX, y - sourceY))
        return;

    if (GameState* state = GameManager::SavedRecord(); state && game->RecordsResults()) {
        // Written before the move is presented, because presenting it may already end the game and
        // record the result. A two-player move sets the flag to false.
        state->GameStarted = OnePlayerGame();
        state->GameStartedTime = OleDate::Now();
    }
    // Every accepted destination counts as a human move, even one that the rules then ignore.
    Present(rules->ApplyMove(sourceX, sourceY, x, y, side, true), SCORE_PAUSE_SECONDS, true);
}

void BoardManager::ResetCells() {
    for (int x = 0; x < cellGrid.SizeX(); ++x) {
        for (int y = 0; y < cellGrid.SizeY(); ++y)
            cellGrid.At(x, y)->ResetCell();
    }
}

// Marks the piece itself and the cells it can reach, clones and jumps differently. Expects
// ResetCells to have run, as it only switches marks on.
void BoardManager::SelectTiles(int x, int y) {
    if (CellController* cell = CellAt(x, y))
        cell->SelectedAreaEnabled(true);
    for (const Offset& offset : CLONE_OFFSETS)
        SelectMoveArea(x + offset.dx, y + offset.dy, true);
    for (const Offset& offset : JUMP_OFFSETS)
        SelectMoveArea(x + offset.dx, y + offset.dy, false);
}

void BoardManager::SelectMoveArea(int x, int y, bool clone) {
    CellController* cell = CellAt(x, y);
    // Offsets that fall off the board or on an occupied or blocked cell are skipped.
    if (!cell || cell->CellType != CellType::Empty)
        return;
    if (clone)
        cell->CloneAreaEnabled(true);
    else
        cell->JumpAreaEnabled(true);
}

// Judges the offset alone; whether the destination exists or is empty is not looked at.
bool BoardManager::CanJumpHere(int sourceX, int sourceY, int destX, int destY) const {
    return IsJumpOffset(destX - sourceX, destY - sourceY);
}

bool BoardManager::CanCloneHere(int sourceX, int sourceY, int destX, int destY) const {
    return IsCloneOffset(destX - sourceX, destY - sourceY);
}

// Leaves byHuman at its default, so the move is marked as the last one even in a one-player game.
void BoardManager::MakeMove(int sourceX, int sourceY, int destX, int destY, CellType player) {
    if (rules)
        Present(rules->ApplyMove(sourceX, sourceY, destX, destY, player), SCORE_PAUSE_SECONDS);
}

// Plays the events in the order the rules gave them. Moves and captures are shown at once, while
// scores, the winner and computer turns run as sequences that are started here and not waited for.
// The host is looked up for each event and may be absent.
void BoardManager::Present(const std::vector<RuleEvent>& events, float scorePause, bool byHuman) {
    for (const RuleEvent& event : events) {
        if (const auto* moved = std::get_if<Moved>(&event)) {
            ShowMove(*moved, byHuman);
            if (BoardHost* host = Host())
                host->MoveMade();
        } else if (const auto* captured = std::get_if<Captured>(&event)) {
            ShowCaptures(*captured);
        } else if (const auto* counted = std::get_if<Counted>(&event)) {
            if (BoardHost* host = Host()) {
                StartSequence(host->UpdateScore(counted->Counts.Player1, counted->Counts.Player2,
                                                scorePause));
            }
        } else if (const auto* over = std::get_if<GameOver>(&event)) {
            // The winner sequence starts before the score is stored: a store that fails cannot
            // keep the result from the player.
            StartSequence(ShowWinner(over->Result));
            RecordResult(over->Result);
        } else if (const auto* passed = std::get_if<TurnPassed>(&event)) {
            // With a host present, the computer answers when the turn passes to Player2 in a
            // one-player game, or on every pass under TestAutoPlay.
            const bool computerMoves =
                Host() &&
                ((OnePlayerGame() && passed->Turn == PlayerTurn::Player2Turn) || TestAutoPlay);
            if (computerMoves)
                StartSequence(AiProcess(COMPUTER_PAUSE_SECONDS, passed->Mover, false));
        } else if (const auto* fill = std::get_if<FillMove>(&event)) {
            // The fill runs through the same process as a computer turn, with its own pause and
            // the last argument telling the two apart.
            StartSequence(AiProcess(FILL_PAUSE_SECONDS, fill->Mover, true));
        }
    }
}

bool BoardManager::ReducedMotion() {
    const GameState* state = GameManager::SavedRecord();
    // Without a saved record the full animations play.
    return state && state->ReducedMotion;
}

void BoardManager::ShowMove(const Moved& moved, bool byHuman) {
    CellController* source = CellAt(moved.Source.X, moved.Source.Y);
    CellController* destination = CellAt(moved.Destination.X, moved.Destination.Y);
    const engine::Vector2 sourcePosition = BoardPosition(moved.Source.X, moved.Source.Y);
    const bool jump = moved.Kind == MoveKind::Jump;
    using Arrival = CellController::Arrival;
    // Reduced motion comes first: it gives both kinds of move the same burst, where otherwise a
    // jump leaps and a clone grows.
    const Arrival arrival = ReducedMotion() ? Arrival::Burst : jump ? Arrival::Leap : Arrival::Grow;
    if (jump) {
        PlaySound(Sound::Jump);
        // Only a jump empties its source; a clone leaves the piece standing there.
        source->Jump(false, moved.Player, sourcePosition, arrival);
    } else {
        PlaySound(Sound::Move);
    }
    destination->Jump(true, moved.Player, sourcePosition, arrival);
    // The marks showed where the moved piece could go, and those places have changed, so the next
    // move starts with a fresh selection.
    ResetCells();
    selectedCell = nullptr;
    MarkLastMove(moved, byHuman);
}

void BoardManager::MarkLastMove(const Moved& moved, bool byHuman) {
    for (const CellPosition& cell : lastMove) {
        // The former marks go out before anything else, so a human move against the computer
        // clears the computer's marks and leaves none of its own.
        if (CellController* marked = CellAt(cell.X, cell.Y))
            marked->LastMoveEnabled(CellType::Empty);
    }
    lastMove.clear();
    // Against the computer the player knows their own move; the computer's stays lit until then.
    // Two players each need to see what the other did.
    if (byHuman && OnePlayerGame())
        return;
    lastMove = {moved.Source, moved.Destination};
    for (const CellPosition& cell : lastMove)
        CellAt(cell.X, cell.Y)->LastMoveEnabled(moved.Player);
}

void BoardManager::ShowCaptures(const Captured& captured) {
    // Each captured cell gets the same starting point, the destination of the move, so the
    // captures can spread from the piece that caused them.
    const engine::Vector3 destinationPosition =
        CellAt(captured.Destination.X, captured.Destination.Y)->transform->localPosition;
    for (const CellPosition& position : captured.Cells) {
        CellController* cell = cellGrid.At(position.X, position.Y);
        cell->SwitchPlayer(captured.Player, destinationPosition, cell->transform->localPosition);
    }
}

void BoardManager::RecordResult(const GameResult& result) {
    // A board without a host still records its result; a host can decline. The setup was fixed
    // when the board started, so the result counts for the level played then.
    if (!Host() || Host()->RecordsResults())
        GameManager::RecordResult(result, rules->Setup());
}

void BoardManager::ChangeTurn(CellType cellType) {
    if (rules)
        Present(rules->ChangeTurn(cellType), SCORE_PAUSE_SECONDS);
}

bool BoardManager::PlayerCanMakeMove(CellType player) const {
    return rules && rules->PlayerCanMakeMove(player);
}

// Returns whether the game is over, false when no board was started. The events are presented
// before it returns, but the winner's sequence may still be waiting.
bool BoardManager::CountScoreAndCheckGameOver(float pause) {
    if (!rules)
        return false;
    Present(rules->CountScoreAndCheckGameOver(), pause);
    return rules->IsGameOver();
}

// Takes the result by value: the sequence outlives the event list it came from, and a reference
// would dangle after the pause.
engine::Sequence BoardManager::ShowWinner(GameResult result) {
    if (BoardHost* host = Host()) {
        host->PlayBossAnimation();
        host->Celebrate(result.Winner);
    }
    co_await engine::Seconds{WINNER_PAUSE_SECONDS};
    // Looked up again, since the host may have gone or changed during the pause.
    if (BoardHost* host = Host())
        host->ShowWinner(result);
    switch (result.Winner) {
        case WinType::Draw:
            PlaySound(Sound::Draw);
            break;
        case WinType::Player1:
            PlaySound(Sound::Win);
            break;
        case WinType::Player2:
            PlaySound(Sound::Lose);
            break;
    }
}

}  // namespace hexaflip
