#include "kit/LabelText.h"

#include "engine/ui/Label.h"

namespace hexaflip::kit {

std::string LabelText(const engine::ui::Label* label) {
    return label ? label->text : std::string();
}

void SetLabelText(engine::ui::Label* label, const std::string& text) {
    if (label)
        label->text = text;
}

}  // namespace hexaflip::kit
