/*
 * Starts the ads service and turns a video watched to the end into hearts. ShowAd notes the
 * reward, the service answers later through a callback, and a Finished result adds the hearts
 * before the current reward host starts its game.
 */
#include "services/AdManager.h"

#include "platform/PlatformServices.h"
#include "services/RewardHost.h"
#include "session/GameManager.h"

namespace hexaflip {

void AdManager::Awake() {
    if (!ClaimInstance())
        return;
    engine::DontDestroyOnLoad(gameObject);
}

void AdManager::Start() {
    // No consent dialog: every player is treated as not having consented.
    MetaData gdpr("gdpr");
    gdpr.Set("consent", "false");
    PlatformServices::Ads().SetMetaData(gdpr);
    PlatformServices::Ads().Initialize(AdsGameId);
}

bool AdManager::AdReady() const {
    return PlatformServices::Ads().IsReady(RewardedPlacementId);
}

bool AdManager::AdLoading() const {
    return PlatformServices::Ads().IsLoading(RewardedPlacementId);
}

void AdManager::ShowAd(const std::string& reward) {
    rewardType = reward;
    if (!AdReady())
        return;
    // The answer may come after this component is gone, so the callback checks the life token
    // before it touches `this`.
    PlatformServices::Ads().Show(RewardedPlacementId,
                                 [this, alive = life.Watch()](ShowResult result) {
                                     if (LifeToken::Alive(alive))
                                         HandleShowResult(result);
                                 });
}

void AdManager::HandleShowResult(ShowResult result) {
    if (result == ShowResult::Finished)
        AddRewardToPlayer();
}

void AdManager::AddRewardToPlayer() {
    // An unknown reward grants nothing and starts no game.
    if (rewardType != ADD_HEART_REWARD)
        return;
    if (GameManager::instance)
        GameManager::instance->HeartsAdd(HEARTS_PER_VIDEO);
    if (RewardHost* host = RewardHost::Current())
        host->StartGame();
}

}  // namespace hexaflip
