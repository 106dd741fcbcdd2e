// The game scene's tunes reach the audio device as their sections, each held once, played in
// the arrangement's order on repeat.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "GameSceneTestFixture.h"
#include "audio/SoundManager.h"
#include "scenes/GameSounds.h"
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

// A device that sounds its tunes gets them synthesised on a worker thread, one tune held at a
// time, and each section's samples exactly as the synthesiser makes them.
class AudibleMusicTest : public GameSceneTest {
  protected:
    AudibleMusicTest() { backend.audio.playsSound = true; }

    // Frames until `source` has its tune in, as it is made.
    void RunUntilMade(const engine::AudioSource& source) {
        for (int i = 0; i < 20000 && source.sequence.empty(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(1);
    }

    void ExpectPlayedAsSynthesised(const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(backend.audio.sequences.empty());
        const std::vector<engine::SequencePart>& played = backend.audio.sequences.back();
        const hexaflip::synth::Tune tune = hexaflip::synth::MakeTune(name);
        ASSERT_EQ(played.size(), tune.order.size());
        for (size_t i = 0; i < played.size(); ++i) {
            const hexaflip::synth::TuneSection& section = tune.sections[tune.order[i]];
            EXPECT_EQ(played[i].bodyFrames, section.bodyFrames) << i;
            ASSERT_TRUE(backend.audio.samples.contains(played[i].sound)) << i;
            EXPECT_TRUE(backend.audio.samples.at(played[i].sound) == section.samples)
                << "section " << i << " differs from the synthesiser's samples";
        }
    }

    // The menu's tune, then a game's in its place.
    void PlaysTheMenuThenAGamesTune() {
        OpenScene({});
        hexaflip::SoundManager& sound = *hexaflip::SoundManager::instance;
        EXPECT_TRUE(sound.MenuMusic->isPlaying());
        RunUntilMade(*sound.MenuMusic);
        ExpectPlayedAsSynthesised("Menu");
        EXPECT_TRUE(sound.MenuMusic->isPlaying());
        const std::vector<engine::SequencePart> menu = backend.audio.sequences.back();

        sound.ChangeMusic("Enemy");
        EXPECT_TRUE(sound.MenuMusic->sequence.empty()) << "the menu's tune given back";
        for (const engine::SequencePart& part : menu)
            EXPECT_FALSE(backend.audio.samples.contains(part.sound));
        RunUntilMade(*sound.EnemyMusic);
        ExpectPlayedAsSynthesised("Enemy");
        EXPECT_TRUE(sound.EnemyMusic->isPlaying());
    }
};

TEST_F(AudibleMusicTest, TunesAreMadeWhenWantedOneHeldAtATime) {
    PlaysTheMenuThenAGamesTune();
}

TEST_F(AudibleMusicTest, TheMenusTunePreparedAheadIsTheSame) {
    hexaflip::PrepareGameMusic("Menu");
    PlaysTheMenuThenAGamesTune();
}

}  // namespace
}  // namespace gametest
