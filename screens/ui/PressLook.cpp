/*
 * Shows a button's state each frame by lowering its face by Depth while pressed and choosing the
 * face's colour.
 */
#include "screens/ui/PressLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/ui/SlicedImage.h"

namespace hexaflip::kit {

void PressLook::LateUpdate() {
    if (Target == nullptr || Face == nullptr)
        return;
    // A disabled button stays up even while held.
    const bool down = Target->held() && Target->interactable;
    Face->SetAnchoredPosition(down ? engine::Vector2{Rest.x, Rest.y - Depth} : Rest);
    if (FaceImage != nullptr)
        FaceImage->color = Target->interactable ? FaceColor : DisabledColor;
}

}  // namespace hexaflip::kit
