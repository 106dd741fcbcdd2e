#pragma once

// The checks of a window's layout that every screen must pass, whichever scene it belongs to.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRenderer.h"
#include "kit/Kit.h"

namespace gametest {

struct Window {
    int width, height;
};
inline void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

constexpr float PIXEL = 1;  // rounding of drawn text and rectangles

inline std::string Describe(const engine::ui::Rect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ") - (" << r.max.x << ", " << r.max.y << ")";
    return out.str();
}

inline std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name;
    for (const engine::Transform* t = object->transform->parent(); t; t = t->parent())
        path = t->gameObject->name + "/" + path;
    return path;
}

// Shown buttons that nothing but other buttons covers at their centre: the ones a player
// sees (a dialog's backdrop hides the buttons below it; a button over another overlaps it).
inline std::vector<engine::ui::UiElement> VisibleButtons(
    const std::vector<engine::ui::UiElement>& shown) {
    const std::vector<engine::ui::UiTarget> targets = engine::ui::Targets();
    std::vector<engine::ui::UiElement> visible;
    for (const engine::ui::UiElement& element : shown) {
        if (element.kind != engine::ui::ElementKind::ButtonKind)
            continue;
        const engine::Vector2 centre = element.shownRect.center();
        for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
            if (!t->screenRect.Contains(centre))
                continue;
            if (t->object->transform->IsChildOf(element.object->transform)) {
                visible.push_back(element);
                break;
            }
            if (t->object->GetComponentInParent<engine::ui::Button>() == nullptr)
                break;  // hidden under a picture that is no button
        }
    }
    return visible;
}

// Every shown label holds its text, at a readable size; the buttons a player sees lie inside the
// window and clear of each other.
inline void CheckShownLayout(int width, int height) {
    const Window window{width, height};
    const std::vector<engine::ui::UiElement> shown = engine::ui::ShownElements();
    for (const engine::ui::UiElement& element : shown) {
        auto* label = element.object->GetComponent<engine::ui::Label>();
        if (element.kind != engine::ui::ElementKind::LabelKind || label == nullptr ||
            label->text.empty())
            continue;
        const engine::Vector2 text = label->renderedSize();
        EXPECT_LE(text.x, element.screenRect.width() + PIXEL)
            << PathOf(element.object) << " \"" << label->text << "\" is too wide";
        EXPECT_LE(text.y, element.screenRect.height() + PIXEL)
            << PathOf(element.object) << " \"" << label->text << "\" is too high";
        // A longer translation may take a smaller font, never an unreadable one.
        EXPECT_GE(label->fittedShare(), hexaflip::kit::MIN_FONT_SHARE)
            << PathOf(element.object) << " \"" << label->text << "\" shrinks to "
            << label->fittedShare() << " of its size";
    }
    const std::vector<engine::ui::UiElement> buttons = VisibleButtons(shown);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::ui::Rect& r = buttons[i].screenRect;
        EXPECT_TRUE(r.min.x >= -PIXEL && r.min.y >= -PIXEL && r.max.x <= window.width + PIXEL &&
                    r.max.y <= window.height + PIXEL)
            << PathOf(buttons[i].object) << " at " << Describe(r) << " leaves the window";
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::ui::Rect& o = buttons[j].screenRect;
            const float w = std::min(r.max.x, o.max.x) - std::max(r.min.x, o.min.x);
            const float h = std::min(r.max.y, o.max.y) - std::max(r.min.y, o.min.y);
            EXPECT_FALSE(w > PIXEL && h > PIXEL)
                << PathOf(buttons[i].object) << " " << Describe(r) << " overlaps "
                << PathOf(buttons[j].object) << " " << Describe(o);
        }
    }
}

// The tallest stretch of `root`'s height that no shown label, picture or button inside it
// covers, as a share of that height: an empty band in a card or a screen's column. What fills
// the whole of it (a page, a backdrop) does not count.
inline float LargestEmptyBand(const engine::Transform& root) {
    const std::vector<engine::ui::UiElement> shown = engine::ui::ShownElements();
    engine::ui::Rect area;
    std::vector<std::pair<float, float>> covered;
    for (const engine::ui::UiElement& element : shown) {
        if (element.object->transform == &root)
            area = element.screenRect;
    }
    if (area.height() <= 0)
        return 1;
    for (const engine::ui::UiElement& element : shown) {
        const engine::ui::Rect& r = element.screenRect;
        if (element.kind == engine::ui::ElementKind::PanelKind ||
            element.object->transform == &root || !element.object->transform->IsChildOf(&root) ||
            r.height() >= 0.9f * area.height())
            continue;
        covered.push_back({std::max(r.min.y, area.min.y), std::min(r.max.y, area.max.y)});
    }
    std::sort(covered.begin(), covered.end());
    float reached = area.min.y, band = 0;
    for (const auto& [top, bottom] : covered) {
        band = std::max(band, top - reached);
        reached = std::max(reached, bottom);
    }
    band = std::max(band, area.max.y - reached);
    return band / area.height();
}

}  // namespace gametest
