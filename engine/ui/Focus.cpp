/*
 * Moves the keyboard's focus between buttons and draws its ring. The static state is shared by
 * every call: the focused button's address, the rectangle it was last seen at and whether the ring
 * shows. Lookups ask ReachableButtons for a fresh list and match the address against it, so the
 * stored pointer is compared but not followed. Set, Next and Move end in Remember, which updates
 * all three values together, while DrawRing refreshes the rectangle as the button moves.
 */
#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {

// A row or a column is worth more than a diagonal of the same length.
constexpr float SIDEWAYS_WEIGHT = 2;
// The ring's width and its gap from the button, in parts of the window's shorter side.
constexpr float RING_WIDTH = 0.006f;
constexpr float RING_GAP = 0.008f;
constexpr Color RING_COLOR{1.0f, 0.86f, 0.32f, 1};
// A dark edge outside the bright one keeps the ring seen on light buttons too.
constexpr Color RING_SHADOW{0.05f, 0.03f, 0.12f, 0.7f};

Button* ButtonOf(const UiElement& element) {
    return element.object->GetComponent<Button>();
}

void DrawFrame(const Rect& outer, float width, Color color) {
    Backend& backend = Engine::current()->backend();
    const auto bar = [&](float x0, float y0, float x1, float y1) {
        DrawQuad quad;
        quad.centerX = (x0 + x1) / 2;
        quad.centerY = (y0 + y1) / 2;
        quad.width = x1 - x0;
        quad.height = y1 - y0;
        quad.tint = color;
        backend.Draw(quad);
    };
    const Rect& r = outer;
    // The top and bottom bars take the full width and the side bars fit between them. No pixel is
    // covered twice, which would show as darker corners in a translucent colour such as
    // RING_SHADOW.
    bar(r.min.x, r.min.y, r.max.x, r.min.y + width);
    bar(r.min.x, r.max.y - width, r.max.x, r.max.y);
    bar(r.min.x, r.min.y + width, r.min.x + width, r.max.y - width);
    bar(r.max.x - width, r.min.y + width, r.max.x, r.max.y - width);
}

Rect Grown(const Rect& r, float by) {
    return {{r.min.x - by, r.min.y - by}, {r.max.x + by, r.max.y + by}};
}

}  // namespace

// The result is taken from the live element rather than from the argument, whose button may be
// gone.
Button* Focus::Find(const std::vector<UiElement>& reachable, const Button* button) {
    if (button == nullptr)
        return nullptr;
    for (const UiElement& element : reachable) {
        if (ButtonOf(element) == button)
            return ButtonOf(element);
    }
    return nullptr;
}

void Focus::Remember(const UiElement& element) {
    focused_ = ButtonOf(element);
    lastRect_ = element.shownRect;
    shown_ = true;
}

Button* Focus::Current() {
    if (!shown_ || focused_ == nullptr)
        return nullptr;
    return Find(ReachableButtons(), focused_);
}

// A button that is not reachable leaves the focus and the ring as they were.
void Focus::Set(Button* button) {
    for (const UiElement& element : ReachableButtons()) {
        if (ButtonOf(element) == button) {
            Remember(element);
            return;
        }
    }
}

void Focus::Next(bool backwards) {
    const std::vector<UiElement> reachable = ReachableButtons();
    if (reachable.empty())
        return;
    const int count = static_cast<int>(reachable.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (ButtonOf(reachable[i]) == focused_)
            at = i;
    }
    // Stepping back adds count - 1 instead of subtracting 1, so the remainder is not taken of a
    // negative number: with 4 buttons, back from 0 gives (0 + 3) % 4 = 3.
    int next = 0;
    if (at < 0)
        next = backwards ? count - 1 : 0;
    else
        next = (at + (backwards ? count - 1 : 1)) % count;
    Remember(reachable[next]);
}

bool Focus::Move(FocusDirection direction) {
    const std::vector<UiElement> reachable = ReachableButtons();
    const Button* current = Find(reachable, focused_);
    if (current == nullptr)
        return false;
    Vector2 from;
    for (const UiElement& element : reachable) {
        if (ButtonOf(element) == current)
            from = element.shownRect.center();
    }
    // A unit step on the screen, where y grows downwards.
    Vector2 way;
    switch (direction) {
        case FocusDirection::Up:
            way = {0, -1};
            break;
        case FocusDirection::Down:
            way = {0, 1};
            break;
        case FocusDirection::Left:
            way = {-1, 0};
            break;
        case FocusDirection::Right:
            way = {1, 0};
            break;
    }
    const UiElement* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const UiElement& element : reachable) {
        if (ButtonOf(element) == current)
            continue;
        const Vector2 to = element.shownRect.center();
        const float dx = to.x - from.x, dy = to.y - from.y;
        // With a unit step, the dot product is the distance ahead and the cross product the
        // distance off the axis. Buttons behind, level or less than a pixel ahead are passed over.
        const float along = dx * way.x + dy * way.y;
        const float sideways = std::abs(dx * way.y - dy * way.x);
        if (along < 1)
            continue;
        // A button 300 straight ahead scores 300, while one 200 ahead and 80 aside scores 200 + 2
        // * 80 = 360 and loses, though it is nearer.
        const float score = along + SIDEWAYS_WEIGHT * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &element;
        }
    }
    if (best == nullptr)
        return false;
    Remember(*best);
    return true;
}

// Only looks: the caller has to pass the result to Set for it to take the focus.
Button* Focus::NearestToLast() {
    const std::vector<UiElement> reachable = ReachableButtons();
    const UiElement* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Vector2 last = lastRect_.center();
    for (const UiElement& element : reachable) {
        const Vector2 at = element.shownRect.center();
        const float distance = std::hypot(at.x - last.x, at.y - last.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &element;
        }
    }
    return best ? ButtonOf(*best) : nullptr;
}

void Focus::DrawRing() {
    if (!shown_ || focused_ == nullptr)
        return;
    for (const UiElement& element : ReachableButtons()) {
        if (ButtonOf(element) != focused_)
            continue;
        // Kept up to date while the button slides, so that NearestToLast measures from where the
        // ring was last drawn.
        lastRect_ = element.shownRect;
        const float side = static_cast<float>(std::min(Screen::width(), Screen::height()));
        // At a shorter side of 1080 the ring is 6 pixels wide with a gap of 9; small windows still
        // get 2 of each.
        const float width = std::max(2.0f, std::round(side * RING_WIDTH));
        const float gap = std::max(2.0f, std::round(side * RING_GAP));
        const Rect inner = Grown(element.shownRect, gap);
        // Drawn first, from one pixel outside the bright ring to one pixel inside it, so a thin
        // dark line is left on both edges.
        DrawFrame(Grown(inner, width + 1), width + 2, RING_SHADOW);
        DrawFrame(Grown(inner, width), width, RING_COLOR);
        return;
    }
}

void Focus::Reset() {
    focused_ = nullptr;
    lastRect_ = {};
    shown_ = false;
}

}  // namespace engine::ui
