/*
 * Answers the game's calls to the ad, store and game-service interfaces from memory, under the
 * control of a test. Requests are recorded in public fields, and the answers that take time in
 * real use are held back: a video's result until Close, the store's start until
 * FinishInitialization, a sign-in until FinishSignIn. Progress, increment and score reports are
 * answered inside the call instead. A test sets the state fields, lets the game make its request,
 * then calls the matching method to deliver the outcome through the callback or listener the game
 * gave.
 */
#pragma once

// Scriptable stand-ins of the platform's services: they record what the game asks for, and a
// test says when and how each one answers.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdsService.h"
#include "platform/GameServiceClient.h"
#include "platform/PurchaseService.h"

namespace gametest {

// Holds the callback of one video at a time. Show neither checks ready nor changes it, so a test
// sets the flags itself to steer what the game sees.
class FakeAdsService : public hexaflip::AdsService {
  public:
    bool ready = false;
    bool loading = false;
    std::vector<hexaflip::MetaData> metaData;
    std::vector<std::string> initializedWith;
    std::vector<std::string> shownPlacements;

    void SetMetaData(const hexaflip::MetaData& data) override { metaData.push_back(data); }
    void Initialize(std::string_view gameId) override { initializedWith.emplace_back(gameId); }
    bool IsReady(std::string_view placementId) const override {
        // Any other placement id reads as not ready, even with the flag set, so a game asking for
        // the wrong one is noticed.
        return ready && placementId == "rewardedVideo";
    }
    bool IsLoading(std::string_view placementId) const override {
        return loading && placementId == "rewardedVideo";
    }
    void Show(std::string_view placementId,
              std::function<void(hexaflip::ShowResult)> resultCallback) override {
        shownPlacements.emplace_back(placementId);
        // Kept, not called: the video counts as playing until Close. A second Show before that
        // replaces the callback.
        playing = std::move(resultCallback);
    }

    bool Playing() const { return static_cast<bool>(playing); }
    // Closes the video that is playing with that outcome.
    void Close(hexaflip::ShowResult result) {
        // Taken out before the call, so a callback that shows another video stores its new
        // callback without having it wiped afterwards. The explicit nullptr is needed because a
        // moved-from std::function has no specified content. With nothing playing, Close does
        // nothing.
        auto callback = std::move(playing);
        playing = nullptr;
        if (callback)
            callback(result);
    }

  private:
    std::function<void(hexaflip::ShowResult)> playing;
};

// Plays both the service and the controller: once initialised it passes itself to the listener,
// which then looks up products and starts purchases on the same object.
class FakeStore : public hexaflip::PurchaseService, public hexaflip::StoreController {
  public:
    int initializeCalls = 0;
    hexaflip::ConfigurationBuilder configuration;
    std::vector<std::string> purchasesStarted;
    // What the store sells once initialised: id -> price text.
    std::map<std::string, std::string> catalogue = {{"refilllives_vop", "$0.99"}};

    void Initialize(hexaflip::StoreListener& storeListener,
                    const hexaflip::ConfigurationBuilder& builder) override {
        ++initializeCalls;
        // Only the address is kept, so the listener has to outlive every later answer. The
        // configuration is copied and may go away after the call.
        listener = &storeListener;
        configuration = builder;
    }
    // The pointer leads into the products vector and holds until the next successful
    // FinishInitialization rebuilds it. An unknown id gives nullptr.
    hexaflip::Product* FindProduct(std::string_view id) override {
        for (hexaflip::Product& product : products)
            if (product.definition.id == id)
                return &product;
        return nullptr;
    }
    void InitiatePurchase(hexaflip::Product& product) override {
        // Only noted. The test decides the outcome by calling Pay or Fail.
        purchasesStarted.push_back(product.definition.id);
    }

    // Answers the pending initialisation.
    void FinishInitialization(bool success) {
        // Initialize has to come first, as the listener is null until then. A failure leaves the
        // product list as it was.
        if (!success) {
            listener->OnInitializeFailed(
                hexaflip::InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        products.clear();
        for (const hexaflip::ProductDefinition& definition : configuration.products()) {
            hexaflip::Product product{definition, {}, false};
            // Every configured product is listed, but only those in the catalogue get a price and
            // can be bought. By default that is refilllives_vop at "$0.99"; another id stays
            // without a price and unavailable.
            if (auto it = catalogue.find(definition.id); it != catalogue.end()) {
                product.metadata.localizedPriceString = it->second;
                product.availableToPurchase = true;
            }
            products.push_back(product);
        }
        // Comes after the list is filled, so the listener can already find products from inside
        // this call.
        listener->OnInitialized(*this);
    }
    // The store reports a paid purchase of any product id, listed or not.
    hexaflip::PurchaseProcessingResult Pay(const std::string& id) {
        // Built on the spot and not looked up, so this works for ids the configuration never
        // named. The listener's verdict goes back to the test.
        const hexaflip::Product product{{id, hexaflip::ProductType::Consumable, {}}, {}, true};
        return listener->ProcessPurchase({product});
    }
    void Fail(const std::string& id, hexaflip::PurchaseFailureReason reason) {
        const hexaflip::Product product{{id, hexaflip::ProductType::Consumable, {}}, {}, true};
        listener->OnPurchaseFailed(product, reason);
    }

    std::vector<hexaflip::Product> products;
    hexaflip::StoreListener* listener = nullptr;
};

class FakeGameService : public hexaflip::GameServiceClient {
  public:
    int activations = 0;
    bool signedIn = false;
    // The steps the service holds, by achievement; absent ones read as "none yet".
    std::map<std::string, int> steps;
    // Every report and screen request, in order: "unlock ID", "increment ID N",
    // "score ID N", "achievements screen", "leaderboard screen ID".
    std::vector<std::string> calls;

    void Activate() override { ++activations; }
    void Authenticate(Callback callback) override { signIns.push_back(std::move(callback)); }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(std::string_view id, double progress, Callback callback) override {
        // Only exactly 100 counts as an unlock. Any other value is recorded as "progress ID",
        // without the number.
        calls.push_back(progress == 100.0 ? "unlock " + std::string(id)
                                          : "progress " + std::string(id));
        Answer(callback);
    }
    std::optional<int> CurrentSteps(std::string_view id) const override {
        auto it = steps.find(std::string(id));
        // A stored 0 comes back as 0, distinct from an achievement with no entry.
        return it == steps.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void IncrementAchievement(std::string_view id, int count, Callback callback) override {
        calls.push_back("increment " + std::string(id) + " " + std::to_string(count));
        // An absent entry starts at 0, so a first increment of 3 leaves 3. The steps are added
        // even when signed out; only the answer tells the difference.
        steps[std::string(id)] += count;
        Answer(callback);
    }
    void ReportScore(int64_t score, std::string_view id, Callback callback) override {
        calls.push_back("score " + std::string(id) + " " + std::to_string(score));
        Answer(callback);
    }
    void ShowAchievementsUI() override { calls.push_back("achievements screen"); }
    void ShowLeaderboardUI(std::string_view id) override {
        calls.push_back("leaderboard screen " + std::string(id));
    }

    int PendingSignIns() const { return static_cast<int>(signIns.size()); }
    // Answers every sign-in that is waiting.
    void FinishSignIn(bool success) {
        // Set before the callbacks run, so one that asks IsAuthenticated sees the new state.
        signedIn = success;
        // Moved out first, so a callback that signs in again joins the queue for the next
        // FinishSignIn and doesn't change the vector being walked.
        auto waiting = std::move(signIns);
        signIns.clear();
        for (Callback& callback : waiting)
            callback(success);
    }

  private:
    // Replies with the current sign-in state as success. An empty callback is skipped, since
    // calling it would throw.
    void Answer(const Callback& callback) const {
        if (callback)
            callback(signedIn);
    }
    std::vector<Callback> signIns;
};

}  // namespace gametest
