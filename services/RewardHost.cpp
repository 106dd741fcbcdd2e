/*
 * Withdraws a destroyed host, unless another has since registered itself.
 */
#include "services/RewardHost.h"

namespace hexaflip {

RewardHost::~RewardHost() {
    if (current == this)
        current = nullptr;
}

}  // namespace hexaflip
