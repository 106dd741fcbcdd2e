/*
 * Builds the dialogs that ask before a game is dropped. Each public function only fills a Question
 * with its texts, icon and two callbacks; BuildQuestion turns that into a card with a heading, a
 * price line and two stacked buttons, and returns the panel's object. Nothing here takes a heart:
 * the confirm callback hands the decision to the game play manager.
 */
#include "screens/ConfirmDialogs.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "screens/ManagerCall.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

// The texts are kept untranslated, only marked with text::Mark; BuildQuestion passes them through
// text::Tr when the dialog is built. The panel and confirmName strings are object names and stay
// as they are. costsHeart only decides whether the heart is drawn beside the price.
struct Question {
    const char* panel;
    const char* title;
    const char* question;
    const char* cost;
    bool costsHeart;
    const char* confirmName;
    const char* confirmLabel;
    kit::Icon confirmIcon;
    std::function<void()> confirm;
    std::function<void()> cancel;
};

engine::GameObject* BuildQuestion(const kit::Kit& kit, engine::Transform* canvas,
                                  const Question& q) {
    using kit::Style;
    const std::string costText = text::Tr(q.cost);
    kit::Dialog dialog = kit::MakeDialog(kit, q.panel, canvas, text::Tr(q.title), {880, 860});
    kit::LandscapeCard(dialog.panel->transform, dialog, {880, 860});
    engine::Transform* card = dialog.card;
    kit::Text("Question", card, kit::TOP_CENTER, {0, -140}, {800, 80}, text::Tr(q.question),
              kit::HEADING_SIZE * 0.85f);
    // The price, with the heart it costs: one centred group that keeps clear of the well's
    // rounded edges, the text taking a smaller font rather than touching them.
    constexpr float WELL_WIDTH = 820, PADDING = 30, HEART = 90, GAP = 20;
    engine::Transform* cost =
        kit::Well(kit, "Cost", card, kit::TOP_CENTER, {0, -250}, {WELL_WIDTH, 130})->transform;
    // Both the room for the text and the centring count the heart and its gap: 820 - 60 - 110
    // leaves 650 with a heart, 760 without.
    const float heart = q.costsHeart ? HEART + GAP : 0;
    const float room = WELL_WIDTH - 2 * PADDING - heart;
    const float fontSize = kit::FitFontSize(costText, kit::BODY_SIZE, room);
    const float textWidth = std::min(room, kit::TextWidth(costText, fontSize) * 1.08f);
    // A text measured at 400 gets 432 with the 8 percent allowance, so with a heart the group
    // starts at (820 - 110 - 432) / 2 = 139 and the text at 249.
    const float left = (WELL_WIDTH - heart - textWidth) / 2;
    if (q.costsHeart)
        kit::Picture("Heart", cost, kit::MIDDLE_LEFT, {left, 0}, {HEART, HEART}, kit.heartFull);
    // The text's box runs to the padding: drawn at a small window size, hinted text is a little
    // wider than measured.
    const float textLeft = left + heart;
    kit::Text("CostText", cost, kit::MIDDLE_LEFT, {textLeft, 0},
              {WELL_WIDTH - PADDING - textLeft, 80}, costText, fontSize, kit::TEXT_WARN,
              engine::ui::TextAlignment::MiddleLeft);

    auto* confirm =
        kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {0, 240}, {720, 160}, q.confirmName,
                        text::Tr(q.confirmLabel), q.confirmIcon, Style::Danger, q.confirm);
    auto* cancel =
        kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {0, 60}, {720, 150}, "KeepPlaying",
                        text::Tr("Keep playing"), kit::Icon::Play, Style::Neutral, q.cancel);
    // Return answers the question the player asked; Escape backs out of it.
    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    keys->Main = confirm;
    keys->Back = cancel;
    return dialog.panel->gameObject;
}

}  // namespace

// Passes true to RestartGame, unlike the two-player question and the restart of the game-over
// dialog, which pass false.
engine::GameObject* BuildRestartDialog(const kit::Kit& kit, engine::Transform* canvas) {
    return BuildQuestion(
        kit, canvas,
        {"DialogRestart", text::Mark("Restart?"), text::Mark("Start this level again?"),
         text::Mark("A restart costs one heart."), true, "ConfirmRestart", text::Mark("Restart"),
         kit::Icon::Restart, CallManager([](GamePlayManager& m) { m.RestartGame(true); }),
         CallManager(&GamePlayManager::HideDialogRestart)});
}

// Has its own panel name but closes through HideDialogRestart, the same call as the one-player
// question, so that call has to serve both.
engine::GameObject* BuildTwoPlayerRestartDialog(const kit::Kit& kit, engine::Transform* canvas) {
    return BuildQuestion(
        kit, canvas,
        {"DialogRestartTwoPlayers", text::Mark("Restart?"), text::Mark("Start a new board?"),
         text::Mark("This game will be lost."), false, "ConfirmNewBoard", text::Mark("New board"),
         kit::Icon::Restart, CallManager([](GamePlayManager& m) { m.RestartGame(false); }),
         CallManager(&GamePlayManager::HideDialogRestart)});
}

// Confirming calls GoToMainMenu just as the Menu control after a finished game does, so nothing
// passed from here tells the two cases apart.
engine::GameObject* BuildGiveUpDialog(const kit::Kit& kit, engine::Transform* canvas) {
    return BuildQuestion(
        kit, canvas,
        {"DialogGiveUp", text::Mark("Give up?"), text::Mark("Leave this game?"),
         text::Mark("Giving up costs one heart."), true, "ConfirmGiveUp", text::Mark("Give up"),
         kit::Icon::GiveUp, CallManager(&GamePlayManager::GoToMainMenu),
         CallManager(&GamePlayManager::HideDialogGiveUp)});
}

}  // namespace hexaflip
