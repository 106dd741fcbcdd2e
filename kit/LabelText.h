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
// `text` in at most two lines of `width` at `fontSize`: whole on the first when it fits there,
// else broken at the space that leaves the wider line narrowest, as the running backend draws
// the words (a translation has words of its own lengths). A line may still be too wide where a
// word is: a label that shrinks to fit (bestFit) takes it so.
TwoLines BalancedInTwoLines(const std::string& text, float fontSize, float width);
// The same, for a label that keeps its size: a line still too wide is cut with an ellipsis.
TwoLines FitInTwoLines(const std::string& text, float fontSize, float width);

}  // namespace hexaflip::kit
