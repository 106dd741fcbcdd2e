#pragma once

// The one way panels of the game screen are shown and hidden. Showing centres a panel on its
// anchors and activates it; hiding puts it back where the screen layout placed it (remembered
// on its first hiding) and deactivates it. Entries live for the whole run, across scene loads.

#include <cstdint>
#include <map>

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace hexaflip {

class ModalDialog {
  public:
    static void Show(engine::ui::Panel* value);
    static void Hide(engine::ui::Panel* value);

  private:
    // Keyed by the object's id, never reused, so a panel of a new scene load never finds the
    // entry of a destroyed one at the same address.
    static std::map<uint64_t, engine::Vector2>& Modals();
};

}  // namespace hexaflip
