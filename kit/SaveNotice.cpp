#include "kit/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "kit/SlicedImage.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

// Above every panel and dialog of the game's canvases.
constexpr int NOTICE_SORT_ORDER = 1000;
constexpr kit::Vector2 CARD_SIZE{1000, 190};
// Upright, the header with the counts, the hearts and the switches fills the top 420 units of
// the canvas; the notice comes just below it. A wide window keeps the header at its sides.
constexpr kit::Vector2 PORTRAIT_PLACE{0, -440};
constexpr kit::Vector2 LANDSCAPE_PLACE{0, -40};
constexpr float BADGE = 120;
constexpr float TEXT_LEFT = 40 + BADGE + 40;

}  // namespace

void SaveNotice::Build() {
    using namespace engine;
    // A canvas of its own under the manager's object, so it stays across scene loads.
    canvasObject = GameObject::Create("SaveNotice", gameObject->transform);
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->sortOrder = NOTICE_SORT_ORDER;
    canvas->landscapeReferenceSize = {1920, 1080};
    canvasObject->AddComponent<ui::RectTransform>();

    const kit::Kit look = kit::Kit::Make();
    kit::SlicedImage* card = kit::Card(look, "Panel", canvasObject->transform, kit::TOP_CENTER,
                                       PORTRAIT_PLACE, CARD_SIZE);
    card->raycastTarget = false;  // the game under it stays playable
    kit::Landscape(canvasObject->transform, card, kit::TOP_CENTER, LANDSCAPE_PLACE);

    kit::SlicedImage* badge =
        kit::Well(look, "Badge", card->transform, kit::MIDDLE_LEFT, {40, 0}, {BADGE, BADGE});
    badge->raycastTarget = false;
    kit::Text("Mark", badge->transform, kit::CENTER, {0, 0}, {BADGE, BADGE}, "!", kit::TITLE_SIZE,
              kit::TEXT_WARN);
    const float width = CARD_SIZE.x - TEXT_LEFT - 40;
    kit::Text("Title", card->transform, kit::TOP_LEFT, {TEXT_LEFT, -30}, {width, 60},
              text::Tr(MESSAGE), kit::BODY_SIZE, kit::TEXT_WARN, ui::TextAlignment::MiddleLeft);
    reasonLabel =
        kit::Text("Reason", card->transform, kit::TOP_LEFT, {TEXT_LEFT, -100}, {width, 60}, "",
                  kit::SMALL_SIZE, kit::TEXT_WHITE, ui::TextAlignment::MiddleLeft);
    // An unforeseen reason carries the system's words too; it shrinks rather than running off.
    reasonLabel->bestFit = true;
}

void SaveNotice::Show(const std::string& reason) {
    if (reasonLabel == nullptr)
        Build();
    reasonLabel->text = reason;
    const std::string title = text::Tr(MESSAGE);
    message = reason.empty() ? title : title + ":\n" + reason;
    canvasObject->SetActive(true);
    remainingSeconds = SHOW_SECONDS;
}

void SaveNotice::Hide() {
    remainingSeconds = 0;
    if (canvasObject != nullptr)
        canvasObject->SetActive(false);
}

bool SaveNotice::shown() const {
    return canvasObject != nullptr && canvasObject->activeSelf();
}

const std::string& SaveNotice::text() const {
    return message;
}

void SaveNotice::Update() {
    if (remainingSeconds <= 0)
        return;
    // Real time: a paused game (time scale 0) still lets the notice go.
    remainingSeconds -= engine::Time::unscaledDeltaTime;
    if (remainingSeconds <= 0)
        Hide();
}

SaveNotice* AddSaveNotice(GameManager& manager) {
    auto* notice = manager.gameObject->AddComponent<SaveNotice>();
    manager.SaveNoticeListener = notice;
    return notice;
}

}  // namespace hexaflip
