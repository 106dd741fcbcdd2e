#pragma once

#include <chrono>
#include <cstdint>

#include "ai/AiPlayer.h"
#include "board/Random.h"

namespace hexaflip {

// What a search needs of its player besides the board: the scan order, the refusals, the think
// time and the node counter. Every form of the search reads it the same way, so all of them draw
// the same numbers and read the clock at the same nodes.
struct SearchControl {
    bool columnsDown;  // the scan order's columns run from the last to the first
    bool rowsDown;     // and its rows likewise
    int thinkingPercentage;
    Random& rand;
    const AiPlayer::Clock& clock;
    std::chrono::steady_clock::time_point startTime;
    int64_t& searchedNodes;

    // Draws only for a value that is neither a win nor met by a player who never refuses.
    bool Accepts(int value) const {
        if (value == AiPlayer::POSITIVE_INFINITY || thinkingPercentage >= 100) {
            return true;
        }
        return rand.Range(100) < thinkingPercentage;
    }

    bool OutOfTime() const {
        // The real clock is read every 256 nodes: where it is a call out of the program (a
        // browser's), reading it at every node costs more than the search itself.
        if (!clock && searchedNodes % 256 != 0) {
            return false;
        }
        const auto now = clock ? clock() : std::chrono::steady_clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - startTime);
        return elapsed.count() > AiPlayer::AI_MAX_THINK_TIME;
    }
};

}  // namespace hexaflip
