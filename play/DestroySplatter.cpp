#include "play/DestroySplatter.h"

#include "engine/GameObject.h"

namespace hexaflip {

// One request is enough: the first one due removes the object.
void DestroySplatter::Start() {
    engine::Destroy(gameObject, LIFETIME_SECONDS);
}

}  // namespace hexaflip
