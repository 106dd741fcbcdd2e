#include "scenes/MusicPrefetch.h"

#include "scenes/GameSounds.h"

namespace hexaflip {

void MusicPrefetch::Update() {
    // The first Update comes in the frame that draws the first picture.
    if (++frames_ == 2) {
        PrepareGameMusic("Menu");
        enabled = false;
    }
}

}  // namespace hexaflip
