#pragma once

// The pressed state of a kit button: while held, its face sinks onto the lip below it; while
// not interactable, the face and the lip under it turn grey.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pixels.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace hexaflip::kit {

class SlicedImage;

class PressLook : public engine::Component {
  public:
    engine::ui::Button* Target = nullptr;
    engine::ui::RectTransform* Face = nullptr;
    SlicedImage* FaceImage = nullptr;
    SlicedImage* LipImage = nullptr;  // greyed with the face, in its own darker shade
    engine::Color FaceColor;
    engine::Color DisabledColor;
    engine::Vector2 Rest;  // the face's anchored position while up
    float Depth = 10;      // canvas units it sinks

    void LateUpdate() override;
};

}  // namespace hexaflip::kit
