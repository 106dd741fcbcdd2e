#pragma once

#include <cstdlib>

namespace hexaflip::fuzz {

// A property that does not hold: libFuzzer keeps the input that broke it.
inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace hexaflip::fuzz
