#pragma once

// The in-app purchase service, as the game sees it: a catalogue handed over at initialisation,
// a listener that hears the outcome, and a controller that finds products and starts
// purchases. Implementations call the listener on the game thread.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hexaflip {

enum class ProductType { Consumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeSpecificIds;  // store name -> the store's own id
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
};

// The catalogue the game offers.
class ConfigurationBuilder {
  public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type,
                                     std::map<std::string, std::string> storeSpecificIds) {
        products_.push_back({std::move(id), type, std::move(storeSpecificIds)});
        return *this;
    }
    const std::vector<ProductDefinition>& products() const { return products_; }

  private:
    std::vector<ProductDefinition> products_;
};

class StoreController {
  public:
    virtual ~StoreController() = default;
    // The product of that id, or null.
    virtual Product* FindProduct(std::string_view id) = 0;
    // Runs the store's purchase flow; the listener then hears ProcessPurchase or
    // OnPurchaseFailed.
    virtual void InitiatePurchase(Product& product) = 0;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown,
};
// Complete lets the store finish the purchase, so that a consumable can be bought again.
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseEventArgs {
    const Product& purchasedProduct;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;
    // Exactly one of OnInitialized and OnInitializeFailed follows. The listener must outlive
    // the service's use of it.
    virtual void Initialize(StoreListener& listener, const ConfigurationBuilder& configuration) = 0;
};

}  // namespace hexaflip
