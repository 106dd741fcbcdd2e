#pragma once

// The sides' names as the game shows them: the player and the computer, or the two players of
// a two-player game.

namespace hexaflip {

struct SideNames {
    const char* Player1;
    const char* Player2;
};

constexpr SideNames SideNamesFor(bool twoPlayers) {
    return twoPlayers ? SideNames{"Player 1", "Player 2"} : SideNames{"You", "Enemy"};
}

}  // namespace hexaflip
