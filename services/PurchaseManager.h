#pragma once

// The one component that talks to the in-app purchase service: it offers the hearts refill,
// starts a purchase on request and grants the refill when the store reports it paid. It lives
// for the whole run and is the store's listener.

#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "platform/PurchaseService.h"

namespace hexaflip {

class PurchaseManager : public engine::Singleton<PurchaseManager>, public StoreListener {
  public:
    static constexpr std::string_view REFILL_LIVES_PRODUCT = "refilllives_vop";

    void Awake() override;
    void Start() override;

    void InitializePurchasing();
    // Starts the purchase when the store is ready and sells the product; else nothing. True
    // while the store asks the player (its answer still to come).
    bool BuyProductID(std::string_view productId);
    // The store's price text, or "" before initialisation and for a product it does not list.
    std::string GetLocalizedPrice(std::string_view productId) const;

    void OnInitialized(StoreController& controller) override;
    void OnInitializeFailed(InitializationFailureReason error) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

  private:
    bool IsInitialized() const { return m_StoreController != nullptr; }

    StoreController* m_StoreController = nullptr;
    bool pending = false;  // a purchase started and not yet answered
};

}  // namespace hexaflip
