#pragma once

// The game scene at its busiest: an 11 x 19 board full of pieces in the middle of a jump that
// captures six, with the six new colours growing and their splatters on screen. Measured by the
// frame benchmark and by the web build's figures.

#include <string>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "play/BoardManager.h"
#include "play/DestroySplatter.h"

namespace gamebench {

inline constexpr int BUSY_SIZE_X = 11;
inline constexpr int BUSY_SIZE_Y = 19;
inline constexpr int BUSY_DEST_X = 5, BUSY_DEST_Y = 9;
inline constexpr int BUSY_SOURCE_X = 5, BUSY_SOURCE_Y = 5;

// A full board: the player's pieces below, the enemy's above, the jump's destination and a
// corner left empty so that the game goes on after the move.
inline std::string BusyLevel() {
    std::string text = "#Board 11 19\n#AI 0\n";
    for (int x = 0; x < BUSY_SIZE_X; ++x) {
        for (int y = 0; y < BUSY_SIZE_Y; ++y) {
            int type = (x + y) % 2 != 0 ? 3 : (y < 7 ? 1 : 2);
            if ((x == BUSY_DEST_X && y == BUSY_DEST_Y) || (x + y >= 24 && (x + y) % 2 == 0))
                type = 0;
            if (type != 0)
                text +=
                    std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(type) + "\n";
        }
    }
    return text;
}

// The frames of the jump's animations at 60 a second, the longest of them 1.5 s.
inline constexpr int BUSY_MOVE_FRAMES = 90;

// Opens the busy level and makes the jump. False when there is no board.
inline bool StartBusyMove(engine::Engine& engine) {
    MakeGameManager({BusyLevel()});
    OpenLevel(engine, 1, false);
    hexaflip::BoardManager* board = hexaflip::BoardManager::instance;
    if (board == nullptr)
        return false;
    board->MakeMove(BUSY_SOURCE_X, BUSY_SOURCE_Y, BUSY_DEST_X, BUSY_DEST_Y,
                    hexaflip::CellType::Player1);
    return true;
}

// Opens the busy level and makes the jump; 1.3 s on, the captured cells show their new colours
// growing over their splatters, and the moment holds still for every later Frame(0). False when
// the move did not capture six pieces.
inline bool OpenBusyMoment(engine::Engine& engine) {
    if (!StartBusyMove(engine))
        return false;
    for (int frame = 0; frame < 78; ++frame)
        engine.Frame(1.0f / 60);
    return hexaflip::BoardManager::instance->Board->gameObject
               ->GetComponentsInChildren<hexaflip::DestroySplatter>()
               .size() == 6;
}

}  // namespace gamebench
