#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "board/CellGrid.h"
#include "board/GameRules.h"
#include "board/Vocabulary.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"

namespace hexaflip {

class BoardHost;
class CellController;

// The cells of the current board, indexed [x, y].
class CellControllerGrid {
  public:
    CellControllerGrid() = default;
    CellControllerGrid(int sizeX, int sizeY)
        : sizeX_(sizeX), sizeY_(sizeY), cells_(static_cast<size_t>(sizeX) * sizeY, nullptr) {}

    int SizeX() const { return sizeX_; }
    int SizeY() const { return sizeY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX_ && y < sizeY_; }
    CellController* At(int x, int y) const { return cells_[Index(x, y)]; }
    void Set(int x, int y, CellController* cell) { cells_[Index(x, y)] = cell; }

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * sizeY_ + y; }

    int sizeX_ = 0;
    int sizeY_ = 0;
    std::vector<CellController*> cells_;
};

// The board of the current game, as the player sees it. The rules live in GameRules; the board
// builds the cells, turns presses into selections and moves for the rules, and turns what the
// rules report into animations, sounds, the score labels and the winner sequence; a finished
// game is settled in the record once (GameManager::RecordResult). The computer's turns are the
// timed sequence AiProcess.
class BoardManager : public engine::Singleton<BoardManager> {
  public:
    static constexpr float CELL_Z = -0.005f;
    static constexpr float COMPUTER_PAUSE_SECONDS = 1.5f;
    // Each of the computer's two pauses, before it lights its move and before it makes it, when
    // the player asks for a fast computer.
    static constexpr float FAST_COMPUTER_SECONDS = 0.4f;
    static constexpr float FILL_PAUSE_SECONDS = 0.05f;
    static constexpr float FILL_ANNOUNCE_SECONDS = 2.0f;
    static constexpr float SCORE_PAUSE_SECONDS = 1.5f;
    static constexpr float WINNER_PAUSE_SECONDS = 2.5f;
    static constexpr float AUTO_PLAY_TIME_SCALE = 10.0f;
    static constexpr int INITIAL_AI_LEVEL = 10;

    // Set by the scene layout: the parent of every cell, and the cell template (its root carries
    // a CellController).
    engine::Transform* Board = nullptr;
    engine::Prefab TileTemplate;
    // Scene settings: the computer plays both sides; presses edit cells (the editor switches it).
    bool TestAutoPlay = false;
    bool EditMode = false;

    // Whose turn it is and whether two people play, as the rules of the current board hold
    // them: GameOver and one player before the first board.
    PlayerTurn Turn() const { return rules ? rules->Turn() : PlayerTurn::GameOver; }
    bool TwoPlayers() const { return rules && rules->Setup().TwoPlayers; }
    // The computer's difficulty for its next move: the level's, Normal through the fill.
    hexaflip::DifficultyLevel Difficulty() const { return difficulty; }

    const CellControllerGrid& GetBoard() const { return cellGrid; }
    // The live cell types, as the computer players and the export take them.
    CellGrid CellTypes() const;
    // The rules of the current board; none before the first board.
    const GameRules* Rules() const { return rules ? &*rules : nullptr; }

    // Builds a new board: a generated one for Random, the campaign level otherwise; for two
    // players on one device or for one against the computer. A level text that cannot be read
    // builds nothing and leaves the old game as it was: false then.
    bool CreateBoard(GameType gameType, int level, bool twoPlayers = false);
    // Builds a new board from a plain level text, as for a campaign level: the editor's boards.
    bool CreateBoardFromText(const std::string& levelText);
    // A press on cell (x, y) for side `cellType`.
    void Click(int x, int y, CellType cellType);
    // The selected piece is let go, as a second press on it does; false when none was selected.
    bool DropSelection();

    // The board's own flow; the rules are asked, the board shows their answer.
    void MakeMove(int sourceX, int sourceY, int destX, int destY, CellType player);
    void ChangeTurn(CellType cellType);
    bool PlayerCanMakeMove(CellType player) const;
    bool CountScoreAndCheckGameOver(float pause);
    bool CanJumpHere(int sourceX, int sourceY, int destX, int destY) const;
    bool CanCloneHere(int sourceX, int sourceY, int destX, int destY) const;
    void SelectTiles(int x, int y);
    void ResetCells();
    void SelectMoveArea(int x, int y, bool clone);

    // The level's grid; sets the size, the boss flag and the computer level. Throws
    // LevelTextError.
    CellGrid BoardReader(int level);
    // A generated grid; sets the size.
    CellGrid CreateRandomBoard(int seed);

    // The computer turn driver: one computer move, or one move of the automatic fill.
    engine::Sequence AiProcess(float pause, CellType player, bool noMoreMove);
    // Sets the difficulty for a computer level; true when the minimax player plays it.
    bool SetDifficulty(int computerLevel);

    int BoardSizeX() const { return boardSizeX; }
    int BoardSizeY() const { return boardSizeY; }
    int NumberOfMoves() const { return rules ? rules->NumberOfMoves() : 0; }
    int HumanNumberOfMoves() const { return rules ? rules->HumanNumberOfMoves() : 0; }
    bool IsBossLevel() const { return isBossLevel; }
    bool EndGame() const { return endGame; }
    int AiLevel() const { return aiLevel; }
    CellController* SelectedCell() const { return selectedCell; }
    // The cells lit as the last move (its source and destination), or none.
    const std::vector<CellPosition>& LastMove() const { return lastMove; }

  private:
    // Reads a level text's grid and attributes, as BoardReader does for a campaign level.
    CellGrid ReadBoard(const std::string& levelText);
    // The new board from `readGrid`; a grid that cannot be read leaves the old game as it was.
    bool StartBoard(const std::function<CellGrid()>& readGrid, bool twoPlayers);
    void ClearAllCells();
    engine::Sequence ShowWinner(GameResult result);
    CellController* CellAt(int x, int y) const;
    engine::Vector2 BoardPosition(int x, int y) const;
    void BuildCells(const CellGrid& types);
    bool OnePlayerGame() const;
    // Shows what the rules report, in order; `scorePause` is the delay of the score labels.
    // `byHuman`: the events follow a press on the board rather than a computer move.
    void Present(const std::vector<RuleEvent>& events, float scorePause, bool byHuman = false);
    void ShowMove(const Moved& moved, bool byHuman);
    // Lights the source and destination of the last move that the player did not make.
    void MarkLastMove(const Moved& moved, bool byHuman);
    static bool ReducedMotion();
    void ShowCaptures(const Captured& captured);
    void RecordResult(const GameResult& result);
    static BoardHost* Host();
    // The managers the board talks to; each may be missing (in tests), and then is skipped.
    static void PlaySound(Sound sound);
    static void ChangeMusic(Music music);

    std::optional<GameRules> rules;
    CellControllerGrid cellGrid;
    CellController* selectedCell = nullptr;
    std::vector<CellPosition> lastMove;
    int boardSizeX = 9;
    int boardSizeY = 17;
    bool endGame = false;
    bool isBossLevel = false;
    int aiLevel = INITIAL_AI_LEVEL;
    hexaflip::DifficultyLevel difficulty = hexaflip::DifficultyLevel::Easy;
};

}  // namespace hexaflip
