/*
 * Builds the out-of-hearts dialog once, as a column of parts hung from the card's top edge, with
 * the close button at its bottom. The controls reach the rest of the game by two paths: the video
 * button through its AdsButtonUI component, the other two through CallManager, which looks up the
 * manager at the press and does nothing when there is none. The panel object is handed back to the
 * caller.
 */
#include "screens/OutOfLivesDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "screens/ManagerCall.h"
#include "services/AdManager.h"
#include "services/AdsButtonUI.h"
#include "text/Translation.h"

namespace hexaflip {

engine::GameObject* BuildOutOfLivesDialog(const kit::Kit& kit, engine::Transform* canvas) {
    using kit::Icon;
    using kit::Style;
    kit::Dialog dialog =
        kit::MakeDialog(kit, "DialogOutOfLives", canvas, text::Tr("Out of hearts"), {900, 1240});
    // A column still, but drawn larger: it takes most of a landscape window's height.
    kit::LandscapeCard(dialog.panel->transform, dialog, {900, 1240}, 1.2f);
    engine::Transform* card = dialog.card;
    kit::MakeHearts(kit, "Hearts", card, kit::TOP_CENTER, {0, -130}, {520, 200});
    kit::Text("Message", card, kit::TOP_CENTER, {0, -360}, {820, 70},
              text::Tr("You need a heart to play."), kit::BODY_SIZE);

    engine::ui::Label* offer =
        kit::Text("VideoOffer", card, kit::TOP_CENTER, {0, -470}, {820, 60},
                  text::Tr("Watch a video for two hearts"), kit::SMALL_SIZE, kit::TEXT_SOFT);
    // No press action is passed here, as the AdsButtonUI added below takes care of the button.
    auto* video = kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -540}, {720, 160}, "WatchVideo",
                                  text::Tr("Watch video"), Icon::Video, Style::Accent, nullptr);
    // Pressable only while a video is ready; it asks the ad manager for the hearts.
    auto* ads = video->gameObject->AddComponent<AdsButtonUI>();
    ads->rewardType = std::string(AdManager::ADD_HEART_REWARD);
    ads->Offer = offer;

    kit::Text("RefillOffer", card, kit::TOP_CENTER, {0, -750}, {820, 60},
              text::Tr("Or refill all your hearts at once"), kit::SMALL_SIZE, kit::TEXT_SOFT);
    // A lambda, because PurchaseProduct needs an argument and a bare member pointer can pass none.
    kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -820}, {720, 160}, "RefillHearts",
                    text::Tr("Refill hearts"), Icon::Refill, Style::Main,
                    CallManager([](GamePlayManager& m) { m.PurchaseProduct("refilllives"); }));

    // CloseDialogOutOfLives rather than HideNoMoreLivesDialog: it also brings back the start
    // screen when no board lies below.
    auto* close = kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {0, 60}, {720, 140}, "Close",
                                  text::Tr("Not now"), Icon::Close, Style::Neutral,
                                  CallManager(&GamePlayManager::CloseDialogOutOfLives));
    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    // ScreenKeys presses Main on Return while no button has the focus, and Back on Escape.
    keys->Main = video;
    keys->Back = close;
    return dialog.panel->gameObject;
}

}  // namespace hexaflip
