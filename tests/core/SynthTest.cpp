// Properties of the made sounds that a listener would notice: silence, clipping, clicks, a hum of
// DC, a loop that jumps at its seam, a tune stuck on one note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "synth/Synthesizer.h"

namespace hexaflip::synth {
namespace {

// Dividing by 32767 maps the largest positive sample to exactly 1.0; -32768 lands a hair beyond
// -1.0.
constexpr double FULL_SCALE = 32767.0;

struct Channel {
    std::vector<double> samples;  // as fractions of full scale
};

// Deals the interleaved samples out in turn, so with two channels samples 0, 2, 4 go left and 1,
// 3, 5 go right. There are CHANNELS entries even for empty input, so callers may index a channel
// without checking.
std::vector<Channel> SplitChannels(const std::vector<int16_t>& pcm) {
    std::vector<Channel> channels(CHANNELS);
    for (size_t i = 0; i < pcm.size(); ++i) {
        channels[i % CHANNELS].samples.push_back(pcm[i] / FULL_SCALE);
    }
    return channels;
}

// The vector counts samples, not frames, hence the division by both rate and channels: at 44100
// and two channels, 88200 samples last one second.
double Seconds(const std::vector<int16_t>& pcm) {
    return static_cast<double>(pcm.size()) / (SAMPLE_RATE * CHANNELS);
}

double Peak(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t sample : pcm) {
        // The absolute value is taken in int, because 32768, the magnitude of the lowest sample,
        // does not fit in int16_t.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak / FULL_SCALE;
}

// Averages the half-open range from `from` up to but not including `to`. The range must lie within
// the samples and not be empty: 0.0 / 0 is NaN, which fails each comparison made with it.
double Mean(const std::vector<double>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += samples[i];
    }
    return sum / static_cast<double>(to - from);
}

// Squaring keeps opposite signs from cancelling: samples alternating between 0.5 and -0.5 have a
// mean of 0 but an RMS of 0.5. The range follows the same rule as in Mean.
double Rms(const std::vector<double>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += samples[i] * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The strongest equal-tempered pitch (MIDI 36 to 96) in a window, by Goertzel energy.
int StrongestPitch(const std::vector<double>& samples, size_t from, size_t length) {
    // Stays -1 when no pitch has energy above zero, as in a window of pure zeros.
    // MovesThroughSeveralPitches would count that as one more value in its set.
    int best = -1;
    double bestEnergy = 0.0;
    for (int midi = 36; midi <= 96; ++midi) {
        // MIDI 69 is 440 Hz and twelve steps double the frequency, so the search runs from about
        // 65 Hz (36) to 2093 Hz (96).
        const double hz = 440.0 * std::exp2((midi - 69) / 12.0);
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / SAMPLE_RATE);
        // The filter's memory must start from zero for each pitch, or energy from the previous
        // candidate would leak into this one.
        double previous = 0.0;
        double beforePrevious = 0.0;
        for (size_t i = from; i < from + length; ++i) {
            // A resonator tuned to this pitch: input at its frequency builds up over the window,
            // while other frequencies largely cancel.
            const double current = samples[i] + coefficient * previous - beforePrevious;
            beforePrevious = previous;
            previous = current;
        }
        // The squared magnitude at this pitch, from the last two filter values alone. The energies
        // are only compared with each other, so no root or scaling is needed.
        const double energy = previous * previous + beforePrevious * beforePrevious -
                              coefficient * previous * beforePrevious;
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = midi;
        }
    }
    return best;
}

struct Case {
    std::string name;
    bool music;
};

// The flag picks the generator in Make, since effects and tunes are looked up by separate
// functions.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (auto name : SOUND_NAMES) {
        cases.push_back({std::string(name), false});
    }
    for (auto name : MUSIC_NAMES) {
        cases.push_back({std::string(name), true});
    }
    return cases;
}

std::vector<int16_t> Make(const Case& c) {
    return c.music ? MakeMusic(c.name) : MakeSound(c.name);
}

class EverySound : public ::testing::TestWithParam<Case> {
  protected:
    // Made once per case: the tunes take a moment.
    const std::vector<int16_t>& Pcm() {
        // GoogleTest builds a new fixture for each test, so the cache is static to outlive them.
        // It is keyed by name alone, which works because no effect shares its name with a tune.
        // Adding an entry to a map leaves references to the others valid.
        static std::map<std::string, std::vector<int16_t>> made;
        auto& pcm = made[GetParam().name];
        // A fresh entry is an empty vector, so empty means not made yet; a generator that returned
        // nothing would be called again by each test.
        if (pcm.empty()) {
            pcm = Make(GetParam());
        }
        return pcm;
    }
};

TEST_P(EverySound, IsWholeStereoFramesOfSensibleLength) {
    const auto& pcm = Pcm();
    ASSERT_FALSE(pcm.empty());
    EXPECT_EQ(pcm.size() % CHANNELS, 0u);
    if (GetParam().music) {
        // A minute or two before the tune comes round again.
        EXPECT_GE(Seconds(pcm), 60.0);
        EXPECT_LE(Seconds(pcm), 120.0);
    } else {
        EXPECT_GE(Seconds(pcm), 0.1);
        EXPECT_LE(Seconds(pcm), 3.0);
    }
}

TEST_P(EverySound, IsLoudEnoughWithoutClipping) {
    const auto& pcm = Pcm();
    const double peak = Peak(pcm);
    EXPECT_LE(peak, 0.9);
    EXPECT_GE(peak, 0.3);
    for (const auto& channel : SplitChannels(pcm)) {
        // The peak could come from a single spike, so the RMS asks for sustained sound, and in
        // each channel separately.
        EXPECT_GT(Rms(channel.samples, 0, channel.samples.size()), 0.02);
    }
}

TEST_P(EverySound, HasNoDcOffset) {
    for (const auto& channel : SplitChannels(Pcm())) {
        // The offset may lie on either side of zero; 0.002 of full scale is about 65 sample steps.
        EXPECT_LT(std::fabs(Mean(channel.samples, 0, channel.samples.size())), 0.002);
    }
}

TEST_P(EverySound, IsTheSameOnEveryRun) {
    // Compares a fresh rendering with the cached one sample by sample, so a clock-based seed or
    // state left over from an earlier call would show.
    EXPECT_EQ(Make(GetParam()), Pcm());
}

TEST_P(EverySound, BothSidesCarrySound) {
    const auto channels = SplitChannels(Pcm());
    EXPECT_NE(channels[0].samples, channels[1].samples) << "the stereo image is flat";
}

// The last argument ends each test's name with the case's own name instead of a number, so names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Synth, EverySound, ::testing::ValuesIn(AllCases()),
                         [](const auto& test) { return test.param.name; });

class EveryEffect : public ::testing::TestWithParam<std::string> {};

// A one-shot sound that starts or stops away from zero clicks.
TEST_P(EveryEffect, StartsAndEndsAtSilence) {
    const auto pcm = MakeSound(GetParam());
    // With two channels this guarantees separate first and last frames for the indexing below.
    ASSERT_GE(pcm.size(), 4u);
    for (int channel = 0; channel < CHANNELS; ++channel) {
        EXPECT_LT(std::abs(pcm[channel]) / FULL_SCALE, 0.01);
        // Size minus CHANNELS is where the last frame begins: 998 in a stereo sound of 1000
        // samples. The end is held to 2 raw steps, much tighter than the start, which may reach 1%
        // of full scale, about 327 steps.
        EXPECT_LE(std::abs(pcm[pcm.size() - CHANNELS + channel]), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Synth, EveryEffect,
                         ::testing::ValuesIn(std::vector<std::string>(SOUND_NAMES.begin(),
                                                                      SOUND_NAMES.end())));

class EveryTune : public ::testing::TestWithParam<std::string> {};

// Played on repeat, the step from the last frame to the first must look like the steps just
// before and after it; a seam that stands out is a click.
TEST_P(EveryTune, LoopsWithoutAJumpAtTheSeam) {
    for (const auto& channel : SplitChannels(MakeMusic(GetParam()))) {
        const auto& s = channel.samples;
        // The differences below reach back to s[n - 3] and forward to s[2].
        ASSERT_GT(s.size(), 3u);
        const size_t n = s.size();
        const double neighbours =
            std::max({std::fabs(s[n - 1] - s[n - 2]), std::fabs(s[n - 2] - s[n - 3]),
                      std::fabs(s[1] - s[0]), std::fabs(s[2] - s[1])});
        // If the largest nearby step is 0.01, the seam may step by 0.022. The constant part leaves
        // some room where the wave is almost flat and its neighbours differ by next to nothing.
        EXPECT_LE(std::fabs(s.front() - s.back()), 2.0 * neighbours + 0.002);
        // The sound just before the seam carries on after it: no fade to silence at the end.
        const size_t window = SAMPLE_RATE / 20;
        EXPECT_GT(Rms(s, s.size() - window, s.size()), 0.01);
        EXPECT_GT(Rms(s, 0, window), 0.01);
    }
}

TEST_P(EveryTune, NeverDropsOut) {
    const auto channels = SplitChannels(MakeMusic(GetParam()));
    const auto& left = channels[0].samples;
    const size_t window = SAMPLE_RATE / 2;
    // Half-second windows lie end to end on the left channel; a remainder shorter than a window is
    // not measured. As the channel is already split, `from` counts frames.
    for (size_t from = 0; from + window <= left.size(); from += window) {
        EXPECT_GT(Rms(left, from, from + window), 0.02) << "silent from frame " << from;
    }
}

TEST_P(EveryTune, MovesThroughSeveralPitches) {
    const auto channels = SplitChannels(MakeMusic(GetParam()));
    std::vector<double> mono(channels[0].samples.size());
    for (size_t i = 0; i < mono.size(); ++i) {
        // The sum is not halved, because scaling the whole window does not change which pitch is
        // strongest.
        mono[i] = channels[0].samples[i] + channels[1].samples[i];
    }
    const size_t window = SAMPLE_RATE / 4;
    // A set, so a pitch that returns later in the tune counts once.
    std::set<int> pitches;
    for (size_t from = 0; from + window <= mono.size(); from += window) {
        pitches.insert(StrongestPitch(mono, from, window));
    }
    EXPECT_GE(pitches.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Synth, EveryTune,
                         ::testing::ValuesIn(std::vector<std::string>(MUSIC_NAMES.begin(),
                                                                      MUSIC_NAMES.end())));

// A tune is a few distinct sections, each of several seconds, that its arrangement comes back
// to; the arrangement is what MakeMusic renders whole.
TEST_P(EveryTune, IsMadeOfDistinctSectionsThatTheArrangementComesBackTo) {
    const Tune tune = MakeTune(GetParam());
    ASSERT_GE(tune.sections.size(), 3u);
    std::set<std::vector<int16_t>> distinct;
    for (const TuneSection& section : tune.sections) {
        // bodyFrames counts frames while samples holds both channels interleaved, hence the factor
        // CHANNELS in the next check.
        EXPECT_GE(section.bodyFrames, 5 * SAMPLE_RATE);
        EXPECT_GT(section.samples.size(), static_cast<size_t>(section.bodyFrames) * CHANNELS)
            << "the tail that rings into the next section";
        distinct.insert(section.samples);
    }
    // Identical sections collapse into one entry of the set, which would make it smaller than the
    // list.
    EXPECT_EQ(distinct.size(), tune.sections.size());
    std::map<int, int> plays;
    size_t frames = 0;
    for (int index : tune.order) {
        // These two assertions end the test before a bad index can reach tune.sections below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(tune.sections.size()));
        ++plays[index];
        // Only bodies add to the length, since a tail sounds over what follows. Bodies of 10 and 5
        // frames played in the order 0, 1, 0 make 25.
        frames += tune.sections[index].bodyFrames;
    }
    EXPECT_EQ(plays.size(), tune.sections.size()) << "every section is played";
    for (const auto& [index, count] : plays)
        EXPECT_GE(count, 2) << "section " << index << " comes back";
    EXPECT_EQ(frames * CHANNELS, MakeMusic(GetParam()).size());
}

// Ten times the log of the mean square equals twenty times the log of the RMS: full scale is 0 dB
// and an RMS of 0.1 is -20 dB. Both channels are pooled. All zeros give minus infinity.
double RmsDecibels(const std::vector<int16_t>& pcm) {
    double sum = 0.0;
    for (int16_t sample : pcm)
        sum += (sample / FULL_SCALE) * (sample / FULL_SCALE);
    return 10.0 * std::log10(sum / static_cast<double>(pcm.size()));
}

// The tunes sound equally loud, and so do the effects: the game sets their balance by one level.
TEST(SynthLoudness, TunesMatchEachOtherAndEffectsMatchEachOther) {
    std::vector<double> tunes;
    for (auto name : MUSIC_NAMES)
        tunes.push_back(RmsDecibels(MakeMusic(name)));
    std::vector<double> effects;
    for (auto name : SOUND_NAMES)
        effects.push_back(RmsDecibels(MakeSound(name)));
    for (const auto* group : {&tunes, &effects}) {
        const auto [quietest, loudest] = std::minmax_element(group->begin(), group->end());
        // One decibel is a ratio of about 1.12 in amplitude.
        EXPECT_LE(*loudest - *quietest, 1.0) << "decibels between the loudest and the quietest";
    }
    // The first of each group can stand for the rest because the loop above holds each group
    // within 1 dB. With the 4 dB below, a tune and an effect may differ by 6 dB at most.
    const double tune = tunes.front();
    const double effect = effects.front();
    EXPECT_NEAR(tune, effect, 4.0) << "tunes and effects made at neighbouring levels";
}

TEST(SynthNames, AreTheNamesTheGamePlays) {
    // Sets compare without regard to order, and they hide duplicates; a repeated effect name would
    // instead fail the count in EachEffectSoundsDifferent.
    const std::set<std::string_view> effects(SOUND_NAMES.begin(), SOUND_NAMES.end());
    EXPECT_EQ(effects,
              (std::set<std::string_view>{"Select", "Move", "Jump", "Hit", "Win", "Lose", "Draw"}));
    const std::set<std::string_view> tunes(MUSIC_NAMES.begin(), MUSIC_NAMES.end());
    EXPECT_EQ(tunes, (std::set<std::string_view>{"Menu", "Enemy", "Boss"}));
}

TEST(SynthNames, EachEffectSoundsDifferent) {
    std::set<std::vector<int16_t>> distinct;
    for (auto name : SOUND_NAMES) {
        distinct.insert(MakeSound(name));
    }
    EXPECT_EQ(distinct.size(), SOUND_NAMES.size());
}

TEST(SynthNames, UnknownNamesGiveNothing) {
    // Lookup is exact: case and a trailing space matter, and a tune's name is unknown to
    // MakeSound, as an effect's is to MakeMusic.
    for (std::string_view name : {"", "select", "WIN", "Win ", "Menu", "Explosion"}) {
        EXPECT_TRUE(MakeSound(name).empty()) << "'" << name << "'";
    }
    for (std::string_view name : {"", "menu", "Boss2", "Select"}) {
        EXPECT_TRUE(MakeMusic(name).empty()) << "'" << name << "'";
    }
}

}  // namespace
}  // namespace hexaflip::synth
