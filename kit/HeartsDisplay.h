#pragma once

// The hearts as slots, full or empty, one per heart of MaxHearts, with the time to the next heart
// below them ("next heart in 12:34", or "full"). Above MAX_SLOTS hearts the slots would shrink
// past reading: one heart with the count beside it ("4 / 12") stands for them. It reads the
// saved record every frame; the text changes once a second.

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
    static constexpr int MAX_SLOTS = 5;

    // MAX_SLOTS pictures, laid out for the record's MaxHearts: centred in a row of RowWidth,
    // each at most LargestSlot on a side.
    std::vector<engine::ui::Image*> Slots;
    engine::ui::Label* Count = nullptr;
    engine::ui::Label* Caption = nullptr;
    engine::Sprite FullHeart;
    engine::Sprite EmptyHeart;
    float RowWidth = 0;
    float LargestSlot = 0;

    void LateUpdate() override;

    // "full" while the hearts are full; otherwise the countdown to the next heart.
    static std::string CaptionText(int hearts, int maxHearts, int secondsToNextHeart);

  private:
    void LayOut(int maxHearts);

    int laidOutFor = 0;
};

}  // namespace hexaflip::kit
