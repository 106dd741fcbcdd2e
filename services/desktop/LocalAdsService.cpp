/*
 * Simulates a video provider with one countdown and two flags. Initialize starts the countdown,
 * Update runs it down, and Show opens a break whose result handler starts it again. IsReady and
 * IsLoading split the same state by the countdown's sign, so they are never both true.
 */
#include "services/desktop/LocalAdsService.h"

#include "engine/Time.h"
#include "platform/PlatformServices.h"
#include "services/desktop/panels/RewardedVideoBreak.h"

namespace hexaflip {

void LocalAdsService::Awake() {
    PlatformServices::SetAds(this);
}

void LocalAdsService::OnDestroy() {
    if (&PlatformServices::Ads() == this)
        PlatformServices::SetAds(nullptr);
}

void LocalAdsService::Update() {
    // Unscaled time keeps the wait running while the game's time scale is zero.
    if (initialized && !playing && untilReady > 0)
        untilReady -= engine::Time::unscaledDeltaTime;
}

// The break shows nothing personal, so the consent changes nothing here.
void LocalAdsService::SetMetaData(const MetaData&) {}

void LocalAdsService::Initialize(std::string_view) {
    if (initialized)
        return;
    initialized = true;
    untilReady = READY_SECONDS;
}

bool LocalAdsService::IsReady(std::string_view placementId) const {
    return Available && initialized && !playing && untilReady <= 0 && placementId == PLACEMENT;
}

bool LocalAdsService::IsLoading(std::string_view placementId) const {
    return Available && initialized && !playing && untilReady > 0 && placementId == PLACEMENT;
}

void LocalAdsService::Show(std::string_view placementId,
                           std::function<void(ShowResult)> resultCallback) {
    if (!IsReady(placementId) || !Canvas) {
        // A refused request still gets its answer, and gets it before Show returns.
        if (resultCallback)
            resultCallback(ShowResult::Failed);
        return;
    }
    playing = true;
    RewardedVideoBreak::Open(*Canvas, BREAK_SECONDS,
                             [this, callback = std::move(resultCallback)](ShowResult result) {
                                 // The state is reset before the callback runs, so a callback that
                                 // asks finds the break over and a new wait begun.
                                 playing = false;
                                 untilReady = READY_SECONDS;
                                 if (callback)
                                     callback(result);
                             });
}

}  // namespace hexaflip
