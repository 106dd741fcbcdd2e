#include "services/desktop/panels/AchievementBanner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/Kit.h"
#include "kit/KitArt.h"
#include "kit/SlicedImage.h"
#include "services/desktop/panels/BadgeView.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

constexpr engine::Vector2 CARD_SIZE{900, 190};
constexpr float SHOWN_Y = -40;
constexpr float HIDDEN_Y = 240;

}  // namespace

void AchievementBanner::Announce(engine::Transform& canvas, const AchievementInfo& info) {
    AchievementBanner* banner = nullptr;
    for (engine::Transform* child : canvas.children()) {
        if (child->gameObject->name == OBJECT_NAME && !child->gameObject->IsDestroyed())
            banner = child->gameObject->GetComponent<AchievementBanner>();
    }
    if (!banner) {
        auto* rect = kit::Fill(OBJECT_NAME, &canvas);
        auto* group = rect->gameObject->AddComponent<engine::ui::CanvasGroup>();
        group->blocksRaycasts = false;
        banner = rect->gameObject->AddComponent<AchievementBanner>();
    }
    banner->waiting.push_back(&info);
}

void AchievementBanner::Build(const AchievementInfo& info) {
    const kit::Kit look = kit::Kit::Make();
    kit::SlicedImage* face = kit::Sliced("Card", transform, kit::TOP_CENTER, {0, HIDDEN_Y},
                                         CARD_SIZE, look.card, kit::CARD_BORDER_PIXELS, 50);
    card = face->gameObject;
    AddBadge(look, info, true, face->transform, kit::MIDDLE_LEFT, {40, 0}, 130);
    kit::Text("BannerCaption", face->transform, kit::TOP_LEFT, {200, -28}, {660, 50},
              text::Tr(TITLE), kit::SMALL_SIZE, kit::TITLE_GOLD,
              engine::ui::TextAlignment::MiddleLeft);
    kit::Text("BannerName", face->transform, kit::TOP_LEFT, {200, -82}, {660, 80},
              text::Tr(info.Name), kit::HEADING_SIZE, kit::TEXT_WHITE,
              engine::ui::TextAlignment::MiddleLeft);
}

void AchievementBanner::Update() {
    if ((showing || !waiting.empty()) && kit::DialogShown()) {
        if (showing) {
            waiting.push_front(showing);
            engine::Destroy(card);
            card = nullptr;
            showing = nullptr;
        }
        return;
    }
    if (!showing) {
        if (waiting.empty())
            return;
        showing = waiting.front();
        waiting.pop_front();
        shownFor = 0;
        Build(*showing);
    }
    shownFor += engine::Time::unscaledDeltaTime;
    const float in = std::clamp(shownFor / SLIDE_SECONDS, 0.0f, 1.0f);
    const float out = std::clamp((SHOW_SECONDS - shownFor) / SLIDE_SECONDS, 0.0f, 1.0f);
    const float t = std::min(in, out);
    const float eased = t * t * (3 - 2 * t);
    card->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(
        {0, HIDDEN_Y + (SHOWN_Y - HIDDEN_Y) * eased});
    if (shownFor >= SHOW_SECONDS) {
        engine::Destroy(card);
        card = nullptr;
        showing = nullptr;
    }
}

}  // namespace hexaflip
