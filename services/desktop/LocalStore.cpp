/*
 * Acts as both purchase service and store controller. Initialize builds the product list from the
 * requested products and the catalogue, the next Update reports the outcome to the listener, and
 * InitiatePurchase then answers through that listener, either at once with a refusal or later when
 * the player decides in the panel. Only one purchase is confirmed at a time.
 */
#include "services/desktop/LocalStore.h"

#include "platform/PlatformServices.h"
#include "services/desktop/panels/PurchaseConfirmPanel.h"
#include "text/Translation.h"

namespace hexaflip {

const std::vector<LocalStore::CatalogueEntry>& LocalStore::Catalogue() {
    static const std::vector<CatalogueEntry> catalogue = {
        {"refilllives_vop", text::Mark("Hearts refill"),
         text::Mark("All your hearts back at once."), "$0.99"},
    };
    return catalogue;
}

void LocalStore::Awake() {
    PlatformServices::SetPurchase(this);
}

void LocalStore::OnDestroy() {
    if (&PlatformServices::Purchase() == this)
        PlatformServices::SetPurchase(nullptr);
}

void LocalStore::Update() {
    if (!initializing)
        return;
    // Cleared before the listener is called, so that an Initialize made from its answer is kept
    // for the next frame.
    initializing = false;
    if (Available)
        listener->OnInitialized(*this);
    else
        listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
}

void LocalStore::Initialize(StoreListener& storeListener,
                            const ConfigurationBuilder& configuration) {
    listener = &storeListener;
    products.clear();
    for (const ProductDefinition& definition : configuration.products()) {
        // A product the catalogue lacks stays in the list but unavailable: FindProduct returns it,
        // and a purchase of it is refused.
        Product product{definition, {}, false};
        for (const CatalogueEntry& entry : Catalogue()) {
            if (entry.id == definition.id) {
                // The catalogue speaks the player's language, as a store's would.
                product.metadata = {text::Tr(entry.title), text::Tr(entry.description),
                                    std::string(entry.price)};
                product.availableToPurchase = true;
            }
        }
        products.push_back(product);
    }
    initializing = true;
}

Product* LocalStore::FindProduct(std::string_view id) {
    for (Product& product : products) {
        if (product.definition.id == id)
            return &product;
    }
    return nullptr;
}

void LocalStore::InitiatePurchase(Product& product) {
    if (!listener)
        return;
    if (confirming) {
        listener->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (!product.availableToPurchase || !Canvas) {
        listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    confirming = true;
    // The panel's answer keeps the id, not the reference: an Initialize while the panel is open
    // rebuilds the list and would leave the reference dangling.
    const std::string id = product.definition.id;
    PurchaseConfirmPanel::Open(*Canvas, product.metadata, [this, id](bool bought) {
        // Lowered first, so the listener may start another purchase from within its answer.
        confirming = false;
        const Product* chosen = FindProduct(id);
        if (!chosen || !listener)
            return;
        if (bought)
            listener->ProcessPurchase({*chosen});
        else
            listener->OnPurchaseFailed(*chosen, PurchaseFailureReason::UserCancelled);
    });
}

}  // namespace hexaflip
