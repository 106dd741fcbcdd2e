#include "kit/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

// Above every panel and dialog of the game's canvases.
constexpr int NOTICE_SORT_ORDER = 1000;
const engine::Color NOTICE_BACKGROUND{0.12f, 0.05f, 0.05f, 0.9f};
const engine::Color NOTICE_TEXT{1, 0.86f, 0.8f, 1};
const std::string NO_TEXT;

}  // namespace

void SaveNotice::Build() {
    using namespace engine;
    // A canvas of its own under the manager's object, so it stays across scene loads.
    canvasObject = GameObject::Create("SaveNotice", gameObject->transform);
    canvasObject->AddComponent<ui::Canvas>()->sortOrder = NOTICE_SORT_ORDER;

    GameObject* panel = GameObject::Create("Panel", canvasObject->transform);
    auto* panelRect = panel->AddComponent<ui::RectTransform>();
    // The width of a phone's canvas, centred on a wide window.
    panelRect->anchorMin = {0.5f, 1};
    panelRect->anchorMax = {0.5f, 1};
    panelRect->pivot = {0.5f, 1};
    panelRect->sizeDelta = {1000, 170};
    panelRect->SetAnchoredPosition({0, -40});
    auto* background = panel->AddComponent<ui::Image>();
    background->color = NOTICE_BACKGROUND;
    background->raycastTarget = false;  // the game under it stays playable

    GameObject* text = GameObject::Create("Text", panel->transform);
    auto* textRect = text->AddComponent<ui::RectTransform>();
    textRect->anchorMin = {0, 0};
    textRect->anchorMax = {1, 1};
    textRect->sizeDelta = {-40, -20};
    label = text->AddComponent<ui::Label>();
    label->fontSize = 42;
    // A reason can carry a long path; it shrinks rather than running off the notice.
    label->bestFit = true;
    label->color = NOTICE_TEXT;
}

void SaveNotice::Show(const std::string& reason) {
    if (label == nullptr)
        Build();
    const std::string message = text::Tr(MESSAGE);
    label->text = reason.empty() ? message : message + ":\n" + reason;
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
    return label != nullptr ? label->text : NO_TEXT;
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
