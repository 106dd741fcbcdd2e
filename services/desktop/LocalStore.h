#pragma once

// The desktop's store: it knows a small catalogue of its own, initialises within a frame, and
// runs a purchase as a confirmation panel (product, price, Buy, Cancel) drawn by the game.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/PurchaseService.h"

namespace engine {
class Transform;
}

namespace hexaflip {

class LocalStore : public engine::Component, public PurchaseService, public StoreController {
  public:
    // The store's own entry for a product it sells.
    struct CatalogueEntry {
        std::string_view id;
        std::string_view title;
        std::string_view description;
        std::string_view price;
    };
    static const std::vector<CatalogueEntry>& Catalogue();

    // False: initialisation fails.
    bool Available = true;
    // Where the confirmation panel is drawn.
    engine::Transform* Canvas = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Initialize(StoreListener& listener, const ConfigurationBuilder& configuration) override;
    Product* FindProduct(std::string_view id) override;
    void InitiatePurchase(Product& product) override;

    bool Confirming() const { return confirming; }

  private:
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    bool initializing = false;
    bool confirming = false;
};

}  // namespace hexaflip
