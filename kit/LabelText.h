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
// `text` in at most two lines of `width` at `fontSize`: whole on the first when it fits there,
// else broken at the space that leaves the wider line narrowest (a translation has words of its
// own lengths); a line still too wide is cut with an ellipsis.
TwoLines FitInTwoLines(const std::string& text, float fontSize, float width);

}  // namespace hexaflip::kit
