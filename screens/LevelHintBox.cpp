#include "screens/LevelHintBox.h"

#include <vector>

#include "engine/ui/RectTransform.h"
#include "kit/Kit.h"
#include "kit/LabelText.h"
#include "kit/OrientationLayout.h"

namespace hexaflip {

void LevelHintBox::Show(const std::string& hint) {
    hint_ = hint;
    Wrap();
}

std::string LevelHintBox::ShownText() const {
    std::string shown;
    for (const engine::ui::Label* line : Lines) {
        if (line == nullptr || line->text.empty())
            continue;
        shown += (shown.empty() ? "" : " ") + line->text;
    }
    return shown;
}

void LevelHintBox::Update() {
    const bool landscape = kit::IsLandscape();
    auto* box = GetComponent<engine::ui::RectTransform>();
    // The layout puts the card back at its built size when the shape flips.
    if (wrappedLandscape_ != static_cast<int>(landscape) ||
        (landscape && box && box->sizeDelta.y != LandscapeHeight()))
        Wrap();
}

float LevelHintBox::LandscapeHeight() const {
    return 2 * PADDING + LINE_HEIGHT * static_cast<float>(lineCount_);
}

namespace {

// The lines at the narrowest width that needs no more of them than `width` does, so that they
// come out about as long as each other.
std::vector<std::string> EvenLines(const std::string& text, float fontSize, float width) {
    std::vector<std::string> lines = kit::WrappedLines(text, fontSize, width);
    float low = width / 2, high = width;
    for (int step = 0; step < 10; ++step) {
        const float middle = (low + high) / 2;
        std::vector<std::string> tried = kit::WrappedLines(text, fontSize, middle);
        if (tried.size() <= lines.size()) {
            high = middle;
            lines = std::move(tried);
        } else {
            low = middle;
        }
    }
    return lines;
}

}  // namespace

void LevelHintBox::Wrap() {
    if (Lines[0] == nullptr)
        return;
    const bool landscape = kit::IsLandscape();
    wrappedLandscape_ = landscape;
    const float width = landscape ? LandscapeWidth : PortraitWidth;
    const float fontSize = Lines[0]->fontSize;
    std::vector<std::string> lines;
    if (landscape) {
        lines = EvenLines(hint_, fontSize, width);
        // More than the box holds: the last line takes the rest, and shrinks to fit.
        while (lines.size() > MAX_LINES) {
            lines[MAX_LINES - 1] += " " + lines[MAX_LINES];
            lines.erase(lines.begin() + MAX_LINES);
        }
    } else {
        const kit::TwoLines two = kit::BalancedInTwoLines(hint_, fontSize, width);
        lines = {two.first, two.second};
    }
    lineCount_ = static_cast<int>(lines.size());
    lines.resize(MAX_LINES);
    if (landscape) {
        for (engine::ui::RectTransform* card :
             {GetComponent<engine::ui::RectTransform>(), Backdrop})
            if (card)
                card->sizeDelta.y = LandscapeHeight();
    }
    for (int i = 0; i < MAX_LINES; ++i) {
        if (Lines[i] == nullptr)
            continue;
        kit::SetLabelText(Lines[i], lines[i]);
        Lines[i]->gameObject->SetActive(landscape || i < PORTRAIT_LINES);
    }
}

}  // namespace hexaflip
