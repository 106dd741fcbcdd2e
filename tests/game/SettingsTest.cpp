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
#include "session/LanguageChoice.h"
#include "text/Languages.h"
#include "text/Translation.h"

namespace gametest {
namespace {

using hexaflip::SettingsPanel;

using gametest::BuiltAssets;

// Drives the settings through real button presses and key events on the scene, then compares three
// places: the saved record, the text on the rows, and what the sound manager and the window
// backend were told.
class SettingsTest : public GameSceneTest {
  protected:
    SettingsTest() : GameSceneTest(BuiltAssets()) {}
    // Both the command-line language and the current one outlive a test. Without this reset, a
    // test that ended in German would leave the next one reading German labels.
    ~SettingsTest() override {
        hexaflip::LanguageChoice::CommandLine.clear();
        hexaflip::text::SetLanguage("en", "");
    }

    // Presses the middle of the button's shown rectangle and runs one frame for the press to act.
    // The assertion inside leaves only this helper: after a missing button the test itself goes on
    // with its next line.
    void Press(const std::string& name) {
        const auto button = engine::ui::FindPressableButton(name);
        ASSERT_TRUE(button) << "no button " << name;
        const engine::Vector2 centre = button->shownRect.center();
        engine.PressScreen(centre.x, centre.y);
        RunFrames(1);
    }
    void F11() {
        // The event is the key's release, and it waits in the queue until the frame below picks it
        // up.
        backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, engine::KEY_F11});
        RunFrames(1);
    }
    // The settings from the pause dialog of level 1.
    void OpenSettingsInAGame() {
        hexaflip::GameSceneSettings settings;
        settings.Opening = hexaflip::Opening::Level;
        settings.Level = 1;
        OpenScene(settings);
        Press("Pause");
        Press("Settings");
    }
    // The value a row shows: its label, or the label of its switch.
    std::string Value(const char* name) {
        // The object has to exist and have a label at or below it, so this is for rows already
        // built.
        return engine.FindObject(name)->GetComponentInChildren<engine::ui::Label>()->text;
    }
    bool Lit(const char* name) {
        const auto* look = engine.FindObject(name)->GetComponent<hexaflip::kit::PressLook>();
        // A switch that is on wears the main style's colour on its face, so the colour tells its
        // state apart from its text.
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

    // Each press moves a tenth: two of them take the music from 100% to 80%.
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
    // The backend counts toggles and holds no state, so one press has to give exactly one.
    EXPECT_EQ(backend.fullscreenToggles, 1) << "the window follows at once";
    const hexaflip::SoundManager& sound = *hexaflip::SoundManager::instance;
    // The setting multiplies the tune's own volume of 0.5, giving 0.4, and doesn't replace it.
    EXPECT_FLOAT_EQ(sound.MenuMusic->volume, 0.5f * 0.8f) << "over the tune's own level";
    EXPECT_FLOAT_EQ(sound.SelectSound->volume, 1.0f);

    // Written with the record and read back as they were.
    hexaflip::GameState read;
    // Read into a fresh record, so a setting left out of the JSON would show up as its default.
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
    OpenSettingsInAGame();
    ASSERT_TRUE(Play().DialogSettings->activeSelf());
    EXPECT_FALSE(Play().DialogPause->activeSelf()) << "in its place, not over it";
    Press("SettingsDone");
    EXPECT_TRUE(Play().DialogPause->activeSelf());
    EXPECT_TRUE(Play().DisableBoardClicks) << "the board waits under the pause dialog";
}

TEST_F(SettingsTest, F11AndTheFullScreenSettingFollowEachOther) {
    OpenScene({});
    Press("Settings");
    // F11 makes the first window toggle, and the press on the switch below makes the second. A
    // count of 2 there shows that neither way toggles twice.
    F11();
    EXPECT_TRUE(Record().FullScreen) << "F11 turns the setting on";
    EXPECT_EQ(Value("FullScreenToggle"), "On");
    Press("FullScreenToggle");
    EXPECT_EQ(backend.fullscreenToggles, 2) << "the setting takes the window back";
    EXPECT_FALSE(Record().FullScreen);
    // Pressed with the dialog still open, so the row has to follow a change it didn't make itself.
    F11();
    EXPECT_TRUE(Record().FullScreen);
    EXPECT_EQ(Value("FullScreenToggle"), "On");
}

TEST_F(SettingsTest, ASavedFullScreenOpensTheWindowFull) {
    // Set before the scene opens, because the window is brought in line with the record at the
    // scene's start.
    Record().FullScreen = true;
    OpenScene({});
    EXPECT_EQ(backend.fullscreenToggles, 1);
    EXPECT_TRUE(Record().FullScreen);
}

TEST_F(SettingsTest, AWindowAskedForOnTheCommandLineStaysOneAndTheSettingSaysSo) {
    Record().FullScreen = true;
    hexaflip::GameSceneSettings settings;
    // Overrides the saved full screen. The record is changed too, so the switch matches the window
    // the player sees.
    settings.WindowGiven = true;
    OpenScene(settings);
    EXPECT_EQ(backend.fullscreenToggles, 0);
    EXPECT_FALSE(Record().FullScreen);
}

TEST_F(SettingsTest, TheLanguageFollowsTheSystemUntilThePlayerChoosesOneOnTheStartScreen) {
    // The list is tried in order: "eo" is passed over as not shipped, and "fr_CA" is served by
    // French.
    backend.preferredLocales = {"eo", "fr_CA"};
    // The record holds no language yet, so the command line decides and beats the system's list,
    // giving Italian.
    hexaflip::LanguageChoice::CommandLine = "it";  // the player's choice outranks it
    OpenScene({});
    EXPECT_EQ(Value("Levels"), "Livelli");
    // The choice is made as a scene opens, so clearing it needs a second OpenScene to show.
    hexaflip::LanguageChoice::CommandLine.clear();
    OpenScene({});
    EXPECT_EQ(Value("Levels"), "Niveaux") << "the system's first shipped language";
    Press("Settings");
    EXPECT_EQ(Value("LanguageToggle"), "Système");

    Press("LanguageToggle");  // English, built anew at once
    // The start screen is replaced as a whole and needs these frames before its labels can be
    // read. The dialog goes with it, which is why Settings is pressed again below.
    RunFrames(2);
    EXPECT_EQ(Record().Language, "en");
    EXPECT_EQ(Value("Levels"), "Levels");
    Press("Settings");
    EXPECT_EQ(Value("LanguageToggle"), "English");
    Press("LanguageToggle");
    RunFrames(2);
    EXPECT_EQ(Record().Language, "de");
    EXPECT_EQ(Value("Levels"), "Level");
    EXPECT_TRUE(Play().StartPanel->activeSelf());

    hexaflip::GameState read;
    read.FromJsonFile(Record().ToJsonString(true));
    EXPECT_EQ(read.Language, "de") << "kept with the record";
}

TEST_F(SettingsTest, InAGameTheLanguageWaitsForTheNextStartScreen) {
    OpenSettingsInAGame();
    // From the system's language the first step is English. The record takes it at once, even
    // though the scene is kept.
    Press("LanguageToggle");
    RunFrames(2);
    EXPECT_EQ(Record().Language, "en");
    ASSERT_TRUE(Play().DialogSettings->activeSelf()) << "the game goes on undisturbed";
    // This second step sets German in the record, yet the pause dialog below still reads "Resume":
    // the shown text changes only when the start screen is built again.
    Press("LanguageToggle");
    Press("SettingsDone");
    EXPECT_TRUE(Play().DialogPause->activeSelf());
    EXPECT_EQ(Value("Resume"), "Resume");
    // Leaving the game builds a new start screen, and "Level" there is the German word for the
    // button.
    Play().GoToMainMenu();
    RunFrames(2);
    EXPECT_EQ(Value("Levels"), "Level");
}

TEST(SettingsTextTest, ValuesReadAsThePlayerSeesThem) {
    // 0.7f is stored slightly below 0.7 and still has to read as 70%, not 69%.
    EXPECT_EQ(SettingsPanel::PercentText(0.7f), "70%");
    EXPECT_EQ(SettingsPanel::PercentText(0), "0%");
    EXPECT_EQ(SettingsPanel::SpeedText(true), "Fast");
    EXPECT_EQ(SettingsPanel::OnOffText(false), "Off");
    hexaflip::GameState state;
    for (int i = 0; i < 12; ++i)
        SettingsPanel::ChangeSoundVolume(state, -1);
    // Compared exactly: the steps have to end on a true zero, with no tiny remainder from adding
    // tenths. The last two of the twelve presses change nothing.
    EXPECT_EQ(state.SoundVolume, 0.0f) << "ten steps reach silence, and no further";

    // Every shipped language once, in order, then the system's again.
    std::vector<std::string> seen;
    // Runs once more than there are languages. The state starts on the empty code, which stands
    // for the system's language, so the extra step has to come back to it.
    for (size_t i = 0; i <= hexaflip::text::Languages().size(); ++i) {
        SettingsPanel::NextLanguage(state);
        seen.push_back(state.Language);
    }
    EXPECT_EQ(seen.front(), "en");
    // Pins the order as well as the set: the fifth step is Brazilian Portuguese.
    EXPECT_EQ(seen[4], "pt_BR");
    EXPECT_EQ(seen.back(), "");
    EXPECT_EQ(SettingsPanel::LanguageText(""), "System");
    // A language is named in its own tongue, so players find theirs whatever the screen is
    // showing.
    EXPECT_EQ(SettingsPanel::LanguageText("ru"), "Русский");
}

}  // namespace
}  // namespace gametest
