/*
 * Derives a button's look from its present state every frame, so no press or release event has to
 * be caught and none can be missed.
 */
#include "kit/PressLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/Kit.h"
#include "kit/SlicedImage.h"

namespace hexaflip::kit {

void PressLook::LateUpdate() {
    if (Target == nullptr || Face == nullptr)
        return;
    const bool down = Target->held() && Target->interactable;
    // Y points up: a face resting at y 4 with Depth 10 is drawn at -6 while held.
    Face->SetAnchoredPosition(down ? engine::Vector2{Rest.x, Rest.y - Depth} : Rest);
    const engine::Color face = Target->interactable ? FaceColor : DisabledColor;
    if (FaceImage != nullptr)
        FaceImage->color = face;
    if (LipImage != nullptr)
        LipImage->color = LipColor(face);
}

}  // namespace hexaflip::kit
