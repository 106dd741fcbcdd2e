#pragma once

#include <string>
#include <vector>

namespace hexaflip {

// What keeps a level text from being a campaign level, one sentence per problem; empty when it
// is one. A campaign level reads, writes out its size and computer level, has a title short enough
// for the board screen, a size the campaign supports, blockers on every cell with x + y odd, pieces
// of both sides, a move for each side, and no open cell that the pieces can never reach.
std::vector<std::string> CheckLevelText(const std::string& text);

}  // namespace hexaflip
