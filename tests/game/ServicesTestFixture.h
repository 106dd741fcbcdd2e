#pragma once

// The game scene with the platform's services replaced by scriptable fakes.

#include "GameSceneTestFixture.h"
#include "ServiceFakes.h"
#include "platform/PlatformServices.h"
#include "progress/OleDate.h"

namespace gametest {

class ServicesTest : public GameSceneTest {
  protected:
    FakeAdsService ads;
    FakeStore store;
    FakeGameService gameService;
    hexaflip::ScopedPlatformServices services{&ads, &store, &gameService};

    // The game scene on its start panel, with that many hearts (set after the scene's start
    // has credited the hearts of the time it was closed).
    void OpenGame(int hearts) {
        OpenScene({});
        Record().Hearts = hearts;
        // No heart of the refill timer comes in while a test runs.
        Record().TimeToRefill = hexaflip::OleDate::AddMinutes(hexaflip::OleDate::Now(), 60);
        Play().ShowStartPanel();
    }

    // A single-player game is running: the board takes presses on the human's turn.
    static bool GameRunning() {
        return Play().CurrentTurn() == hexaflip::PlayerTurn::Player1Turn &&
               !Play().DisableBoardClicks && !Play().DialogOutOfLives->activeSelf();
    }
};

}  // namespace gametest
