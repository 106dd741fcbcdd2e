#pragma once

// Where a desktop window goes: the first one fits the screen it opens on, a remembered one is
// brought back onto a screen that still exists. Plain geometry in screen points.

#include <optional>
#include <vector>

namespace engine {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct WindowPlacement {
    int display = 0;
    ScreenRect window;  // the windowed size and place, also while full screen
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// A phone held upright: the shape of the game's design.
inline constexpr float PORTRAIT_ASPECT = 3.0f / 5;
// Room for the title bar and the desktop's panels of the usable area's own measure.
inline constexpr float FIRST_WINDOW_HEIGHT_SHARE = 0.9f;

// The first window on a screen whose usable area is `usable`: at most 90 % of its height, in
// portrait proportions, never wider than it, centred in it.
ScreenRect FirstWindow(const ScreenRect& usable);

// `window` moved, and shrunk where it must be, so that it lies wholly inside `usable`.
ScreenRect ClampOnto(const ScreenRect& window, const ScreenRect& usable);

// The window of this run: `remembered` (from the last run) brought back onto its screen, or onto
// the first one when that screen is gone; without it, the first window on the first screen.
// `displays` are the usable areas of the screens present now.
WindowPlacement PlaceWindow(const std::optional<WindowPlacement>& remembered,
                            const std::vector<ScreenRect>& displays);

}  // namespace engine
