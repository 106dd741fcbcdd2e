#pragma once

// An achievement's badge on a panel: the drawn medal with its symbol, a total, a sign or an
// icon.

#include "engine/Math.h"
#include "platform/desktop/AchievementCatalogue.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexaflip {
namespace kit {
struct Kit;
}

engine::GameObject* AddBadge(const kit::Kit& look, const AchievementInfo& info, bool unlocked,
                             engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 position, float size);

}  // namespace hexaflip
