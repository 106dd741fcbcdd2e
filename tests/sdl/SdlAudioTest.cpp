/*
 * Checks the audio device without needing a real sound card. The tests first take a driver that
 * cannot open, where calls must fail quietly with 0 or -1, and then SDL's dummy driver, where
 * sounds really start, stop and run out. Tone makes the samples; CreateSound turns them into a
 * sound id, and Play or PlaySequence turns that into a channel id for IsPlaying and Stop. The
 * driver is named in the environment, so it has to be set before a device is constructed.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

// Builds interleaved samples: each frame's value is repeated once per channel, so 0.1 s at 22050
// Hz gives 2205 values in mono and twice as many in stereo.
std::vector<int16_t> Tone(int sampleRate, float seconds, int channels) {
    std::vector<int16_t> samples;
    const int frames = static_cast<int>(sampleRate * seconds);
    for (int i = 0; i < frames; ++i) {
        // The peak of 8000 stays well inside the 16-bit range. The phase moves by a fixed step per
        // frame, so the pitch rises with the sample rate.
        const auto value = static_cast<int16_t>(8000 * std::sin(i * 0.05f));
        for (int c = 0; c < channels; ++c) {
            samples.push_back(value);
        }
    }
    return samples;
}

// A driver name that does not exist stands for "no sound card", as on a build server.
TEST(SdlAudio, WithoutADeviceEverythingIsASilentNoOp) {
    ScopedEnv driver("SDL_AUDIODRIVER", "none");
    SdlAudioDevice audio(true);
    EXPECT_FALSE(audio.Available());
    EXPECT_EQ(audio.LoadSound("/usr/share/sounds/anything.wav"), 0u);
    const SoundId sound = audio.CreateSound(Tone(22050, 0.1f, 1), 22050, 1);
    EXPECT_EQ(sound, 0u);
    // The 0 from the failed CreateSound is passed on as it is: callers need no check of their own
    // between the two calls.
    EXPECT_EQ(audio.Play(sound, true, 1), -1);
    audio.Stop(-1);
    audio.Stop(5);
    EXPECT_FALSE(audio.IsPlaying(5));
}

TEST(SdlAudio, OffscreenBackendHasNoSoundUnlessAsked) {
    const auto backend = SdlBackend::CreateOffscreen(10, 10);
    EXPECT_FALSE(backend->Audio().Available());
    EXPECT_EQ(backend->Audio().Play(1, false, 1), -1);
}

class SdlDummyAudio : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so the tests below may count on
        // an open device.
        if (!audio_.Available()) {
            GTEST_SKIP() << "SDL's dummy audio driver could not be opened";
        }
    }
    // Must stay above audio_: members are constructed in order, so the driver is named before the
    // device opens, and the device is gone before the variable is released.
    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    SdlAudioDevice audio_{true};
};

struct Format {
    int sampleRate;
    int channels;
};

class SdlSoundFormats : public SdlDummyAudio, public testing::WithParamInterface<Format> {};

TEST_P(SdlSoundFormats, SamplesAreConvertedAndPlayUntilStopped) {
    const auto [rate, channels] = GetParam();
    const SoundId sound = audio_.CreateSound(Tone(rate, 0.2f, channels), rate, channels);
    ASSERT_NE(sound, 0u);
    const ChannelId channel = audio_.Play(sound, true, 0.5f);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(audio_.IsPlaying(channel));
    audio_.Stop(channel);
    EXPECT_FALSE(audio_.IsPlaying(channel));
}

INSTANTIATE_TEST_SUITE_P(RatesAndChannels, SdlSoundFormats,
                         testing::Values(Format{44100, 2}, Format{22050, 1}, Format{48000, 1},
                                         Format{11025, 2}));

TEST_F(SdlDummyAudio, AStaleChannelNeverStopsTheNextSoundOnIt) {
    const SoundId sound = audio_.CreateSound(Tone(44100, 0.2f, 2), 44100, 2);
    const ChannelId first = audio_.Play(sound, true, 1);
    audio_.Stop(first);
    const ChannelId second = audio_.Play(sound, true, 1);
    ASSERT_GE(second, 0);
    // Both plays may land on the same mixer channel, so the ids themselves have to differ for a
    // late Stop to be told apart.
    EXPECT_NE(first, second);
    audio_.Stop(first);
    EXPECT_TRUE(audio_.IsPlaying(second));
    EXPECT_FALSE(audio_.IsPlaying(first));
}

// A tune of sections: they play one after another under one id; a new sequence ends the one
// before, Stop ends it, and one that does not loop ends by itself after its last part.
TEST_F(SdlDummyAudio, ASequencePlaysItsPartsUnderOneIdUntilStoppedOrDone) {
    // 0.06 s at 44100 Hz is 2646 frames. Its part below lasts 1764 frames, or 0.04 s, which leaves
    // 882 frames to overlap. The second sound's 882 frames at 22050 Hz are also 0.04 s.
    const SoundId first = audio_.CreateSound(Tone(44100, 0.06f, 2), 44100, 2);
    const SoundId second = audio_.CreateSound(Tone(22050, 0.06f, 1), 22050, 1);
    ASSERT_TRUE(first != 0 && second != 0);
    // Each part's last 0.02 s ring on over the next one's start.
    const std::vector<SequencePart> parts = {{first, 1764}, {second, 882}, {first, 1764}};
    const ChannelId looping = audio_.PlaySequence(parts, true, 0.5f);
    ASSERT_GE(looping, 0);
    EXPECT_TRUE(audio_.IsPlaying(looping));
    const ChannelId next = audio_.PlaySequence(parts, false, 0.5f);
    ASSERT_GE(next, 0);
    EXPECT_NE(next, looping);
    EXPECT_FALSE(audio_.IsPlaying(looping)) << "one sequence at a time";
    EXPECT_TRUE(audio_.IsPlaying(next));
    // Three parts of 0.04 s: over long before the dummy device has played two seconds.
    for (int wait = 0; wait < 200 && audio_.IsPlaying(next); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio_.IsPlaying(next));
    const ChannelId again = audio_.PlaySequence(parts, true, 1);
    audio_.Stop(again);
    EXPECT_FALSE(audio_.IsPlaying(again));
    EXPECT_EQ(audio_.PlaySequence({{12345, 100}}, true, 1), -1) << "an unknown sound";
    EXPECT_EQ(audio_.PlaySequence({}, true, 1), -1);
}

// Each CreateSound call breaks one thing only: no samples, a rate of 0, then 0 channels.
TEST_F(SdlDummyAudio, BadInputIsRefused) {
    EXPECT_EQ(audio_.CreateSound({}, 44100, 2), 0u);
    EXPECT_EQ(audio_.CreateSound(Tone(44100, 0.1f, 1), 0, 1), 0u);
    EXPECT_EQ(audio_.CreateSound(Tone(44100, 0.1f, 1), 44100, 0), 0u);
    EXPECT_EQ(audio_.LoadSound("/nonexistent/sound.wav"), 0u);
    EXPECT_EQ(audio_.Play(12345, false, 1), -1);
}

}  // namespace
}  // namespace engine
