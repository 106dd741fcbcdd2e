/*
 * These tests check how SoundManager turns effect and tune names into playing audio sources, and
 * how the record's sound and music switches affect that. A test usually builds a manager through
 * the fixture, drains the play log with TakePlays, acts, and compares the names of the sources
 * started since. Reading the log empties it, so each call covers only what followed the previous
 * one. Tests about the opening tune also run a frame, because the manager's start happens there
 * and not at construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundManagerTestFixture.h"
#include "engine/SceneManager.h"

namespace {

using gametest::SoundManagerTest;
using hexaflip::SoundManager;
using Names = std::vector<std::string>;

struct EffectCase {
    const char* requested;
    const char* heard;  // empty: nothing plays
};

// GoogleTest finds this overload by argument type when it prints a parameter. The quotes make the
// empty name and the trailing blank in "Select " visible.
void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << '"' << c.requested << '"';
}

class SoundManagerEffectTest : public SoundManagerTest,
                               public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundManagerEffectTest, EachExactNamePlaysItsOwnSourceAndNothingElse) {
    SoundManager* manager = MakeSoundManager();
    TakePlays();
    manager->Playsound(GetParam().requested);
    const std::string heard = GetParam().heard;
    // An empty expectation means an empty list, not a list holding one empty name.
    EXPECT_EQ(TakePlays(), heard.empty() ? Names{} : Names{heard});
}

// The silent cases cover wrong case, a trailing blank, an empty name, and two tune names that are
// not effects.
INSTANTIATE_TEST_SUITE_P(Names, SoundManagerEffectTest,
                         ::testing::Values(EffectCase{"Select", "Select"},
                                           EffectCase{"Move", "Move"}, EffectCase{"Jump", "Jump"},
                                           EffectCase{"Hit", "Hit"}, EffectCase{"Win", "Win"},
                                           EffectCase{"Lose", "Lose"}, EffectCase{"Draw", "Draw"},
                                           EffectCase{"win", ""}, EffectCase{"SELECT", ""},
                                           EffectCase{"Select ", ""}, EffectCase{"", ""},
                                           EffectCase{"Menu", ""}, EffectCase{"Boss", ""}));

TEST_F(SoundManagerTest, EachSoundAndTunePlaysTheSourceItsNameNames) {
    SoundManager* manager = MakeSoundManager();
    TakePlays();
    // Driven by the game's own name tables, so a new entry there is checked without touching this
    // test.
    for (const auto& [name, sound] : hexaflip::SOUND_NAMES) {
        manager->Playsound(sound);
        EXPECT_EQ(TakePlays(), Names{std::string(name)});
    }
    for (const auto& [name, music] : hexaflip::MUSIC_NAMES) {
        manager->ChangeMusic(music);
        EXPECT_EQ(manager->MusicSource->gameObject->name, std::string(name));
    }
}

TEST_F(SoundManagerTest, EffectsSwitchedOffPlayNothing) {
    SoundManager* manager = MakeSoundManager();
    // Switched off after the manager was built, which shows that the setting is read at the time
    // of each play.
    Record().SoundFx = false;
    TakePlays();
    for (const char* name : {"Win", "Select", "Move", "Draw"})
        manager->Playsound(name);
    EXPECT_EQ(TakePlays(), Names{});
}

TEST_F(SoundManagerTest, WithoutASavedRecordNothingIsHeardAndNothingFails) {
    SoundManager* manager = MakeSoundManager();
    // Without a record nothing may play, yet ChangeMusic still moves MusicSource to the boss tune:
    // choosing a source does not depend on the record, only hearing it does.
    gameManager->GameState.reset();
    TakePlays();
    manager->Playsound("Win");
    manager->ChangeMusic("Boss");
    EXPECT_EQ(TakePlays(), Names{});
    EXPECT_EQ(manager->MusicSource, manager->BossMusic);
}

TEST_F(SoundManagerTest, StartPlaysTheFirstMusicOnlyWhenMusicIsOn) {
    MakeSoundManager();
    RunFrames(1);
    EXPECT_EQ(TakePlays(), Names{"Menu"});
    EXPECT_TRUE(backend.audio.plays.empty());
}

TEST_F(SoundManagerTest, StartStaysSilentWhenMusicIsOff) {
    Record().Music = false;
    MakeSoundManager();
    RunFrames(1);
    EXPECT_EQ(TakePlays(), Names{});
}

TEST_F(SoundManagerTest, MusicLoopsAndChangingItStopsTheOldTune) {
    SoundManager* manager = MakeSoundManager();
    RunFrames(1);
    TakePlays();
    manager->ChangeMusic("Enemy");
    EXPECT_EQ(manager->MusicSource, manager->EnemyMusic);
    // The backend's list is inspected before TakePlays, which would empty it and lose the loop
    // flag.
    ASSERT_EQ(backend.audio.plays.size(), 1u);
    EXPECT_TRUE(backend.audio.plays[0].loop);
    EXPECT_EQ(TakePlays(), Names{"Enemy"});
    EXPECT_FALSE(manager->MenuMusic->isPlaying());
    EXPECT_TRUE(manager->EnemyMusic->isPlaying());
}

TEST_F(SoundManagerTest, ChangingToTheCurrentTuneSwitchesNothingAndPlaysItAgain) {
    SoundManager* manager = MakeSoundManager();
    RunFrames(1);
    TakePlays();
    manager->ChangeMusic("Menu");
    EXPECT_EQ(manager->MusicSource, manager->MenuMusic);
    // Asking for the current tune is not ignored: it is started once more, and MusicSource stays
    // the same.
    EXPECT_EQ(TakePlays(), Names{"Menu"});
    EXPECT_TRUE(manager->MenuMusic->isPlaying());
}

TEST_F(SoundManagerTest, SourcesAreToldApartByTheirObjectNames) {
    SoundManager* manager = MakeSoundManager();
    // A second source that carries the enemy tune's name counts as the enemy tune.
    engine::AudioSource* lookalike = Source(manager->gameObject, "Enemy", true);
    // With the lookalike current, its object name already matches the request, so no switch
    // happens. A comparison by pointer would move MusicSource to EnemyMusic.
    manager->MusicSource = lookalike;
    manager->ChangeMusic("Enemy");
    EXPECT_EQ(manager->MusicSource, lookalike);
    EXPECT_TRUE(lookalike->isPlaying());
    EXPECT_FALSE(manager->EnemyMusic->isPlaying());
}

TEST_F(SoundManagerTest, AnUnknownTuneOnlyAppliesTheMusicSwitchToTheCurrentOne) {
    SoundManager* manager = MakeSoundManager();
    manager->ChangeMusic("Boss");
    TakePlays();
    // Names are case-sensitive, so this matches no tune. The current one stays selected and is
    // played again because music is on.
    manager->ChangeMusic("boss");
    EXPECT_EQ(manager->MusicSource, manager->BossMusic);
    EXPECT_EQ(TakePlays(), Names{"Boss"});
    Record().Music = false;
    // The same path with music off: the unknown name selects nothing, but the boss tune is
    // stopped.
    manager->ChangeMusic("Victory");
    EXPECT_EQ(manager->MusicSource, manager->BossMusic);
    EXPECT_FALSE(manager->BossMusic->isPlaying());
}

TEST_F(SoundManagerTest, TheNextGameAfterStopMusicPlaysItsTuneAgain) {
    SoundManager* manager = MakeSoundManager();
    manager->ChangeMusic("Enemy");
    manager->StopMusic();
    EXPECT_FALSE(manager->EnemyMusic->isPlaying());
    TakePlays();
    // The name equals the tune that was current before the stop, so a shortcut for unchanged names
    // would leave the restarted level silent.
    manager->ChangeMusic("Enemy");  // a restart of the same kind of level
    EXPECT_EQ(TakePlays(), Names{"Enemy"});
    manager->StopMusic();
    manager->ChangeMusic("Boss");  // the next level is a boss level
    EXPECT_EQ(TakePlays(), Names{"Boss"});
    EXPECT_TRUE(manager->BossMusic->isPlaying());
}

TEST_F(SoundManagerTest, TheFirstManagerSurvivesSceneChangesAndASecondCopyRemovesItself) {
    // This builder runs when the scene loads, so a second manager appears while the first is still
    // alive.
    engine.RegisterScene("Game", [this] { MakeSoundManager("SoundManager (copy)"); });
    SoundManager* first = MakeSoundManager();
    RunFrames(1);
    ASSERT_EQ(SoundManager::instance, first);
    engine::SceneManager::LoadScene("Game");
    RunFrames(2);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_EQ(engine.FindObject("SoundManager (copy)"), nullptr);
    EXPECT_TRUE(first->MenuMusic->isPlaying());
    first->Playsound("Move");
    // The log was not drained here and still holds earlier plays, so only its last entry is
    // compared.
    EXPECT_EQ(TakePlays().back(), "Move");
}

}  // namespace
