#pragma once

#include <chrono>

namespace hexaflip {

// The seed of a computer player that is given none (seed 0): the millisecond part of the time
// of day, 0 ... 999.
inline int MillisecondSeed(
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) {
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const int part = static_cast<int>(milliseconds % 1000);
    return part < 0 ? part + 1000 : part;
}

}  // namespace hexaflip
