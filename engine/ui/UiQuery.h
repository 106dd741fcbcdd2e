#pragma once

// The UI as a player sees it, for scripts and checks: the shown elements in drawing order and
// the buttons a press can reach. Positions are in reference canvas units (a 1080 x 1920 view,
// scaled to fit the window as the game's canvas is), origin top left, y down.

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

inline constexpr Vector2 REFERENCE_CANVAS{1080, 1920};

enum class ElementKind { PanelKind, LabelKind, ImageKind, ButtonKind };

struct UiElement {
    GameObject* object = nullptr;
    int depth = 0;  // 0 for a canvas, 1 for its children, ...
    ElementKind kind = ElementKind::PanelKind;
    std::string text;       // a label's text; a button's first label; empty otherwise
    Rect screenRect;        // the whole rectangle, screen pixels, y down
    Rect shownRect;         // the part inside the window and any scroll view that clips it
    bool disabled = false;  // a button that does not take presses
};

// Screen pixels per reference canvas unit.
float ReferenceScale();
Vector2 ReferenceToScreen(Vector2 canvasPoint);
Rect ScreenToReference(const Rect& screenRect);

// Every active element that shows at least partly inside the window, depth first in drawing
// order. Elements hidden by a zero scale or a fully transparent group are left out.
std::vector<UiElement> ShownElements();

// The shown rectangles (screen pixels) of the pictures and texts in `root`'s subtree: what a
// player sees of it.
std::vector<Rect> ShownGraphicRects(const Transform& root);

// The topmost shown, pressable button whose object name or label text is `name`, and whose
// centre a press would reach (nothing drawn over it there).
std::optional<UiElement> FindPressableButton(const std::string& name);

// The shown, pressable buttons that a press at their centre would reach (nothing drawn over
// them there), in drawing order: what the keyboard's focus may rest on.
std::vector<UiElement> ReachableButtons();

// One line per element: two spaces per depth, `kind name "text" x y w h`, " disabled", and
// " focused" for the button that has the keyboard's focus while its ring shows.
std::string DumpUi();

}  // namespace engine::ui
