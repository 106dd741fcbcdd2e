/*
 * Works out a window's rectangle in whole numbers, from the arguments alone. With nothing
 * remembered, PlaceWindow returns FirstWindow's centred portrait shape. Otherwise it checks the
 * display index and passes the rectangle through ClampOnto.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenRect FirstWindow(const ScreenRect& usable) {
    int height = static_cast<int>(std::floor(usable.height * FIRST_WINDOW_HEIGHT_SHARE));
    int width = static_cast<int>(std::lround(height * PORTRAIT_ASPECT));
    // Height leads unless the area is too narrow: 1366 by 768 gives a window 415 wide and 691
    // high, while 300 by 1000 ends as 300 by 500.
    if (width > usable.width) {
        width = usable.width;
        height = static_cast<int>(std::lround(width / PORTRAIT_ASPECT));
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
            height};
}

ScreenRect ClampOnto(const ScreenRect& window, const ScreenRect& usable) {
    ScreenRect r = window;
    // Size is settled before position, whose upper limit subtracts it: a window 500 wide at x
    // 1800, on an area from 0 to 1920, moves to 1420.
    r.width = std::clamp(r.width, 1, std::max(usable.width, 1));
    r.height = std::clamp(r.height, 1, std::max(usable.height, 1));
    r.x = std::clamp(r.x, usable.x, usable.x + usable.width - r.width);
    r.y = std::clamp(r.y, usable.y, usable.y + usable.height - r.height);
    return r;
}

WindowPlacement PlaceWindow(const std::optional<WindowPlacement>& remembered,
                            const std::vector<ScreenRect>& displays) {
    const ScreenRect fallback{0, 0, 1280, 720};
    WindowPlacement placement;
    if (!remembered) {
        placement.window = FirstWindow(displays.empty() ? fallback : displays.front());
        return placement;
    }
    placement = *remembered;
    // With no displays every index is out of range, so it becomes 0 and the fallback area serves.
    if (placement.display < 0 || placement.display >= static_cast<int>(displays.size()))
        placement.display = 0;
    const ScreenRect usable = displays.empty() ? fallback : displays[placement.display];
    // A screen that is gone took its coordinates with it: the window starts afresh there.
    if (placement.display != remembered->display)
        placement.window = FirstWindow(usable);
    placement.window = ClampOnto(placement.window, usable);
    return placement;
}

}  // namespace engine
