#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessBackend.h"

namespace {

struct TextCase {
    std::string text;
    int pixelSize;
    int width, height;
};

class HeadlessTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HeadlessTextTest, TextSizeFollowsCharactersAndLines) {
    const TextCase& c = GetParam();
    engine::HeadlessBackend backend;
    engine::Image image = backend.RenderText(c.text, c.pixelSize);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.rgba.size(), size_t(c.width) * c.height * 4);
}

// Width is 0.55 of the pixel size per character of the longest line, height 1.2 per line.
// "You\nEnemy" at 10 gives 5 * 5.5 = 27.5, rounded to 28, and 2 * 12 = 24. Empty text or a size of
// 0 gives an empty image.
INSTANTIATE_TEST_SUITE_P(Texts, HeadlessTextTest,
                         ::testing::Values(TextCase{"Hexaflip", 100, 440, 120},
                                           TextCase{"29:05", 20, 55, 24},
                                           TextCase{"Süß", 100, 165, 120},  // code points
                                           TextCase{"You\nEnemy", 10, 28, 24},
                                           TextCase{"", 40, 0, 0}, TextCase{"x", 0, 0, 0}));

TEST(HeadlessBackendTest, KeepsTheLastFinishedFrameAndHandsOutQueuedEvents) {
    engine::HeadlessBackend backend(100, 200);
    backend.BeginFrame({});
    backend.Draw({});
    backend.EndFrame();
    backend.BeginFrame({});
    backend.Draw({});
    backend.Draw({});
    EXPECT_EQ(backend.lastFrame().size(), 1u) << "a frame being drawn is not yet the last one";
    backend.EndFrame();
    EXPECT_EQ(backend.lastFrame().size(), 2u);

    backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, 's'});
    std::vector<engine::InputEvent> events;
    backend.PollEvents(events);
    // Polling again into the same vector must neither repeat the event nor clear what the first
    // call put there.
    backend.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, 's');
}

TEST(HeadlessBackendTest, FakeAudioRecordsPlaysAndStops) {
    engine::HeadlessAudio audio;
    engine::SoundId sound = audio.CreateSound({0, 1, 2}, 44100, 1);
    engine::ChannelId once = audio.Play(sound, false, 1);
    engine::ChannelId looping = audio.Play(sound, true, 0.5f);
    // Ends the one-shot but not the loop, which needs an explicit Stop. A sound that finishes by
    // itself does not appear in stops.
    audio.FinishSounds();
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looping));
    audio.Stop(looping);
    EXPECT_EQ(audio.stops, (std::vector<engine::ChannelId>{looping}));
    EXPECT_EQ(audio.Play(0, false, 1), -1) << "no sound, no channel";
    audio.available = false;
    EXPECT_EQ(audio.Play(sound, false, 1), -1);
    // The two refused calls are not recorded, so plays lists just the sounds that got a channel.
    EXPECT_EQ(audio.plays.size(), 2u);
}

}  // namespace
