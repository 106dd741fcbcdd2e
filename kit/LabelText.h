#pragma once

// A label's text where the label may be missing (a layout without it, a test): "" to read,
// nothing to write.

#include <string>

namespace engine::ui {
class Label;
}

namespace hexaflip::kit {

std::string LabelText(const engine::ui::Label* label);
void SetLabelText(engine::ui::Label* label, const std::string& text);

}  // namespace hexaflip::kit
