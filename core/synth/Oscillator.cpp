#include "synth/Oscillator.h"

#include <numbers>

namespace hexaflip::synth {

// One guard entry past the end, so interpolation never wraps.
const std::array<float, SINE_TABLE_SIZE + 1> SINE_TABLE = [] {
    std::array<float, SINE_TABLE_SIZE + 1> table{};
    for (int i = 0; i <= SINE_TABLE_SIZE; ++i) {
        table[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SINE_TABLE_SIZE));
    }
    return table;
}();

}  // namespace hexaflip::synth
