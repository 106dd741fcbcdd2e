// The building blocks whose faults would be heard as clicks or as a broken loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "synth/Envelope.h"
#include "synth/Score.h"
#include "synth/StereoBuffer.h"
#include "synth/SynthFormat.h"

namespace hexaflip::synth {
namespace {

struct EnvelopeCase {
    Adsr shape;
    // How long the note is held before its release begins. The release comes on top, so the
    // envelope is longer than this.
    int gateFrames;
};

class EnvelopeShapes : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeShapes, RisesWithinRangeAndEndsExactlyAtZero) {
    const auto& c = GetParam();
    Envelope envelope(c.shape, c.gateFrames);
    // The release lasts at least a frame, so that it can reach zero.
    ASSERT_EQ(envelope.LengthFrames(),
              c.gateFrames + std::max(SecondsToFrames(c.shape.release), 1));
    float peak = 0.0f;
    // Starts outside the valid range, so an envelope without frames would fail the check for zero
    // at the end.
    float last = -1.0f;
    // Starts at silence, so a jump on the very first frame counts as a step as well.
    float previous = 0.0f;
    float largestStep = 0.0f;
    for (int i = 0; i < envelope.LengthFrames(); ++i) {
        last = envelope.Next();
        ASSERT_GE(last, 0.0f);
        ASSERT_LE(last, 1.0f);
        peak = std::max(peak, last);
        largestStep = std::max(largestStep, std::fabs(last - previous));
        previous = last;
    }
    // Exactly zero, not nearly: a remainder cut off at the last frame would be a step in the
    // sound.
    EXPECT_EQ(last, 0.0f);
    EXPECT_GT(peak, 0.0f);
    // No jumps: the fastest move is the attack ramp, or the release ramp from full level.
    const float attackStep = 1.0f / std::max(SecondsToFrames(c.shape.attack), 1);
    const float releaseStep = 1.0f / std::max(SecondsToFrames(c.shape.release), 1);
    // A time of zero counts as one frame and allows a full step of 1.0, which the degenerate case
    // needs. The factor 1.001 leaves room for float rounding.
    EXPECT_LE(largestStep, std::max(attackStep, releaseStep) * 1.001f);
}

INSTANTIATE_TEST_SUITE_P(
    Synth, EnvelopeShapes,
    ::testing::Values(EnvelopeCase{{0.01f, 0.1f, 0.5f, 0.05f}, 4410},    // a held note
                      EnvelopeCase{{0.05f, 0.1f, 0.5f, 0.02f}, 100},     // released in the attack
                      EnvelopeCase{{0.002f, 0.05f, 0.0f, 0.03f}, 8820},  // decays to nothing
                      EnvelopeCase{{0.0f, 0.0f, 1.0f, 0.0f}, 1}));       // degenerate times

TEST(SynthStereoBuffer, ALoopWrapsWhatRingsPastItsEnd) {
    StereoBuffer loop(100, true);
    const std::vector<float> ring(30, 1.0f);
    // Covers frames 90 to 119 of a loop of 100, so the last 20 land on frames 0 to 19. Frames 20
    // to 89 stay silent, and both edges are checked.
    loop.AddMono(90, ring.data(), 30, 1.0f, 0.5f);
    const auto pcm = loop.ToPcm(0.5f);
    // The samples are interleaved: frame f has its left one at 2 * f and its right one at 2 * f +
    // 1.
    for (int frame : {0, 19, 90, 99}) {
        EXPECT_GT(pcm[2 * frame], 0) << frame;
        EXPECT_GT(pcm[2 * frame + 1], 0) << frame;
    }
    EXPECT_EQ(pcm[2 * 20], 0);
    EXPECT_EQ(pcm[2 * 89], 0);
}

TEST(SynthStereoBuffer, AOneShotDropsWhatRingsPastItsEnd) {
    StereoBuffer shot(100, false);
    const std::vector<float> ring(30, 1.0f);
    shot.AddMono(90, ring.data(), 30, 1.0f, 1.0f);
    const auto pcm = shot.ToPcm(0.5f);
    EXPECT_EQ(pcm[0], 0);
    EXPECT_GT(pcm[2 * 99], 0);
}

TEST(SynthStereoBuffer, TheEchoOfALoopsEndComesBackAtItsStart) {
    const int frames = SAMPLE_RATE;
    StereoBuffer loop(frames, true);
    // The only sound is one frame placed 10 before the end, so anything loud near the start must
    // be an echo that wrapped.
    loop.Add(frames - 10, 1.0f, 1.0f);
    loop.AddEcho(0.1, 0.3f, 0.5f, 5000.0f);
    const auto pcm = loop.ToPcm(0.9f);
    // The echo is due 0.1 seconds after the sound; taking off the loop's length gives its place
    // after the wrap. The window around it leaves room for an echo that is smeared over several
    // frames.
    const int echoFrame = frames - 10 + SecondsToFrames(0.1) - frames;
    int loudestNearEcho = 0;
    for (int frame = echoFrame - 20; frame < echoFrame + 200; ++frame) {
        loudestNearEcho = std::max(loudestNearEcho, std::abs(static_cast<int>(pcm[2 * frame])));
    }
    EXPECT_GT(loudestNearEcho, 100);
}

TEST(SynthStereoBuffer, ScalesToThePeakAskedFor) {
    StereoBuffer buffer(10, false);
    buffer.Add(3, -4.0f, 2.0f);
    buffer.Add(5, 1.0f, 3.0f);
    const auto pcm = buffer.ToPcm(0.5f);
    // One factor serves both channels: the peak of 4.0 has to become 0.5, so all is multiplied by
    // 0.125. The 3.0 then becomes 0.375 of full scale, 12288.
    EXPECT_EQ(pcm[2 * 3], -16384);  // the loudest sample lands on half of full scale
    EXPECT_EQ(pcm[2 * 5 + 1], 12288);
    // Silence has no peak to divide by and must still come out as zeros.
    EXPECT_EQ(StereoBuffer(10, false).ToPcm(0.5f), std::vector<int16_t>(20, 0));  // silence
}

TEST(SynthStereoBuffer, RemoveDcCentresEachChannel) {
    StereoBuffer buffer(4, true);
    for (int frame = 0; frame < 4; ++frame) {
        // The left channel alternates between 2 and 0, the right stays at -3. Taking off each
        // channel's own mean leaves 1 and -1 on the left and nothing on the right; a shared mean
        // would leave both off centre.
        buffer.Add(frame, 1.0f + (frame % 2 == 0 ? 1.0f : -1.0f), -3.0f);
    }
    buffer.RemoveDc();
    const auto pcm = buffer.ToPcm(1.0f);
    EXPECT_EQ(pcm[0] + pcm[2] + pcm[4] + pcm[6], 0);
    EXPECT_EQ(pcm[1], 0);
}

struct NoteNameCase {
    std::string name;
    // Empty means that the name is refused.
    std::optional<int> midi;
};

class NoteNames : public ::testing::TestWithParam<NoteNameCase> {};

TEST_P(NoteNames, ReadAsMidiNumbers) {
    EXPECT_EQ(ParseNoteName(GetParam().name), GetParam().midi);
}

// The number is 12 * (octave + 1) plus the semitone above C: Bb3 is 48 + 10 = 58. G#9 gives 128,
// one past the MIDI range, and is still returned.
INSTANTIATE_TEST_SUITE_P(
    Synth, NoteNames,
    ::testing::Values(NoteNameCase{"C4", 60}, NoteNameCase{"A4", 69}, NoteNameCase{"C#4", 61},
                      NoteNameCase{"Bb3", 58}, NoteNameCase{"B0", 23}, NoteNameCase{"G#9", 128},
                      NoteNameCase{"", std::nullopt}, NoteNameCase{"C", std::nullopt},
                      NoteNameCase{"c4", std::nullopt}, NoteNameCase{"H4", std::nullopt},
                      NoteNameCase{"C#", std::nullopt}, NoteNameCase{"C44", std::nullopt}));

TEST(SynthScore, ALoopIsAWholeNumberOfEqualSteps) {
    Score score(126, 8);
    EXPECT_EQ(score.Steps(), 128);
    // The length is built from the rounded step, so no part of a step is left over at the loop's
    // seam. At 126 beats a minute and four steps a beat, rounding moves a step by at most half a
    // frame.
    EXPECT_EQ(score.Buffer().Frames(), score.Steps() * score.StepFrames());
    EXPECT_TRUE(score.Buffer().Loops());
    EXPECT_NEAR(score.StepFrames(), SAMPLE_RATE * 60.0 / 126 / 4, 0.5);
}

TEST(SynthScore, ALineWithABadNoteNameIsRefused) {
    Score score(120, 1);
    // The C4 before it is valid, but one bad name refuses the whole line.
    EXPECT_THROW(score.PlayLine({}, "C4 . X9 .", 2), std::invalid_argument);
    EXPECT_THROW(ParseChord("C4 E4 Q4"), std::invalid_argument);
}

}  // namespace
}  // namespace hexaflip::synth
