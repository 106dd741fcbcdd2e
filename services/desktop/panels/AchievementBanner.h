#pragma once

// The short "Achievement unlocked" banner at the top of the screen: it slides in, stays a
// moment and slides out; unlocks that come together are shown one after the other. It never
// takes a press, and never covers a dialog: while one is shown the banners wait, and one on
// screen when a dialog opens steps aside and comes back whole once the dialog has closed.

#include <deque>

#include "engine/Component.h"
#include "platform/desktop/AchievementCatalogue.h"
#include "text/Translation.h"

namespace engine {
class Transform;
}

namespace hexaflip {

class AchievementBanner : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "AchievementBanner";
    static constexpr const char* TITLE = text::Mark("Achievement unlocked");
    static constexpr float SLIDE_SECONDS = 0.35f;
    static constexpr float SHOW_SECONDS = 3.0f;  // slides included

    // Queues the banner of `info` on the canvas's banner, made on first use.
    static void Announce(engine::Transform& canvas, const AchievementInfo& info);

    void Update() override;

    // The one on screen now, or null.
    const AchievementInfo* Showing() const { return showing; }
    size_t Waiting() const { return waiting.size(); }

  private:
    void Build(const AchievementInfo& info);

    std::deque<const AchievementInfo*> waiting;
    const AchievementInfo* showing = nullptr;
    engine::GameObject* card = nullptr;
    float shownFor = 0;
};

}  // namespace hexaflip
