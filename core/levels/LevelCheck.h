#pragma once

#include <string>
#include <vector>

namespace hexaflip {

// What keeps a level text from being a campaign level, one sentence per problem; empty when it
// is one. A campaign level reads, writes out its size and computer level, has a title short enough
// for the board screen, a size the campaign supports, blockers on every cell with x + y odd, pieces
// of both sides, a move for each side, and no open cell that the pieces can never reach.
// A hint, when it has one, fits on the board screen.
std::vector<std::string> CheckLevelText(const std::string& text);

// Campaign levels are told apart by their blockers: a level seen again in a new place, or a
// shape repeated too soon, makes the campaign feel shorter than it is.
inline constexpr int SHAPE_REPEAT_DISTANCE = 50;

struct CampaignFinding {
    int level = 0;         // counted from 1
    bool refused = false;  // a problem; otherwise a warning
    std::string text;

    bool operator==(const CampaignFinding&) const = default;
};

// What the levels say about each other (texts[n - 1] is level n; texts that cannot be read are
// skipped, CheckLevelText names them): a level whose cells are all those of an earlier level is
// refused; a level whose shape (its size and blockers) is that of one of the
// SHAPE_REPEAT_DISTANCE levels before it is warned about.
std::vector<CampaignFinding> CheckCampaign(const std::vector<std::string>& texts);

}  // namespace hexaflip
