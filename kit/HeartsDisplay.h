#pragma once

// The hearts as slots, full or empty, with the time to the next heart beside them ("next heart
// in 12:34", or "full"). It reads the saved record every frame; the text changes once a second.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace hexaflip::kit {

class HeartsDisplay : public engine::Component {
  public:
    std::vector<engine::ui::Image*> Slots;
    engine::ui::Label* Caption = nullptr;
    engine::Sprite FullHeart;
    engine::Sprite EmptyHeart;

    void LateUpdate() override;

    // "full" while the hearts are full; otherwise the countdown to the next heart.
    static std::string CaptionText(int hearts, int maxHearts, int secondsToNextHeart);
};

}  // namespace hexaflip::kit
