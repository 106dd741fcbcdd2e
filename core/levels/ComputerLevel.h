#pragma once

#include "board/Vocabulary.h"

namespace hexaflip {

// Which computer player plays a level, and how strongly.
struct ComputerOpponent {
    DifficultyLevel difficulty;
    bool useMinimax;  // false: the simple one-move-ahead player

    bool operator==(const ComputerOpponent&) const = default;
};

// The computer level of a level text ("#AI N"). Levels beyond the table, negative ones included,
// are the strongest opponent.
constexpr ComputerOpponent OpponentForAiLevel(int aiLevel) {
    switch (aiLevel) {
        case 0:
            return {DifficultyLevel::Easy, false};
        case 1:
            return {DifficultyLevel::Normal, false};
        case 2:
            return {DifficultyLevel::Easy, true};
        case 3:
            return {DifficultyLevel::Hard, false};
        case 4:
            return {DifficultyLevel::Normal, true};
        default:
            return {DifficultyLevel::Hard, true};
    }
}

}  // namespace hexaflip
