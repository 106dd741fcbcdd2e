#pragma once

#include <vector>

#include "ai/SearchPositions.h"

namespace hexaflip::bench {

// Busier than the middle games of the signature set: the largest boards with many pieces of both
// sides and many empty cells, so every piece has many moves and many moves capture.
std::vector<SearchPosition> HeavyPositions();

}  // namespace hexaflip::bench
