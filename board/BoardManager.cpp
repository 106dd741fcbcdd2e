/*
 * Runs the rules of play on the board: builds the cells from a level's text or a random grid,
 * turns presses into moves, captures, hands the turn over and ends the game. A press goes from
 * Click to MakeMove and then ChangeTurn, which counts the board and either stops, passes the turn
 * or starts a computer sequence. cellGrid and the cells' CellType are the state these steps share,
 * so CreateBoard has to build the grid before a press or a move can do anything. CurrentTurn lives
 * in GamePlayManager, and much of the code copes with that manager being absent.
 */
#include "board/BoardManager.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "board/BoardGeometry.h"
#include "board/CellController.h"
#include "levels/LevelText.h"
#include "levels/RandomBoard.h"
#include "progress/GameManager.h"
#include "progress/GameState.h"
#include "progress/OleDate.h"
#include "screens/GamePlayManager.h"
#include "services/GameServiceReports.h"
#include "services/PlayServiceId.h"

namespace hexaflip {

namespace {
// Repeated presses in edit mode cycle Empty, Blocker, Player1, Player2 and back to Empty; the
// default case closes the circle.
CellType NextEditType(CellType type) {
    switch (type) {
        case CellType::Empty:
            return CellType::Blocker;
        case CellType::Blocker:
            return CellType::Player1;
        case CellType::Player1:
            return CellType::Player2;
        default:
            return CellType::Empty;
    }
}

void Unlock(std::string_view achievement) {
    GameServiceReports::Current().UnlockAchievement(achievement);
}
}  // namespace

void BoardManager::PlaySound(const char* name) {
    if (SoundManager::instance)
        SoundManager::instance->Playsound(name);
}

void BoardManager::ChangeMusic(const char* name) {
    if (SoundManager::instance)
        SoundManager::instance->ChangeMusic(name);
}

// A copy of the types alone: changing the returned grid leaves the cells on the board as they are.
CellGrid BoardManager::CellTypes() const {
    CellGrid types(cellGrid.SizeX(), cellGrid.SizeY());
    for (int x = 0; x < cellGrid.SizeX(); ++x) {
        for (int y = 0; y < cellGrid.SizeY(); ++y)
            types.Set(x, y, cellGrid.At(x, y)->CellType);
    }
    return types;
}

// Gives null off the board, so callers can walk neighbour offsets over the edges without checking
// bounds first.
CellController* BoardManager::CellAt(int x, int y) const {
    return cellGrid.Contains(x, y) ? cellGrid.At(x, y) : nullptr;
}

// Does no bounds check of its own; MakeMove calls it only after CellAt has found the source.
engine::Vector2 BoardManager::BoardPosition(int x, int y) const {
    const engine::Vector3 position = cellGrid.At(x, y)->transform->localPosition;
    return {position.x, position.y};
}

// With no GamePlayManager the game counts as one-player, so scores and achievements still apply.
bool BoardManager::OnePlayerGame() const {
    return !(GamePlayManager::instance && GamePlayManager::instance->TwoPlayers);
}

CellGrid BoardManager::BoardReader(int level) {
    // Stands in for the level list when there is no GameManager, so that levels is never null.
    static const std::vector<std::string> noLevels;
    const std::vector<std::string>* levels = &noLevels;
    if (GameManager::instance)
        levels = &GameManager::instance->Levels;
    // This line comes before any member is assigned: if it throws, the board sizes and aiLevel
    // still describe the board in play, as CreateBoard relies on.
    LevelText text = ReadLevelText(LevelTextByNumber(*levels, level), boardSizeX, boardSizeY);
    boardSizeX = text.grid.SizeX();
    boardSizeY = text.grid.SizeY();
    isBossLevel = text.isBoss;
    // A level that names no aiLevel keeps the value already set.
    if (text.aiLevel)
        aiLevel = *text.aiLevel;
    // The grid is a member of a local, which a plain return would copy; the move hands it over
    // instead.
    return std::move(text.grid);
}

CellGrid BoardManager::CreateRandomBoard(int seed) {
    // The full qualification picks the free function; the bare name would find this method and
    // call itself.
    CellGrid grid = ::hexaflip::CreateRandomBoard(seed);
    // BuildCells sizes cellGrid from these two members, so they must match the grid returned.
    boardSizeX = grid.SizeX();
    boardSizeY = grid.SizeY();
    return grid;
}

// Leaves cellGrid itself untouched; in CreateBoard, BuildCells puts a new grid in its place soon
// after.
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

bool BoardManager::CreateBoard(GameType gameType, int level) {
    // The grid is read first: a level that cannot be read leaves the old board in play.
    const bool wasBoss = isBossLevel;
    // Only BoardReader sets this flag, so it is cleared first, or a random board opened after a
    // boss level would count as one.
    isBossLevel = false;
    CellGrid types;
    try {
        types = gameType == GameType::Random ? CreateRandomBoard(0) : BoardReader(level);
    } catch (const LevelTextError&) {
        // BoardReader threw before storing its own value, so the flag cleared above is put back
        // for the board still in play.
        isBossLevel = wasBoss;
        return false;
    }

    // Nothing of the old game may reach the new one: a pending computer move, score update or
    // winner sequence.
    StopAllSequences();
    ClearAllCells();
    selectedCell = nullptr;
    numberOfMoves = 0;
    humanNumberOfMoves = 0;
    endGame = false;
    fillRunning = false;

    GamePlayManager* game = GamePlayManager::instance;
    ChangeMusic(isBossLevel ? "Boss" : "Enemy");
    if (game && game->BossLevelObject)
        game->BossLevelObject->SetActive(isBossLevel);
    if (game)
        game->UpdateCamera(boardSizeX, boardSizeY);

    BuildCells(types);
    // Puts up the opening score with no pause. The result is not needed: a board on which neither
    // side can move has had its ending started by the call itself.
    CountScoreAndCheckGameOver(0);
    return true;
}

void BoardManager::BuildCells(const CellGrid& types) {
    // Blockers get a cell too, so no coordinate inside the grid is left null and the loops over it
    // can use At without a check.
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
            // Moves read this position back, through BoardPosition and directly, as the start and
            // end points they pass to Jump and SwitchPlayer.
            tile->transform->localPosition = {CELL_SPACING_X * x, CELL_SPACING_Y * y, CELL_Z};
            auto* cell = tile->GetComponent<CellController>();
            // Covers a template that carries no CellController.
            if (!cell)
                cell = tile->AddComponent<CellController>();
            cell->InitCell(x, y, types.At(x, y));
            cell->Parent = Board ? Board->gameObject : nullptr;
            cellGrid.Set(x, y, cell);
            // A blocker's tile is hidden but stays in the grid, where the move and score code
            // still reads its type.
            tile->SetActive(cell->CellType != CellType::Blocker);
        }
    }
}

void BoardManager::Click(int x, int y, CellType cellType) {
    GamePlayManager* game = GamePlayManager::instance;
    CellController* pressed = CellAt(x, y);
    if (!game || !pressed || game->DisableBoardClicks)
        return;

    // Comes before the turn checks, so cells can be edited whoever's turn it is, even after the
    // game is over.
    if (game->EditMode) {
        pressed->CellType = NextEditType(pressed->CellType);
        pressed->UpdateCell();
        pressed->ResetCell();
        return;
    }

    // The automatic fill plays out alone: a press of the filling side would start a second
    // computer turn beside it.
    if (fillRunning)
        return;

    // In a one-player game the caller's cellType decides the side; with two players the current
    // turn overrides it, so both can press the same board.
    CellType side = cellType;
    if (game->TwoPlayers) {
        if (game->CurrentTurn == PlayerTurn::Player1Turn)
            side = CellType::Player1;
        else if (game->CurrentTurn == PlayerTurn::Player2Turn)
            side = CellType::Player2;
    }
    // At GameOver neither half holds, so presses on a finished board do nothing.
    const bool sidesTurn =
        (side == CellType::Player1 && game->CurrentTurn == PlayerTurn::Player1Turn) ||
        (side == CellType::Player2 && game->CurrentTurn == PlayerTurn::Player2Turn);
    if (!sidesTurn)
        return;

    // Pressing an own piece selects it, and pressing it again drops the selection. ResetCells runs
    // before SelectTiles because it would otherwise wipe the new highlights.
    if (pressed->CellType == side) {
        if (pressed == selectedCell) {
            ResetCells();
            selectedCell = nullptr;
        } else {
            selectedCell = pressed;
            ResetCells();
            SelectTiles(x, y);
            PlaySound("Select");
        }
        return;
    }

    if (!selectedCell || pressed->CellType != CellType::Empty)
        return;
    const int sourceX = selectedCell->X();
    const int sourceY = selectedCell->Y();
    // A coarse test only. A destination inside the box that is neither a clone nor a jump gets
    // past it, and MakeMove then returns early, leaving the piece selected.
    if (!InReachBox(x - sourceX, y - sourceY))
        return;

    if (GameState* state = GameManager::SavedRecord()) {
        state->GameStarted = OnePlayerGame();
        state->GameStartedTime = OleDate::Now();
    }
    // Counted before the move, so that the end of the game sees the move that ended it. Every
    // accepted destination counts, even one that MakeMove then ignores.
    ++humanNumberOfMoves;
    MakeMove(sourceX, sourceY, x, y, side);
}

void BoardManager::ResetCells() {
    for (int x = 0; x < cellGrid.SizeX(); ++x) {
        for (int y = 0; y < cellGrid.SizeY(); ++y)
            cellGrid.At(x, y)->ResetCell();
    }
}

// Marks the piece, then the empty cells it could clone or jump to; SelectMoveArea skips offsets
// that fall off the board or on an occupied cell.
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
    if (!cell || cell->CellType != CellType::Empty)
        return;
    if (clone)
        cell->CloneAreaEnabled(true);
    else
        cell->JumpAreaEnabled(true);
}

bool BoardManager::CanJumpHere(int sourceX, int sourceY, int destX, int destY) const {
    return IsJumpOffset(destX - sourceX, destY - sourceY);
}

bool BoardManager::CanCloneHere(int sourceX, int sourceY, int destX, int destY) const {
    return IsCloneOffset(destX - sourceX, destY - sourceY);
}

// Checks that both cells exist and that the offset is a jump or a clone, but not that the source
// holds the player's piece or that the destination is empty: the caller must see to that, as Click
// does.
void BoardManager::MakeMove(int sourceX, int sourceY, int destX, int destY, CellType player) {
    CellController* source = CellAt(sourceX, sourceY);
    CellController* destination = CellAt(destX, destY);
    if (!source || !destination)
        return;
    const engine::Vector2 sourcePosition = BoardPosition(sourceX, sourceY);
    if (CanJumpHere(sourceX, sourceY, destX, destY)) {
        PlaySound("Jump");
        // A jump acts on both cells, false for the one left and true for the one reached. A clone
        // below acts on the destination alone, so the source keeps its piece.
        source->Jump(false, player, sourcePosition);
        destination->Jump(true, player, sourcePosition);
    } else if (CanCloneHere(sourceX, sourceY, destX, destY)) {
        PlaySound("Move");
        destination->Jump(true, player, sourcePosition);
    } else {
        return;
    }
    ResetCells();
    selectedCell = nullptr;

    const CellType opponent = General::GetOpponent(player);
    const engine::Vector3 destinationPosition = destination->transform->localPosition;
    // Clamped to the board, so At is never asked for a cell outside: a destination at (0, 0) scans
    // only 0 to 2 each way. Captures don't chain, as only cells around the destination are looked
    // at.
    for (int y = std::max(destY - 2, 0); y <= std::min(destY + 2, boardSizeY - 1); ++y) {
        for (int x = std::max(destX - 2, 0); x <= std::min(destX + 2, boardSizeX - 1); ++x) {
            CellController* cell = cellGrid.At(x, y);
            if (cell->CellType == opponent && IsCloneOffset(x - destX, y - destY))
                cell->SwitchPlayer(player, destinationPosition, cell->transform->localPosition);
        }
    }
    // Must come last: the count made there reads the cell types as the move and its captures have
    // left them.
    ChangeTurn(player);
}

void BoardManager::ChangeTurn(CellType cellType) {
    // Counts the moves of both sides, unlike humanNumberOfMoves, which only Click raises.
    ++numberOfMoves;
    // When the game has ended, returning here keeps a further computer turn from starting.
    if (CountScoreAndCheckGameOver(SCORE_PAUSE_SECONDS))
        return;
    GamePlayManager* game = GamePlayManager::instance;
    const CellType other = General::GetOpponent(cellType);
    if (PlayerCanMakeMove(other)) {
        // Any fill is over once the other side can move again; endGame itself stays until the
        // next normal computer turn, so a later fill is not announced again before one.
        fillRunning = false;
        if (game) {
            game->CurrentTurn = game->CurrentTurn == PlayerTurn::Player1Turn
                                    ? PlayerTurn::Player2Turn
                                    : PlayerTurn::Player1Turn;
        }
        // TestAutoPlay lets the computer play both sides; otherwise it moves only as Player2 in a
        // one-player game.
        const bool computerMoves =
            game && ((OnePlayerGame() && game->CurrentTurn == PlayerTurn::Player2Turn) ||
                     game->TestAutoPlay);
        if (computerMoves)
            StartSequence(AiProcess(COMPUTER_PAUSE_SECONDS, other, false));
    } else {
        // The other side is stuck but the game isn't over, so the side that just moved must still
        // have a move. It plays on, and CurrentTurn stays with it.
        fillRunning = true;
        StartSequence(AiProcess(FILL_PAUSE_SECONDS, cellType, true));
    }
}

// Stops at the first empty cell within reach of one of the player's pieces, by the same box test
// as Click. A side with no pieces left gets false, so wiping out the opponent leads to a fill
// while empty cells can be reached.
bool BoardManager::PlayerCanMakeMove(CellType player) const {
    for (int x = 0; x < cellGrid.SizeX(); ++x) {
        for (int y = 0; y < cellGrid.SizeY(); ++y) {
            if (cellGrid.At(x, y)->CellType != player)
                continue;
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    const CellController* target = CellAt(x + dx, y + dy);
                    if (target && InReachBox(dx, dy) && target->CellType == CellType::Empty)
                        return true;
                }
            }
        }
    }
    return false;
}

// Returns true once the game is over, having by then saved the score, set the turn to GameOver and
// started the winner sequence. The pause is passed on to the score update.
bool BoardManager::CountScoreAndCheckGameOver(float pause) {
    int cells = 0;
    int p1 = 0;
    int p2 = 0;
    for (int x = 0; x < cellGrid.SizeX(); ++x) {
        for (int y = 0; y < cellGrid.SizeY(); ++y) {
            const CellType type = cellGrid.At(x, y)->CellType;
            // Blockers are left out, so p1 + p2 equals cells exactly when no empty cell remains.
            cells += type != CellType::Blocker ? 1 : 0;
            p1 += type == CellType::Player1 ? 1 : 0;
            p2 += type == CellType::Player2 ? 1 : 0;
        }
    }
    GamePlayManager* game = GamePlayManager::instance;
    if (game)
        StartSequence(game->UpdateScore(p1, p2, pause));

    // The game goes on while an empty cell remains that some side can still reach; empty cells
    // out of every piece's reach would otherwise leave it with no side to move.
    if (p1 + p2 != cells &&
        (PlayerCanMakeMove(CellType::Player1) || PlayerCanMakeMove(CellType::Player2)))
        return false;

    const bool onePlayer = OnePlayerGame();
    GameState* state = GameManager::SavedRecord();
    const int level = state ? state->CurrentLevel : 0;
    if (onePlayer && state) {
        // Holds only when Player1 owns all the playable cells. With 100 of them, owning 100 saves
        // a flat 100, or 200 on a boss level, while a 60 to 40 result saves 60.
        if (p1 == cells) {
            state->SaveScore(level, isBossLevel ? 200 : 100);
            if (level > 1)
                Unlock(PlayServiceId::achievement_dominate);
        } else {
            state->SaveScore(level, p1);
        }
    }
    // Set before the winner's pause, so that Click already refuses moves while it runs.
    if (game)
        game->CurrentTurn = PlayerTurn::GameOver;

    WinType result = WinType::Draw;
    if (p1 > p2)
        result = WinType::Player1;
    else if (p2 > p1)
        result = WinType::Player2;
    if (onePlayer) {
        if (result == WinType::Draw) {
            Unlock(PlayServiceId::achievement_its_a_draw);
        } else if (result == WinType::Player1) {
            // A 51 to 50 win unlocks this one, and a 50 to 51 loss the one for almost. The speedy
            // check below is separate, so one win can unlock both.
            if (p1 - p2 == 1)
                Unlock(PlayServiceId::achievement_no_more_no_less);
            // Click counts a move before making it, so a win on the tenth accepted press still
            // qualifies.
            if (humanNumberOfMoves <= 10 && level > 1)
                Unlock(PlayServiceId::achievement_speedy);
        } else if (p2 - p1 == 1) {
            Unlock(PlayServiceId::achievement_almost);
        }
    }
    StartSequence(ShowWinner(result));
    return true;
}

// Runs as a sequence, so CreateBoard's StopAllSequences drops it if a new board opens during the
// pause.
engine::Sequence BoardManager::ShowWinner(WinType winner) {
    GamePlayManager* game = GamePlayManager::instance;
    if (game && game->BossAnim)
        game->BossAnim->Play(0);
    co_await engine::Seconds{WINNER_PAUSE_SECONDS};
    // The instance is looked up again instead of using the pointer from before the wait, as the
    // manager may have gone in the meantime.
    if (GamePlayManager::instance)
        GamePlayManager::instance->ShowWinner(winner);
    switch (winner) {
        case WinType::Draw:
            PlaySound("Draw");
            break;
        case WinType::Player1:
            PlaySound("Win");
            break;
        case WinType::Player2:
            PlaySound("Lose");
            break;
    }
}

}  // namespace hexaflip
