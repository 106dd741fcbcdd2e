#pragma once

// The one way panels of the game screen are shown and hidden. Showing centres a panel on its
// anchors and activates it; hiding puts it back where the screen layout placed it (remembered
// on its first hiding, on the panel itself) and deactivates it.

#include "engine/ui/RectTransform.h"

namespace hexaflip {

class ModalDialog {
  public:
    static void Show(engine::ui::Panel* value);
    static void Hide(engine::ui::Panel* value);
};

}  // namespace hexaflip
