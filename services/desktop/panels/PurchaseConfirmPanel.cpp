#include "services/desktop/panels/PurchaseConfirmPanel.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "kit/SlicedImage.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

constexpr const char* NOTE = text::Mark("Local store: nothing is charged.");
constexpr kit::Vector2 LANDSCAPE_CARD{1400, 760};
constexpr float TEXTS_X = 220;         // the texts' column, right of the middle
constexpr float LANDSCAPE_RISE = 270;  // the texts start at the top, with no picture above

}  // namespace

void PurchaseConfirmPanel::Open(engine::Transform& canvas, const ProductMetadata& product,
                                std::function<void(bool bought)> chosen) {
    const kit::Kit look = kit::Kit::Make();
    kit::Dialog dialog =
        kit::MakeDialog(look, OBJECT_NAME, &canvas, text::Tr("Purchase"), {880, 1060});
    engine::Transform* card = dialog.card;
    engine::GameObject* panel = dialog.panel->gameObject;

    // A wide window shows the picture beside the texts and the controls.
    engine::Transform* holder = dialog.panel->transform;
    kit::LandscapeCard(holder, dialog, LANDSCAPE_CARD);
    auto beside = [holder](engine::Component* part, kit::Vector2 anchor, kit::Vector2 position) {
        kit::Landscape(holder, part, anchor, {position.x + TEXTS_X, position.y});
    };
    kit::SlicedImage* well =
        kit::Well(look, "Picture", card, kit::TOP_CENTER, {0, -120}, {240, 240});
    kit::Landscape(holder, well, kit::MIDDLE_LEFT, {90, 20}, 1.5f);
    kit::Picture("Icon", well->transform, kit::CENTER, {0, 0}, {170, 170},
                 look.Icon(kit::Icon::Refill), kit::HEART_FULL);
    const std::string note = text::Tr(NOTE);
    struct Line {
        const char* name;
        const std::string& text;
        float y, height, size;
        engine::Color colour;
    };
    const Line lines[] = {
        {"Product", product.localizedTitle, -390, 80, kit::HEADING_SIZE, kit::TEXT_WHITE},
        {"Description", product.localizedDescription, -475, 60, kit::BODY_SIZE, kit::TEXT_SOFT},
        {"Price", product.localizedPriceString, -555, 125, kit::TITLE_SIZE, kit::TITLE_GOLD},
        {"Note", note, -690, 50, kit::SMALL_SIZE, kit::TEXT_SOFT},
    };
    for (const Line& line : lines) {
        beside(kit::Text(line.name, card, kit::TOP_CENTER, {0, line.y}, {800, line.height},
                         line.text, line.size, line.colour),
               kit::TOP_CENTER, {0, line.y + LANDSCAPE_RISE});
    }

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
    beside(keys->Main, kit::BOTTOM_CENTER, {-205, 50});
    beside(keys->Back, kit::BOTTOM_CENTER, {205, 50});
    panel->SetActive(true);
}

}  // namespace hexaflip
