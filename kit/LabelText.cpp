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

}  // namespace hexaflip::kit
