#include "services/PurchaseManager.h"

#include "platform/PlatformServices.h"
#include "services/RewardHost.h"
#include "session/GameManager.h"

namespace hexaflip {

void PurchaseManager::Awake() {
    if (!ClaimInstance())
        return;
    engine::DontDestroyOnLoad(gameObject);
}

void PurchaseManager::Start() {
    if (!m_StoreController)
        InitializePurchasing();
}

void PurchaseManager::InitializePurchasing() {
    if (IsInitialized())
        return;
    ConfigurationBuilder builder;
    const std::string id(REFILL_LIVES_PRODUCT);
    // The same id is the product's name in both stores.
    builder.AddProduct(id, ProductType::Consumable, {{"GooglePlay", id}, {"AppleAppStore", id}});
    PlatformServices::Purchase().Initialize(*this, builder);
}

bool PurchaseManager::BuyProductID(std::string_view productId) {
    if (!IsInitialized())
        return false;
    Product* product = m_StoreController->FindProduct(productId);
    if (!product || !product->availableToPurchase)
        return false;
    const bool another = pending;
    pending = true;
    m_StoreController->InitiatePurchase(*product);
    // A store that answers at once (turned down, or paid) has nothing more to ask.
    return !another && pending;
}

std::string PurchaseManager::GetLocalizedPrice(std::string_view productId) const {
    if (!IsInitialized())
        return {};
    const Product* product = m_StoreController->FindProduct(productId);
    return product ? product->metadata.localizedPriceString : std::string();
}

void PurchaseManager::OnInitialized(StoreController& controller) {
    // A plain pointer, not owned here; from this point on IsInitialized returns true.
    m_StoreController = &controller;
}

// Not retried: the run goes on without the store.
void PurchaseManager::OnInitializeFailed(InitializationFailureReason) {}

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const PurchaseEventArgs& args) {
    pending = false;
    if (args.purchasedProduct.definition.id == REFILL_LIVES_PRODUCT) {
        if (GameManager::instance)
            GameManager::instance->HeartsRefill();
        if (RewardHost* host = RewardHost::Current())
            host->StartGame();
    }
    // Every product is completed, so that the consumable can be bought again.
    return PurchaseProcessingResult::Complete;
}

void PurchaseManager::OnPurchaseFailed(const Product&, PurchaseFailureReason reason) {
    // The purchase under way still stands when a second one is turned down.
    if (reason == PurchaseFailureReason::ExistingPurchasePending)
        return;
    pending = false;
    if (RewardHost* host = RewardHost::Current())
        host->PurchaseFailed();
}

}  // namespace hexaflip
