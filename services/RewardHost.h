#pragma once

// What a granted reward asks of the game screen, so that the services know nothing of the
// screens: hearts given by a video or a purchase start a game at once; a purchase that
// failed gives back the screen it covered. The game play manager is
// the host; without one a reward only gives the hearts.

namespace hexaflip {

class RewardHost {
  public:
    virtual ~RewardHost();

    // The host of the loaded game scene, or none.
    static RewardHost* Current() { return current; }

    virtual void StartGame() = 0;
    // A purchase ended without a reward (cancelled, declined): what the store's confirmation
    // replaced comes back.
    virtual void PurchaseFailed() {}

  protected:
    // Called by the host once it is the one instance of its scene.
    void BecomeRewardHost() { current = this; }

  private:
    static inline RewardHost* current = nullptr;
};

}  // namespace hexaflip
