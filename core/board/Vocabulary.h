#pragma once

#include <cstdint>

namespace hexaflip {

// The content of one cell. The numbers are the cell codes of level texts and exports.
enum class CellType : int32_t { Empty = 0, Player1 = 1, Player2 = 2, Blocker = 3 };

enum class PlayerTurn : int32_t { GameOver = 0, Player1Turn = 1, Player2Turn = 2 };

enum class WinType : int32_t { Draw = 0, Player1 = 1, Player2 = 2 };

// Every value other than Random reads the campaign level.
enum class GameType : int32_t { Random = 0, Classic = 1 };

enum class DifficultyLevel : int32_t { Easy = 0, Normal = 1, Hard = 2 };

// One move as a computer player proposes it. ValidMove only says the two cells differ.
struct PlayerMove {
    int32_t SourceX = 0;
    int32_t SourceY = 0;
    int32_t DestinationX = 0;
    int32_t DestinationY = 0;
    bool IsJump = false;
    bool ValidMove = false;

    void SetMove(int32_t startX, int32_t startY, int32_t endX, int32_t endY);
};

struct General {
    // Throws std::overflow_error for the most negative value, which has no absolute value.
    static int32_t IntAbs(int32_t value);
    static CellType GetOpponent(CellType player);
};

}  // namespace hexaflip
