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

// A part of a tune in the same format: `bodyFrames` of its own, then the tail its notes ring
// past them, which is laid over the start of the section that follows.
struct TuneSection {
    std::vector<int16_t> samples;
    int bodyFrames = 0;
};
// A tune as its few distinct sections and the order they are played in (a minute or more), then
// again from the top. An unknown name gives no sections.
struct Tune {
    std::vector<TuneSection> sections;
    std::vector<int> order;
};
Tune MakeTune(std::string_view name);
// The same without the sound: the order and each section's body, its samples left empty (for a
// device that plays nothing).
Tune TuneShape(std::string_view name);

// One round of a tune's arrangement as one buffer, made to be played on repeat: the end runs
// straight into the start. An unknown name gives an empty buffer. (The game plays the sections
// of MakeTune instead, which take a fraction of the memory.)
std::vector<int16_t> MakeMusic(std::string_view name);

}  // namespace hexaflip::synth
