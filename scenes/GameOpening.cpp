/*
 * Turns the configured opening into at most one call on the game play manager; without a manager,
 * or for the start screen, it leaves everything as it is.
 */
#include "scenes/GameOpening.h"

#include "screens/GamePlayManager.h"

namespace hexaflip {

void GameOpening::Start() {
    GamePlayManager* play = GamePlayManager::instance;
    if (play == nullptr)
        return;
    switch (Opening) {
        case hexaflip::Opening::StartScreen:
            break;
        case hexaflip::Opening::SavedLevel:
            play->StartGame();
            break;
        case hexaflip::Opening::Level:
            play->LoadLevel(Level);
            break;
        case hexaflip::Opening::TwoPlayers:
            play->StartTwoPlayerGame();
            break;
    }
}

}  // namespace hexaflip
