#pragma once

// A label's text where the label may be missing (a layout without it, a test): "" to read,
// nothing to write. And a text broken for a label of two lines.

#include <string>
#include <utility>

namespace engine::ui {
class Label;
}

namespace hexaflip::kit {

std::string LabelText(const engine::ui::Label* label);
void SetLabelText(engine::ui::Label* label, const std::string& text);

using TwoLines = std::pair<std::string, std::string>;
// A text longer than `lineLength` characters, broken at the space nearest its middle so that
// each line stays legible; a shorter one, or one without a space, stays on the first line.
TwoLines SplitInTwoLines(const std::string& text, size_t lineLength);

}  // namespace hexaflip::kit
