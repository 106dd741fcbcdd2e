#pragma once

// The game's effects and tunes as sounds of the running audio device. The samples are
// synthesised once per run, on first use; without an audio device nothing is made.

#include <string_view>

#include "engine/platform/Backend.h"

namespace hexaflip {

// An effect ("Select", "Move", ...) or a tune ("Menu", "Enemy", "Boss"); 0 when silent.
engine::SoundId MakeGameSound(std::string_view name);
engine::SoundId MakeGameMusic(std::string_view name);

}  // namespace hexaflip
