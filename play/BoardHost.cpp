/*
 * Clears the shared host pointer unless another host has already taken it.
 */
#include "play/BoardHost.h"

namespace hexaflip {

BoardHost::~BoardHost() {
    if (current == this)
        current = nullptr;
}

}  // namespace hexaflip
