#pragma once

// The local rewarded video: a full-screen break drawn by the game, with an animated tip about
// playing and a countdown. Closing it before the end reports skipped; the end reports
// finished. It takes every press while it is open.

#include <array>
#include <functional>

#include "engine/Component.h"
#include "platform/AdsService.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace hexaflip {

class RewardedVideoBreak : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "RewardedVideoBreak";
    static constexpr float TIP_SECONDS = 5;
    static constexpr float FADE_SECONDS = 0.4f;

    // Opens the break on `canvas` for `seconds`; `closed` hears the outcome once.
    static RewardedVideoBreak* Open(engine::Transform& canvas, float seconds,
                                    std::function<void(ShowResult)> closed);

    void Update() override;
    // The close control.
    void Close();

    float Remaining() const { return duration - elapsed; }

  private:
    void Finish(ShowResult result);
    void ShowTip(int index);
    void Animate(float tipTime);

    float duration = 0;
    float elapsed = 0;
    int tipShown = -1;
    int firstTip = 0;
    bool finished = false;
    std::function<void(ShowResult)> closed;
    engine::ui::Label* countdown = nullptr;
    engine::ui::Image* progress = nullptr;
    std::array<engine::ui::Label*, 2> tipLines{};
    engine::ui::Label* tipCount = nullptr;
    engine::ui::CanvasGroup* tipGroup = nullptr;
    // The little board of the tip: a piece clones into the middle and takes the enemy's.
    engine::Transform* clone = nullptr;
    engine::Transform* captured = nullptr;
    engine::Transform* enemy = nullptr;
};

}  // namespace hexaflip
