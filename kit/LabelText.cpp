/*
 * Reads and writes labels that may be null, and splits a text over two lines by measured width.
 * FitInTwoLines builds on BalancedInTwoLines and shortens what is still too wide.
 */
#include "kit/LabelText.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "kit/Kit.h"

namespace hexaflip::kit {

std::string LabelText(const engine::ui::Label* label) {
    return label ? label->text : std::string();
}

void SetLabelText(engine::ui::Label* label, const std::string& text) {
    if (label)
        label->text = text;
}

TwoLines BalancedInTwoLines(const std::string& text, float fontSize, float width) {
    TwoLines best{text, ""};
    float bestWidth = TextWidth(text, fontSize);
    if (bestWidth <= width)
        return best;
    // Tries every space as the break, which is dropped; a text without spaces stays whole on the
    // first line, however wide.
    for (size_t space = text.find(' '); space != std::string::npos;
         space = text.find(' ', space + 1)) {
        TwoLines lines{text.substr(0, space), text.substr(space + 1)};
        const float wider =
            std::max(TextWidth(lines.first, fontSize), TextWidth(lines.second, fontSize));
        // Strictly less, so of equal breaks the first wins.
        if (wider < bestWidth) {
            best = std::move(lines);
            bestWidth = wider;
        }
    }
    return best;
}

TwoLines FitInTwoLines(const std::string& text, float fontSize, float width) {
    const TwoLines lines = BalancedInTwoLines(text, fontSize, width);
    return {Ellipsized(lines.first, fontSize, width), Ellipsized(lines.second, fontSize, width)};
}

}  // namespace hexaflip::kit
