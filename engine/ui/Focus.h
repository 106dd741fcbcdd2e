#pragma once

// The keyboard's focus among the buttons: one button at a time, drawn with a ring while the
// keyboard (or a game controller) is in use. Only a button a press could reach takes it: shown,
// pressable and not covered, so a dialog keeps it among its own controls.

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

namespace engine::ui {

class Button;

enum class FocusDirection { Up, Down, Left, Right };

class Focus {
  public:
    // The focused button while the ring shows and a press can reach it; null otherwise.
    static Button* Current();
    // Focuses `button` and shows the ring.
    static void Set(Button* button);
    static bool RingShown() { return shown_; }
    // The ring goes (a pointer took over); the focus is kept for the next key.
    static void HideRing() { shown_ = false; }
    // The next reachable button in drawing order (the previous one backwards), wrapping round;
    // the first (the last) when none has the focus. Shows the ring.
    static void Next(bool backwards);
    // The nearest reachable button that way, rows and columns before diagonals. False when there
    // is none: the focus stays.
    static bool Move(FocusDirection direction);
    // The reachable button nearest to where the focused one was last seen: a page that slid
    // away leaves its place to the same place on the next page. Null when none is reachable.
    static Button* NearestToLast();
    // Drawn over the UI by the engine each frame while the ring shows.
    static void DrawRing();
    static void Reset();

  private:
    static Button* Find(const std::vector<UiElement>& reachable, const Button* button);
    static void Remember(const UiElement& element);

    // Compared with the reachable buttons, never used before it is found among them: it may
    // have been destroyed since.
    static inline const Button* focused_ = nullptr;
    static inline Rect lastRect_;
    static inline bool shown_ = false;
};

}  // namespace engine::ui
