// The game scene's tunes reach the audio device as their sections, each held once, played in
// the arrangement's order on repeat.

#include <gtest/gtest.h>

#include <set>

#include "GameSceneTestFixture.h"
#include "audio/SoundManager.h"
#include "synth/Synthesizer.h"

namespace gametest {
namespace {

using GameMusicTest = GameSceneTest;

TEST_F(GameMusicTest, TheMenuTunePlaysItsSectionsInTheirOrderOnRepeat) {
    OpenScene({});
    const hexaflip::SoundManager& sound = *hexaflip::SoundManager::instance;
    ASSERT_TRUE(sound.MenuMusic->isPlaying());
    ASSERT_FALSE(backend.audio.sequences.empty());
    const std::vector<engine::SequencePart>& played = backend.audio.sequences.back();
    EXPECT_TRUE(backend.audio.plays.back().loop);
    const hexaflip::synth::Tune tune = hexaflip::synth::MakeTune("Menu");
    ASSERT_EQ(played.size(), tune.order.size());
    std::set<engine::SoundId> sounds;
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].bodyFrames, tune.sections[tune.order[i]].bodyFrames) << i;
        sounds.insert(played[i].sound);
    }
    EXPECT_EQ(sounds.size(), tune.sections.size()) << "one sound per section, not per play";
    // The same section is the same sound wherever the arrangement comes back to it.
    for (size_t i = 0; i < played.size(); ++i) {
        for (size_t j = 0; j < played.size(); ++j) {
            if (tune.order[i] == tune.order[j]) {
                EXPECT_EQ(played[i].sound, played[j].sound);
            }
        }
    }
}

}  // namespace
}  // namespace gametest
