// The settings dialog: from the start screen and the pause dialog, its controls change the
// saved record, which keeps them, and they act at once on the sound and the window.

#include <gtest/gtest.h>

#include "GameSceneTestFixture.h"
#include "audio/SoundManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "kit/Kit.h"
#include "kit/PressLook.h"
#include "screens/SettingsPanel.h"

namespace gametest {
namespace {

using hexaflip::SettingsPanel;

class SettingsTest : public GameSceneTest {
  protected:
    void Press(const std::string& name) {
        const auto button = engine::ui::FindPressableButton(name);
        ASSERT_TRUE(button) << "no button " << name;
        const engine::Vector2 centre = button->shownRect.center();
        engine.PressScreen(centre.x, centre.y);
        RunFrames(1);
    }
    void F11() {
        backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, engine::KEY_F11});
        RunFrames(1);
    }
    // The value a row shows: its label, or the label of its switch.
    std::string Value(const char* name) {
        return engine.FindObject(name)->GetComponentInChildren<engine::ui::Label>()->text;
    }
    bool Lit(const char* name) {
        const auto* look = engine.FindObject(name)->GetComponent<hexaflip::kit::PressLook>();
        return look->FaceColor == hexaflip::kit::StyleColor(hexaflip::kit::Style::Main);
    }
};

TEST_F(SettingsTest, TheControlsChangeTheRecordWhichKeepsThemAndActAtOnce) {
    OpenScene({});
    Press("Settings");
    ASSERT_TRUE(Play().DialogSettings->activeSelf());
    EXPECT_EQ(Value("MusicVolumeValue"), "100%");
    EXPECT_EQ(Value("ComputerSpeedToggle"), "Normal");
    EXPECT_FALSE(Lit("FullScreenToggle"));

    Press("MusicVolumeDown");
    Press("MusicVolumeDown");
    Press("SoundVolumeDown");
    Press("SoundVolumeUp");
    Press("SoundVolumeUp");  // no further than full
    Press("ComputerSpeedToggle");
    Press("FullScreenToggle");
    Press("ReducedMotionToggle");
    EXPECT_FLOAT_EQ(Record().MusicVolume, 0.8f);
    EXPECT_FLOAT_EQ(Record().SoundVolume, 1.0f);
    EXPECT_TRUE(Record().FastComputer);
    EXPECT_TRUE(Record().FullScreen);
    EXPECT_TRUE(Record().ReducedMotion);
    EXPECT_EQ(Value("MusicVolumeValue"), "80%");
    EXPECT_EQ(Value("ComputerSpeedToggle"), "Fast");
    EXPECT_EQ(Value("FullScreenToggle"), "On");
    EXPECT_EQ(Value("ReducedMotionToggle"), "On");
    EXPECT_TRUE(Lit("FullScreenToggle"));
    EXPECT_EQ(backend.fullscreenToggles, 1) << "the window follows at once";
    const hexaflip::SoundManager& sound = *hexaflip::SoundManager::instance;
    EXPECT_FLOAT_EQ(sound.MenuMusic->volume, 0.5f * 0.8f) << "over the tune's own level";
    EXPECT_FLOAT_EQ(sound.SelectSound->volume, 1.0f);

    // Written with the record and read back as they were.
    hexaflip::GameState read;
    read.FromJsonFile(Record().ToJsonString(true));
    EXPECT_FLOAT_EQ(read.MusicVolume, 0.8f);
    EXPECT_TRUE(read.FastComputer);
    EXPECT_TRUE(read.FullScreen);
    EXPECT_TRUE(read.ReducedMotion);

    Press("SettingsDone");
    EXPECT_FALSE(Play().DialogSettings->activeSelf());
    EXPECT_TRUE(Play().StartPanel->activeSelf());
}

TEST_F(SettingsTest, FromThePauseDialogDoneGoesBackToIt) {
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = 1;
    OpenScene(settings);
    Press("Pause");
    Press("Settings");
    ASSERT_TRUE(Play().DialogSettings->activeSelf());
    EXPECT_FALSE(Play().DialogPause->activeSelf()) << "in its place, not over it";
    Press("SettingsDone");
    EXPECT_TRUE(Play().DialogPause->activeSelf());
    EXPECT_TRUE(Play().DisableBoardClicks) << "the board waits under the pause dialog";
}

TEST_F(SettingsTest, F11AndTheFullScreenSettingFollowEachOther) {
    OpenScene({});
    Press("Settings");
    F11();
    EXPECT_TRUE(Record().FullScreen) << "F11 turns the setting on";
    EXPECT_EQ(Value("FullScreenToggle"), "On");
    Press("FullScreenToggle");
    EXPECT_EQ(backend.fullscreenToggles, 2) << "the setting takes the window back";
    EXPECT_FALSE(Record().FullScreen);
    F11();
    EXPECT_TRUE(Record().FullScreen);
    EXPECT_EQ(Value("FullScreenToggle"), "On");
}

TEST_F(SettingsTest, ASavedFullScreenOpensTheWindowFull) {
    Record().FullScreen = true;
    OpenScene({});
    EXPECT_EQ(backend.fullscreenToggles, 1);
    EXPECT_TRUE(Record().FullScreen);
}

TEST_F(SettingsTest, AWindowAskedForOnTheCommandLineStaysOneAndTheSettingSaysSo) {
    Record().FullScreen = true;
    hexaflip::GameSceneSettings settings;
    settings.WindowGiven = true;
    OpenScene(settings);
    EXPECT_EQ(backend.fullscreenToggles, 0);
    EXPECT_FALSE(Record().FullScreen);
}

TEST(SettingsTextTest, ValuesReadAsThePlayerSeesThem) {
    EXPECT_EQ(SettingsPanel::PercentText(0.7f), "70%");
    EXPECT_EQ(SettingsPanel::PercentText(0), "0%");
    EXPECT_EQ(SettingsPanel::SpeedText(true), "Fast");
    EXPECT_EQ(SettingsPanel::OnOffText(false), "Off");
    hexaflip::GameState state;
    for (int i = 0; i < 12; ++i)
        SettingsPanel::ChangeSoundVolume(state, -1);
    EXPECT_EQ(state.SoundVolume, 0.0f) << "ten steps reach silence, and no further";
}

}  // namespace
}  // namespace gametest
