#include "services/desktop/panels/BadgeView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "kit/Kit.h"
#include "services/desktop/panels/BadgeArt.h"

namespace hexaflip {
namespace {

constexpr int BADGE_PIXELS = 160;

kit::Icon BadgeIcon(BadgeShape shape) {
    switch (shape) {
        case BadgeShape::Levels:
            return kit::Icon::Levels;
        case BadgeShape::Board:
            return kit::Icon::Trophy;
        case BadgeShape::Speed:
            return kit::Icon::Next;
        default:
            return kit::Icon::None;
    }
}

}  // namespace

engine::GameObject* AddBadge(const kit::Kit& look, const AchievementInfo& info, bool unlocked,
                             engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 position, float size) {
    const engine::Sprite medal =
        engine::Sprite::FromImage(BadgeImage(BadgeColour(info), unlocked, BADGE_PIXELS), 100);
    engine::ui::Image* badge = kit::Picture("Badge", parent, anchor, position, {size, size}, medal);
    badge->raycastTarget = false;
    const engine::Color symbolColour =
        unlocked ? kit::TEXT_WHITE : engine::Color{0.55f, 0.51f, 0.68f, 1};
    const std::string symbol = BadgeSymbol(info);
    if (!symbol.empty()) {
        kit::Text("Symbol", badge->transform, kit::CENTER, {0, 0}, {size * 0.8f, size * 0.5f},
                  symbol, size * (symbol.size() > 2 ? 0.28f : 0.36f), symbolColour);
    } else if (const kit::Icon icon = BadgeIcon(info.Badge); icon != kit::Icon::None) {
        kit::Picture("Symbol", badge->transform, kit::CENTER, {0, 0}, {size * 0.5f, size * 0.5f},
                     look.Icon(icon), symbolColour)
            ->raycastTarget = false;
    }
    return badge->gameObject;
}

}  // namespace hexaflip
