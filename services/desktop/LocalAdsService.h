#pragma once

// The desktop's rewarded videos: a video is ready a few seconds after the service starts (and
// again a few seconds after the last one); showing it plays a break of about 15 seconds drawn
// by the game, which the player may close early.

#include <string_view>

#include "engine/Component.h"
#include "platform/AdsService.h"

namespace engine {
class Transform;
}

namespace hexaflip {

class LocalAdsService : public engine::Component, public AdsService {
  public:
    static constexpr std::string_view PLACEMENT = "rewardedVideo";
    static constexpr float READY_SECONDS = 3;
    static constexpr float BREAK_SECONDS = 15;

    // False: no video is ever ready.
    bool Available = true;
    // Where the break is drawn.
    engine::Transform* Canvas = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetMetaData(const MetaData& metaData) override;
    void Initialize(std::string_view gameId) override;
    bool IsReady(std::string_view placementId) const override;
    bool IsLoading(std::string_view placementId) const override;
    void Show(std::string_view placementId,
              std::function<void(ShowResult)> resultCallback) override;

    bool Playing() const { return playing; }

  private:
    bool initialized = false;
    bool playing = false;
    float untilReady = 0;
};

}  // namespace hexaflip
