// The hearts refill: the catalogue, purchases before and after the store is ready, and what a
// reported purchase grants.

#include "ServicesTestFixture.h"
#include "services/PurchaseManager.h"

namespace gametest {
namespace {

using hexaflip::PurchaseManager;
using hexaflip::PurchaseProcessingResult;

using PurchaseManagerTest = ServicesTest;

// The configuration is read from the fake store, so this checks what the manager handed over. One
// product is expected, under the same id for both store names.
TEST_F(PurchaseManagerTest, OffersTheRefillAsAConsumableUnderTheSameIdAtBothStores) {
    OpenGame(3);
    // Opening the game is enough to start initialisation; the test itself never asks for it.
    ASSERT_EQ(store.initializeCalls, 1);
    ASSERT_EQ(store.configuration.products().size(), 1u);
    const hexaflip::ProductDefinition& product = store.configuration.products()[0];
    EXPECT_EQ(product.id, "refilllives_vop");
    EXPECT_EQ(product.type, hexaflip::ProductType::Consumable);
    EXPECT_EQ(product.storeSpecificIds,
              (std::map<std::string, std::string>{{"AppleAppStore", "refilllives_vop"},
                                                  {"GooglePlay", "refilllives_vop"}}));
}

// Starting from 0 and from 2 must both end at 3: a refill brings the stock to full, and a plain
// addition of 3 would give 5 in the second pass.
TEST_F(PurchaseManagerTest, APaidRefillFillsTheHeartsAndStartsAGame) {
    for (const int hearts : {0, 2}) {
        SCOPED_TRACE(hearts);
        OpenGame(hearts);
        store.FinishInitialization(true);
        PurchaseManager::instance->BuyProductID("refilllives_vop");
        // The newest entry is read because an earlier pass may have left its own in the list.
        ASSERT_EQ(store.purchasesStarted.back(), "refilllives_vop");
        // Buying merely starts the purchase. The hearts and the new game come from handling the
        // store's report, which Pay delivers.
        EXPECT_EQ(store.Pay("refilllives_vop"), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Record().Hearts, 3);
        EXPECT_TRUE(GameRunning());
    }
}

// Ids are compared exactly: one cut short, one with a character added, one in capitals and an
// empty one grant nothing. Each is still answered with Complete.
TEST_F(PurchaseManagerTest, AnotherProductIsCompletedWithoutEffect) {
    OpenGame(0);
    store.FinishInitialization(true);
    for (const char* id : {"refilllives", "refilllives_vop2", "REFILLLIVES_VOP", ""}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(store.Pay(id), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Record().Hearts, 0);
        EXPECT_FALSE(GameRunning());
    }
}

// In each case the request must stop before it reaches the store, so the list of started purchases
// stays empty and the hearts stay at 0.
TEST_F(PurchaseManagerTest, RequestsThatTheStoreCannotServeAreDropped) {
    struct Case {
        const char* name;
        std::optional<bool> initialized;  // empty: still initialising
        const char* productId;
    };
    const Case cases[] = {
        {"before initialisation has finished", std::nullopt, "refilllives_vop"},
        {"after a failed initialisation", false, "refilllives_vop"},
        {"a product the store does not list", true, "hearts_vop"},
        {"a listed product that is not for sale", true, "refilllives_vop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGame(0);
        // Emptied in each pass so that the check below sees this case's requests alone.
        store.purchasesStarted.clear();
        // An empty optional skips the call and leaves initialisation pending; otherwise its value
        // is reported as the outcome.
        if (c.initialized)
            store.FinishInitialization(*c.initialized);
        // Done in every case, though the last one alone depends on it: there the store is ready
        // and the id is right, so availability is what stops the purchase.
        for (hexaflip::Product& product : store.products)
            product.availableToPurchase = false;
        PurchaseManager::instance->BuyProductID(c.productId);
        EXPECT_TRUE(store.purchasesStarted.empty());
        EXPECT_EQ(Record().Hearts, 0);
    }
}

// An empty text means no price is known, either because the store is not ready or because the id
// is not listed.
TEST_F(PurchaseManagerTest, PriceTextOnlyOnceInitialisedAndOnlyForListedProducts) {
    OpenGame(3);
    EXPECT_EQ(PurchaseManager::instance->GetLocalizedPrice("refilllives_vop"), "");
    store.FinishInitialization(true);
    EXPECT_EQ(PurchaseManager::instance->GetLocalizedPrice("refilllives_vop"), "$0.99");
    EXPECT_EQ(PurchaseManager::instance->GetLocalizedPrice("refilllives"), "");
}

TEST_F(PurchaseManagerTest, AFailedOrCancelledPurchaseChangesNothing) {
    OpenGame(0);
    store.FinishInitialization(true);
    for (const auto reason : {hexaflip::PurchaseFailureReason::UserCancelled,
                              hexaflip::PurchaseFailureReason::PaymentDeclined}) {
        PurchaseManager::instance->BuyProductID("refilllives_vop");
        store.Fail("refilllives_vop", reason);
        EXPECT_EQ(Record().Hearts, 0);
        EXPECT_FALSE(GameRunning());
    }
}

// The store's confirmation stands in for the out-of-hearts dialog while the store asks; only the
// end of that purchase (not a second one turned down) brings the dialog back.
TEST_F(PurchaseManagerTest, ThePurchaseTakesTheOutOfHeartsDialogsPlaceUntilItFails) {
    // With no hearts, StartGame opens the dialog instead of a game, which gives the purchase
    // something to replace.
    OpenGame(0);
    store.FinishInitialization(true);
    Play().StartGame();
    RunFrames(1);
    ASSERT_TRUE(Play().DialogOutOfLives->activeSelf());
    Play().PurchaseProduct("refilllives");
    RunSeconds(1);
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf());
    EXPECT_FALSE(PurchaseManager::instance->BuyProductID("refilllives_vop")) << "one at a time";
    // This failure is reported for the second request while the first is still pending, so the
    // dialog must stay away.
    store.Fail("refilllives_vop", hexaflip::PurchaseFailureReason::ExistingPurchasePending);
    RunSeconds(1);
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf());
    store.Fail("refilllives_vop", hexaflip::PurchaseFailureReason::UserCancelled);
    RunSeconds(1);
    EXPECT_TRUE(Play().DialogOutOfLives->activeSelf());
    EXPECT_EQ(Record().Hearts, 0);
}

// The count is 1 from opening the game, so a second attempt made by the new scene would raise it
// to 2.
TEST_F(PurchaseManagerTest, AFailedInitialisationIsNotRetriedOnTheNextSceneLoad) {
    OpenGame(3);
    store.FinishInitialization(false);
    engine.LoadScene(hexaflip::GAME_SCENE);
    RunFrames(2);
    EXPECT_EQ(store.initializeCalls, 1);
}

}  // namespace
}  // namespace gametest
