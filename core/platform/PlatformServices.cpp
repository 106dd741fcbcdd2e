/*
 * Three file-level pointers hold the current ads, store and game service, and each starts at a
 * local object that refuses or ignores its calls. The getters dereference these pointers, and the
 * setters turn null back into the local object, so a getter can always return a reference. A
 * scoped object saves all three pointers, replaces some of them, and writes them back when it
 * ends.
 */
#include "platform/PlatformServices.h"

namespace hexaflip {
namespace {

// IsLoading is not overridden, so the base class answers false and a caller has no reason to wait
// for a video.
class NoAds final : public AdsService {
  public:
    void SetMetaData(const MetaData&) override {}
    void Initialize(std::string_view) override {}
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view, std::function<void(ShowResult)> resultCallback) override {
        if (resultCallback)
            resultCallback(ShowResult::Failed);
    }
};

// The failure reaches the listener before Initialize returns, so the listener must be ready to
// hear it when it makes the call.
class NoStore final : public PurchaseService {
  public:
    void Initialize(StoreListener& listener, const ConfigurationBuilder&) override {
        listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
};

class NoGameService final : public GameServiceClient {
  public:
    void Activate() override {}
    void Authenticate(Callback callback) override { Fail(callback); }
    bool IsAuthenticated() const override { return false; }
    void ReportProgress(std::string_view, double, Callback callback) override { Fail(callback); }
    std::optional<int> CurrentSteps(std::string_view) const override { return std::nullopt; }
    void IncrementAchievement(std::string_view, int, Callback callback) override { Fail(callback); }
    void ReportScore(int64_t, std::string_view, Callback callback) override { Fail(callback); }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI(std::string_view) override {}

  private:
    // Calling an empty std::function throws, so a caller that passes no callback must be caught
    // here.
    static void Fail(const Callback& callback) {
        if (callback)
            callback(false);
    }
};

NoAds noAds;
NoStore noStore;
NoGameService noGameService;
AdsService* ads = &noAds;
PurchaseService* purchase = &noStore;
GameServiceClient* gameService = &noGameService;

}  // namespace

AdsService& PlatformServices::Ads() {
    return *ads;
}

PurchaseService& PlatformServices::Purchase() {
    return *purchase;
}

GameServiceClient& PlatformServices::GameService() {
    return *gameService;
}

void PlatformServices::SetAds(AdsService* service) {
    ads = service ? service : &noAds;
}

void PlatformServices::SetPurchase(PurchaseService* service) {
    purchase = service ? service : &noStore;
}

void PlatformServices::SetGameService(GameServiceClient* service) {
    gameService = service ? service : &noGameService;
}

ScopedPlatformServices::ScopedPlatformServices(AdsService* adsService,
                                               PurchaseService* purchaseService,
                                               GameServiceClient* gameServiceClient)
    : previousAds_(ads), previousPurchase_(purchase), previousGameService_(gameService) {
    // All three pointers are already saved, also those left alone here, so the destructor undoes
    // SetAds and its siblings called during the scope too. Nested scopes must end in reverse
    // order.
    if (adsService)
        PlatformServices::SetAds(adsService);
    if (purchaseService)
        PlatformServices::SetPurchase(purchaseService);
    if (gameServiceClient)
        PlatformServices::SetGameService(gameServiceClient);
}

ScopedPlatformServices::~ScopedPlatformServices() {
    ads = previousAds_;
    purchase = previousPurchase_;
    gameService = previousGameService_;
}

}  // namespace hexaflip
