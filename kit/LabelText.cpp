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

TwoLines SplitInTwoLines(const std::string& text, size_t lineLength) {
    if (text.size() <= lineLength)
        return {text, ""};
    const size_t middle = text.size() / 2;
    const size_t before = text.rfind(' ', middle);
    const size_t after = text.find(' ', middle);
    size_t cut = before;
    if (cut == std::string::npos || (after != std::string::npos && after - middle < middle - cut))
        cut = after;
    if (cut == std::string::npos)
        return {text, ""};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

TwoLines FitInTwoLines(const std::string& text, float fontSize, float width) {
    if (TextWidth(text, fontSize) <= width)
        return {text, ""};
    TwoLines best{text, ""};
    float bestWidth = TextWidth(text, fontSize);
    for (size_t space = text.find(' '); space != std::string::npos;
         space = text.find(' ', space + 1)) {
        TwoLines lines{text.substr(0, space), text.substr(space + 1)};
        const float wider =
            std::max(TextWidth(lines.first, fontSize), TextWidth(lines.second, fontSize));
        if (wider < bestWidth) {
            best = std::move(lines);
            bestWidth = wider;
        }
    }
    return {Ellipsized(best.first, fontSize, width), Ellipsized(best.second, fontSize, width)};
}

}  // namespace hexaflip::kit
