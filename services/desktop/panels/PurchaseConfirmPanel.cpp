#include "services/desktop/panels/PurchaseConfirmPanel.h"

#include <memory>

#include "engine/GameObject.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/SlicedImage.h"
#include "text/Translation.h"

namespace hexaflip {

void PurchaseConfirmPanel::Open(engine::Transform& canvas, const ProductMetadata& product,
                                std::function<void(bool bought)> chosen) {
    const kit::Kit look = kit::Kit::Make();
    kit::Dialog dialog =
        kit::MakeDialog(look, OBJECT_NAME, &canvas, text::Tr("Purchase"), {880, 1060});
    engine::Transform* card = dialog.card;
    engine::GameObject* panel = dialog.panel->gameObject;

    kit::SlicedImage* well =
        kit::Well(look, "Picture", card, kit::TOP_CENTER, {0, -120}, {240, 240});
    kit::Picture("Icon", well->transform, kit::CENTER, {0, 0}, {170, 170},
                 look.Icon(kit::Icon::Refill), kit::HEART_FULL);
    kit::Text("Product", card, kit::TOP_CENTER, {0, -390}, {800, 80}, product.localizedTitle,
              kit::HEADING_SIZE, kit::TEXT_WHITE);
    kit::Text("Description", card, kit::TOP_CENTER, {0, -475}, {800, 60},
              product.localizedDescription, kit::BODY_SIZE, kit::TEXT_SOFT);
    kit::Text("Price", card, kit::TOP_CENTER, {0, -560}, {800, 110}, product.localizedPriceString,
              kit::TITLE_SIZE, kit::TITLE_GOLD);
    kit::Text("Note", card, kit::TOP_CENTER, {0, -690}, {800, 50},
              text::Tr("Local store: nothing is charged."), kit::SMALL_SIZE, kit::TEXT_SOFT);

    // Shared by both controls, so that only the first press counts.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(chosen));
    auto choose = [panel, answer](bool bought) {
        engine::Destroy(panel);
        auto callback = std::move(*answer);
        *answer = nullptr;
        if (callback)
            callback(bought);
    };
    // Return buys, Escape cancels.
    auto* keys = panel->AddComponent<kit::DialogControls>();
    keys->Main = kit::MakeButton(look, card, kit::BOTTOM_CENTER, {-205, 50}, {370, 140},
                                 "BuyProduct", text::Tr("Buy"), kit::Icon::Check, kit::Style::Main,
                                 [choose] { choose(true); });
    keys->Back = kit::MakeButton(look, card, kit::BOTTOM_CENTER, {205, 50}, {370, 140},
                                 "CancelPurchase", text::Tr("Cancel"), kit::Icon::Close,
                                 kit::Style::Neutral, [choose] { choose(false); });
    panel->SetActive(true);
}

}  // namespace hexaflip
