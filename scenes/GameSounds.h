#pragma once

// The game's effects and tunes as sounds of the running audio device, synthesised when asked
// for (once per run: the sound manager that asks lives for the whole run); without an audio
// device nothing is made.

#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/platform/Backend.h"

namespace hexaflip {

// An effect ("Select", "Move", ...); 0 when silent.
engine::SoundId MakeGameSound(std::string_view name);
// A tune ("Menu", "Enemy", "Boss") as the sequence of its sections; empty when silent.
std::vector<engine::SequencePart> MakeGameMusic(std::string_view name);
// The same for an AudioSource to make on a worker thread when it is wanted (a tune takes a tenth
// of a second to synthesise); empty for a device that sounds nothing, which MakeGameMusic serves
// at once.
std::function<engine::AudioSource::SequenceUpload()> GameMusicMaker(std::string_view name);
// Starts synthesising a tune on a worker thread now, for the next GameMusicMaker of that name
// to take over: the first tune is ready when its scene opens.
void PrepareGameMusic(std::string_view name);

}  // namespace hexaflip
