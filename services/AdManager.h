#pragma once

// The one component that talks to the rewarded-video service: it starts the service, tells
// whether a video is ready, shows one, and grants the reward of a video watched to the end.
// It lives for the whole run.

#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "platform/AdsService.h"
#include "platform/LifeToken.h"

namespace hexaflip {

class AdManager : public engine::Singleton<AdManager> {
  public:
    static constexpr std::string_view RewardedPlacementId = "rewardedVideo";
    // The game's identifier at the ads service: configuration, 7 decimal digits.
    static inline std::string AdsGameId = "3471862";
    // The one reward the manager knows.
    static constexpr std::string_view ADD_HEART_REWARD = "AddHeart";
    static constexpr int HEARTS_PER_VIDEO = 2;

    void Awake() override;
    // Hands the consent setting to the service, then starts it.
    void Start() override;

    bool AdReady() const;
    // A video is on its way (the control can say so rather than only grey out).
    bool AdLoading() const;
    // Remembers the reward and shows a video when one is ready.
    void ShowAd(const std::string& reward);

  private:
    void HandleShowResult(ShowResult result);
    void AddRewardToPlayer();

    static inline std::string rewardType;
    LifeToken life;
};

}  // namespace hexaflip
