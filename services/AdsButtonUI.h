#pragma once

// Sits on a control that offers a rewarded video: the control is pressable, and its text
// white, only while a video is ready; a press asks the ad manager for one. Greyed, the line
// that offers the video says why: a video is on its way, or there is none to be had now.

#include <string>

#include "engine/Component.h"
#include "engine/Pixels.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace hexaflip {

class AdsButtonUI : public engine::Component {
  public:
    static constexpr engine::Color READY_TEXT_COLOR{1, 1, 1, 1};
    static constexpr engine::Color NOT_READY_TEXT_COLOR{110 / 255.0f, 110 / 255.0f, 110 / 255.0f,
                                                        1};

    // The reward this control asks for; set by the scene layout.
    std::string rewardType;
    // The line that offers the video; set by the scene layout, may be missing.
    engine::ui::Label* Offer = nullptr;

    static constexpr const char* LOADING_TEXT = "Video loading\u2026";
    static constexpr const char* NONE_TEXT = "No video right now";

    void Start() override;
    void Update() override;

  private:
    void ShowAd();

    engine::ui::Button* button = nullptr;
    engine::ui::Label* buttonText = nullptr;
    std::string offerText;  // the offer's own text, shown while a video is ready
};

}  // namespace hexaflip
