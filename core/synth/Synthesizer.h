#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "synth/SynthFormat.h"

namespace hexaflip::synth {

// The effect names the game plays, spelled as the game asks for them.
inline constexpr std::array<std::string_view, 7> SOUND_NAMES = {"Select", "Move", "Jump", "Hit",
                                                                "Win",    "Lose", "Draw"};
// The three tunes the music can be switched to.
inline constexpr std::array<std::string_view, 3> MUSIC_NAMES = {"Menu", "Enemy", "Boss"};

// A short effect as interleaved signed 16-bit stereo at SAMPLE_RATE. It starts and ends at
// silence. An unknown name (names are case-sensitive) gives an empty buffer.
std::vector<int16_t> MakeSound(std::string_view name);

// One round of a tune in the same format, made to be played on repeat: the end runs straight into
// the start. An unknown name gives an empty buffer.
std::vector<int16_t> MakeMusic(std::string_view name);

}  // namespace hexaflip::synth
