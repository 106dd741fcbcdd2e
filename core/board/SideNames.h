#pragma once

// The sides' names as the game shows them: the player and the computer, or the two players of
// a two-player game.

#include "text/Translation.h"

namespace hexaflip {

struct SideNames {
    const char* Player1;
    const char* Player2;
};

// In the player's language.
inline SideNames SideNamesFor(bool twoPlayers) {
    return twoPlayers ? SideNames{text::Tr("Player 1"), text::Tr("Player 2")}
                      : SideNames{text::Tr("You"), text::Tr("Enemy")};
}

}  // namespace hexaflip
