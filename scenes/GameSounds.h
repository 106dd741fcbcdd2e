#pragma once

// The game's effects and tunes as sounds of the running audio device, synthesised when asked
// for (once per run: the sound manager that asks lives for the whole run); without an audio
// device nothing is made.

#include <string_view>
#include <vector>

#include "engine/platform/Backend.h"

namespace hexaflip {

// An effect ("Select", "Move", ...); 0 when silent.
engine::SoundId MakeGameSound(std::string_view name);
// A tune ("Menu", "Enemy", "Boss") as the sequence of its sections; empty when silent.
std::vector<engine::SequencePart> MakeGameMusic(std::string_view name);

}  // namespace hexaflip
