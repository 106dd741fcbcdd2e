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
    builder.AddProduct(id, ProductType::Consumable, {{"GooglePlay", id}, {"AppleAppStore", id}});
    PlatformServices::Purchase().Initialize(*this, builder);
}

void PurchaseManager::BuyProductID(std::string_view productId) {
    if (!IsInitialized())
        return;
    Product* product = m_StoreController->FindProduct(productId);
    if (product && product->availableToPurchase)
        m_StoreController->InitiatePurchase(*product);
}

std::string PurchaseManager::GetLocalizedPrice(std::string_view productId) const {
    if (!IsInitialized())
        return {};
    const Product* product = m_StoreController->FindProduct(productId);
    return product ? product->metadata.localizedPriceString : std::string();
}

void PurchaseManager::OnInitialized(StoreController& controller) {
    m_StoreController = &controller;
}

// Not retried: the run goes on without the store.
void PurchaseManager::OnInitializeFailed(InitializationFailureReason) {}

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const PurchaseEventArgs& args) {
    if (args.purchasedProduct.definition.id == REFILL_LIVES_PRODUCT) {
        if (GameManager::instance)
            GameManager::instance->HeartsRefill();
        if (RewardHost* host = RewardHost::Current())
            host->StartGame();
    }
    // Every product is completed, so that the consumable can be bought again.
    return PurchaseProcessingResult::Complete;
}

void PurchaseManager::OnPurchaseFailed(const Product&, PurchaseFailureReason) {}

}  // namespace hexaflip
