// The screens of the game scene driven as a player drives them: every step is a press on a real,
// visible button on the headless backend (or a move on the board), and each case checks where
// it leads, whether the board takes presses, the hearts and whether the game counts as started.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTestFixture.h"
#include "app/HeadlessPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "kit/LabelText.h"
#include "progress/OleDate.h"
#include "screens/GameOverDialog.h"

namespace {

using gametest::GameSceneTest;
using hexaflip::GamePlayManager;

// What Current can report. Playing means that no panel is up, so it is the answer when nothing
// else matches.
enum class Screen {
    Start,
    LevelSelect,
    Playing,
    Paused,
    ConfirmRestart,
    ConfirmGiveUp,
    OutOfLives,
    Help,
    GameOver,
};

// Checks compare these names rather than the enum values, so a failure prints a readable screen
// instead of a number.
const char* NameOf(Screen s) {
    switch (s) {
        case Screen::Start:
            return "Start";
        case Screen::LevelSelect:
            return "LevelSelect";
        case Screen::Playing:
            return "Playing";
        case Screen::Paused:
            return "Paused";
        case Screen::ConfirmRestart:
            return "ConfirmRestart";
        case Screen::ConfirmGiveUp:
            return "ConfirmGiveUp";
        case Screen::OutOfLives:
            return "OutOfLives";
        case Screen::Help:
            return "Help";
        case Screen::GameOver:
            return "GameOver";
    }
    // Reached just for a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new screen is left out.
    return "?";
}

std::string Text(const engine::ui::Label* label) {
    return hexaflip::kit::LabelText(label);
}

// Steps that are not buttons.
const std::string MOVE = "<a move on the board>";
// These two end the game through the fixture, whatever the position on the board. The angle
// brackets keep them apart from the button names that share the same step lists.
const std::string WIN = "<the board finds player one won>";
const std::string LOSS = "<the board finds player two won>";

// Turns a list of step names into presses and moves on the real scene, and reads the resulting
// screen back from the panels. Tests set up the record first, then open the scene, then take
// steps.
class ScreenFlowTest : public GameSceneTest {
  protected:
    // Time is held by this clock for the whole test, so the refill time set in the constructor
    // does not come due while frames run.
    hexaflip::ScopedOleClock clock{hexaflip::OleDate::FromLocal(2026, 5, 1, 12)};

    ScreenFlowTest() {
        // Not yet due: opening the scene credits no hearts.
        Record().TimeToRefill = hexaflip::OleDate::AddMinutes(clock.now(), 10);
    }

    // The topmost panel, or the board when none is up.
    Screen Current() {
        const GamePlayManager& m = Play();
        // The order is the rule here: the first active panel wins. Help opened over the pause
        // leaves both up and must be reported as Help. The two restart dialogs share one result,
        // so a test that cares which is up checks the panel itself.
        const std::pair<engine::GameObject*, Screen> panels[] = {
            {m.HelpPanel, Screen::Help},
            {m.DialogOutOfLives, Screen::OutOfLives},
            {m.DialogGameOver, Screen::GameOver},
            {m.DialogGiveUp, Screen::ConfirmGiveUp},
            {m.DialogRestart, Screen::ConfirmRestart},
            {m.DialogRestartTwoPlayers, Screen::ConfirmRestart},
            {m.DialogPause, Screen::Paused},
            {m.LevelPanel, Screen::LevelSelect},
            {m.StartPanel, Screen::Start},
        };
        for (const auto& [panel, screen] : panels) {
            if (panel->activeSelf())
                return screen;
        }
        return Screen::Playing;
    }

    // The visible, active button of that object name.
    engine::ui::Button* VisibleButton(const std::string& name) {
        // Stays null when nothing matches. If several buttons carry the name, the last one visited
        // is returned.
        engine::ui::Button* found = nullptr;
        engine::ui::Walk([&](const engine::ui::UiNode& node) {
            if (node.object->name == name)
                if (auto* b = node.object->GetComponent<engine::ui::Button>())
                    found = b;
        });
        return found;
    }

    // One step; false when it could not be taken.
    bool Step(const std::string& step) {
        // A move is a real press on the board and can fail when no move is found.
        if (step == MOVE) {
            if (!hexaflip::PressFirstMove(engine))
                return false;
        } else if (step == WIN || step == LOSS) {
            // Ending the game cannot be refused, so this branch has no failure to report.
            EndGame(step == WIN ? hexaflip::WinType::Player1 : hexaflip::WinType::Player2);
        } else {
            engine::ui::Button* button = VisibleButton(step);
            // Finding the button is not enough: the engine may still refuse the press, and that
            // also counts as a step not taken.
            if (button == nullptr || !engine.Press(button->gameObject))
                return false;
        }
        RunFrames(2);  // a scene load happens at the end of the frame
        return true;
    }

    // A key released, then a frame to act on it and one for a scene load.
    void Key(int key) {
        backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, key});
        RunFrames(2);
    }

    // A failed assertion leaves just this function, so the calling test goes on to its next line.
    // The message names the step and the screen it was tried on, which tells where the path broke.
    void Steps(const std::vector<std::string>& steps) {
        for (const std::string& step : steps)
            ASSERT_TRUE(Step(step))
                << "no visible button '" << step << "' on " << NameOf(Current());
    }
};

// One row of the table: the way to a state, one action, and what must hold afterwards. The name
// also becomes the test's name, so it must be unique and made of letters, digits or underscores.
struct Transition {
    const char* name;
    int hearts;                   // at the start
    std::vector<std::string> to;  // from the start screen to the state before the action
    std::string action;           // the step under test
    Screen result;
    bool clicksOff;
    int heartsAfter;
    bool startedAfter;
};

// Joins the step helpers with a table row, so that each row runs on a fresh fixture with its own
// record and scene.
class TransitionTest : public ScreenFlowTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(TransitionTest, AnActionLeadsToItsScreen) {
    const Transition& t = GetParam();
    // Set before the scene opens, so the screens are built from this stock.
    Record().Hearts = t.hearts;
    OpenScene(hexaflip::GameSceneSettings{});
    // The way to the state is kept apart from the action, so a broken path is reported differently
    // from a wrong result.
    Steps(t.to);
    ASSERT_TRUE(Step(t.action)) << "no visible button '" << t.action << "' on "
                                << NameOf(Current());
    EXPECT_EQ(NameOf(Current()), std::string(NameOf(t.result)));
    EXPECT_EQ(Play().DisableBoardClicks, t.clicksOff);
    EXPECT_EQ(Record().Hearts, t.heartsAfter);
    EXPECT_EQ(Record().GameStarted, t.startedAfter);
}

// Common ways into a game. Those with MOVE matter because a move marks the game as started, and
// then leaving or restarting asks first. They must stand below MOVE, since objects in one file are
// initialised from top to bottom.
const std::vector<std::string> PLAYING{"Play"};
const std::vector<std::string> STARTED{"Play", MOVE};
const std::vector<std::string> PAUSED{"Play", "Pause"};
const std::vector<std::string> PAUSED_STARTED{"Play", MOVE, "Pause"};

// A heart is at stake once a move is made. A restart without one is free, 3 to 3; a confirmed one
// after a move goes from 3 to 2 and leaves the game counted as started. With 1 heart the same
// answer leaves 0 and opens the out-of-hearts dialog. A loss here is free because it happens on
// level one. Clicks are not simply off on menus: closing the help turns them on over the start
// screen, while closing the out-of-hearts dialog leaves them off.
INSTANTIATE_TEST_SUITE_P(
    Screens, TransitionTest,
    ::testing::Values(
        Transition{"PlayStartsTheCurrentLevel", 3, {}, "Play", Screen::Playing, false, 3, false},
        Transition{
            "PlayWithoutHeartsOpensOutOfLives", 0, {}, "Play", Screen::OutOfLives, true, 0, false},
        Transition{"ClosingOutOfLivesReturnsToTheStart",
                   0,
                   {"Play"},
                   "Close",
                   Screen::Start,
                   true,
                   0,
                   false},
        Transition{"TwoPlayersNeedNoHeart", 0, {}, "TwoPlayers", Screen::Playing, false, 0, false},
        Transition{
            "LevelsOpensTheLevelSelect", 3, {}, "Levels", Screen::LevelSelect, false, 3, false},
        Transition{"HelpFromTheStart", 3, {}, "Help", Screen::Help, true, 3, false},
        Transition{
            "ClosingHelpTurnsClicksOn", 3, {"Help"}, "HelpClose", Screen::Start, false, 3, false},
        Transition{"PausePauses", 3, PLAYING, "Pause", Screen::Paused, true, 3, false},
        Transition{"ResumeResumes", 3, PAUSED, "Resume", Screen::Playing, false, 3, false},
        Transition{"HelpOverThePause", 3, PAUSED, "Help", Screen::Help, true, 3, false},
        Transition{"RestartBeforeAMoveIsFree", 3, PAUSED, "Restart", Screen::Playing, false, 3,
                   false},
        Transition{"RestartAfterAMoveAsks", 3, PAUSED_STARTED, "Restart", Screen::ConfirmRestart,
                   true, 3, true},
        Transition{"ConfirmedRestartCostsAHeart",
                   3,
                   {"Play", MOVE, "Pause", "Restart"},
                   "ConfirmRestart",
                   Screen::Playing,
                   false,
                   2,
                   true},
        Transition{"ConfirmedRestartWithTheLastHeart",
                   1,
                   {"Play", MOVE, "Pause", "Restart"},
                   "ConfirmRestart",
                   Screen::OutOfLives,
                   true,
                   0,
                   true},
        Transition{"KeepPlayingAfterRestartAsked",
                   3,
                   {"Play", MOVE, "Pause", "Restart"},
                   "KeepPlaying",
                   Screen::Playing,
                   false,
                   3,
                   true},
        Transition{"GiveUpBeforeAMoveLeavesAtOnce", 3, PAUSED, "GiveUp", Screen::Start, true, 3,
                   false},
        Transition{"GiveUpAfterAMoveAsks", 3, PAUSED_STARTED, "GiveUp", Screen::ConfirmGiveUp, true,
                   3, true},
        // The heart of the left game is taken when the scene opens again.
        Transition{"ConfirmedGiveUpCostsAHeart",
                   3,
                   {"Play", MOVE, "Pause", "GiveUp"},
                   "ConfirmGiveUp",
                   Screen::Start,
                   true,
                   2,
                   false},
        Transition{"KeepPlayingAfterGiveUpAsked",
                   3,
                   {"Play", MOVE, "Pause", "GiveUp"},
                   "KeepPlaying",
                   Screen::Playing,
                   false,
                   3,
                   true},
        Transition{"TheEndOpensTheGameOverDialog", 3, STARTED, WIN, Screen::GameOver, false, 3,
                   false},
        Transition{"RestartFromTheGameOverIsFree",
                   3,
                   {"Play", MOVE, LOSS},
                   "RestartButton",
                   Screen::Playing,
                   false,
                   3,
                   false},
        Transition{"NextFromTheGameOver",
                   3,
                   {"Play", MOVE, WIN},
                   "NextButton",
                   Screen::Playing,
                   false,
                   3,
                   false},
        Transition{"MenuFromTheGameOver",
                   3,
                   {"Play", MOVE, WIN},
                   "ExitButton",
                   Screen::Start,
                   true,
                   3,
                   false}),
    [](const auto& test) { return std::string(test.param.name); });

// A width of 0 shows that opening the scene builds no board; that waits until a game begins.
TEST_F(ScreenFlowTest, TheSceneOpensOnTheStartScreenWithClicksOff) {
    OpenScene(hexaflip::GameSceneSettings{});
    EXPECT_EQ(Current(), Screen::Start);
    EXPECT_TRUE(Play().DisableBoardClicks);
    EXPECT_EQ(Board().GetBoard().SizeX(), 0) << "no board yet";
}

// The win unlocks level 2 at once, and the next button then makes it the current level. The label
// is checked as well, since the record could change without the screen following.
TEST_F(ScreenFlowTest, NextLevelPlaysTheLevelAfterAWin) {
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"Play", MOVE, WIN});
    EXPECT_EQ(Record().UnlockedLevels, 2);
    Steps({"NextButton"});
    EXPECT_EQ(Record().CurrentLevel, 2);
    EXPECT_EQ(Text(Play().Hud.LevelNumber), "2");
}

// No move is made after the restart. The started flag is still set from the first game, so giving
// up asks and costs again: 3 hearts become 2 with the restart and 1 with the give-up.
TEST_F(ScreenFlowTest, AGiveUpAfterAConfirmedRestartStillAsksAndCostsAnotherHeart) {
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"Play", MOVE, "Pause", "Restart", "ConfirmRestart"});
    ASSERT_EQ(Record().Hearts, 2);
    ASSERT_TRUE(Record().GameStarted) << "the flag stays set until the new game ends";
    Steps({"Pause", "GiveUp"});
    EXPECT_EQ(Current(), Screen::ConfirmGiveUp);
    Steps({"ConfirmGiveUp"});
    EXPECT_EQ(Current(), Screen::Start);
    EXPECT_EQ(Record().Hearts, 1);
    EXPECT_FALSE(Record().GameStarted);
}

TEST_F(ScreenFlowTest, AHeartTakenForALeftGameIsAnnouncedOnTheStartScreen) {
    OpenScene(hexaflip::GameSceneSettings{});
    // The notice is there from the start but inactive, so it is checked for existence and for
    // visibility separately.
    auto* notice = engine.FindObject("LeftGameNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeInHierarchy());
    Steps({"Play", MOVE, "Pause", "GiveUp", "ConfirmGiveUp"});
    // Looked up again because giving up loads the scene anew, and the old pointer belongs to the
    // scene that was left.
    notice = engine.FindObject("LeftGameNotice");
    EXPECT_TRUE(notice->activeInHierarchy());
    // Only once: the next visit to the start screen says nothing.
    Steps({"Play", "Pause", "GiveUp"});
    // This second visit follows a game without a move, so no heart was taken and there is nothing
    // to announce.
    EXPECT_FALSE(engine.FindObject("LeftGameNotice")->activeInHierarchy());
}

// A finished game and the hearts left from a stock of 3.
struct Loss {
    int level;
    hexaflip::WinType winner;
    int heartsAfter;
};

class HeartOnLossTest : public ScreenFlowTest, public ::testing::WithParamInterface<Loss> {};

// The game ends through a direct call instead of a step, so the two frames a step would run do not
// follow. The heart and the flag must already be settled when the call returns.
TEST_P(HeartOnLossTest, OnlyALossFromLevelTwoOnCostsAHeart) {
    const Loss& c = GetParam();
    // Levels up to 3 are unlocked so that each level in the table is one the player may be on.
    Record().UnlockedLevels = 3;
    Record().CurrentLevel = c.level;
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"Play", MOVE});
    EndGame(c.winner);
    EXPECT_EQ(Record().Hearts, c.heartsAfter);
    EXPECT_FALSE(Record().GameStarted);
}

// The same loss leaves 3 hearts on level 1 but 2 on levels 2 and 3. The last two rows hold the
// level at 2 and change the result: neither a win nor a draw costs anything.
INSTANTIATE_TEST_SUITE_P(Results, HeartOnLossTest,
                         ::testing::Values(Loss{1, hexaflip::WinType::Player2, 3},
                                           Loss{2, hexaflip::WinType::Player2, 2},
                                           Loss{3, hexaflip::WinType::Player2, 2},
                                           Loss{2, hexaflip::WinType::Player1, 3},
                                           Loss{2, hexaflip::WinType::Draw, 3}));

// Level 3 is chosen on purpose: a loss there against the computer costs a heart, so a stock still
// at 3 is due to the two-player mode.
TEST_F(ScreenFlowTest, ALostTwoPlayerGameCostsNothing) {
    Record().UnlockedLevels = 3;
    Record().CurrentLevel = 3;
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"TwoPlayers", MOVE, LOSS});
    EXPECT_EQ(Record().Hearts, 3);
}

// Two players asked before their board is thrown away; neither answer spends a heart.
TEST_F(ScreenFlowTest, TwoPlayersRestartingAGameUnderWayAreAskedFirst) {
    // A stock below full, so that both a heart taken and a heart given would show at the end.
    Record().Hearts = 2;
    OpenScene(hexaflip::GameSceneSettings{});
    // Without a move there is nothing to lose, and the restart goes ahead unasked.
    Steps({"TwoPlayers", "Pause", "Restart"});
    EXPECT_EQ(NameOf(Current()), std::string(NameOf(Screen::Playing))) << "nothing played yet";

    Steps({MOVE, "Pause", "Restart"});
    EXPECT_EQ(NameOf(Current()), std::string(NameOf(Screen::ConfirmRestart)));
    // Current reports the same screen for both restart dialogs, so this tells the two-player one
    // apart from the one that costs a heart.
    EXPECT_TRUE(Play().DialogRestartTwoPlayers->activeSelf());
    EXPECT_EQ(Board().NumberOfMoves(), 1);
    Steps({"KeepPlaying"});
    EXPECT_EQ(NameOf(Current()), std::string(NameOf(Screen::Playing)));
    EXPECT_EQ(Board().NumberOfMoves(), 1) << "the board is kept";

    // The move count falls from 1 to 0, which proves a new board, while the mode stays with two
    // players.
    Steps({"Pause", "Restart", "ConfirmNewBoard"});
    EXPECT_EQ(NameOf(Current()), std::string(NameOf(Screen::Playing)));
    EXPECT_EQ(Board().NumberOfMoves(), 0);
    EXPECT_TRUE(Play().TwoPlayers());
    EXPECT_EQ(Record().Hearts, 2);
}

// The mode must survive a restart from the pause and one from the game over, and end with the main
// menu. Names and the hidden level display are checked too, since they follow the mode on screen.
TEST_F(ScreenFlowTest, TwoPlayersStickUntilTheMainMenu) {
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"TwoPlayers", MOVE, "Pause", "Restart", "ConfirmNewBoard"});
    EXPECT_TRUE(Play().TwoPlayers());
    EXPECT_EQ(Text(Play().Hud.Player1Name), "Player 1");
    EXPECT_FALSE(Play().Hud.LevelScoreAndHearts->activeSelf());
    Steps({MOVE, LOSS, "RestartButton"});
    EXPECT_TRUE(Play().TwoPlayers()) << "a restart from the game over is another two-player game";
    // The exit button leads to the start screen, and Play from there begins a game against the
    // computer again.
    Steps({MOVE, WIN, "ExitButton", "Play"});
    EXPECT_FALSE(Play().TwoPlayers());
    EXPECT_EQ(Text(Play().Hud.Player1Name), "You");
}

TEST_F(ScreenFlowTest, WithoutHeartsPlayShowsTheDialogOverThePreviousBoard) {
    Record().UnlockedLevels = 3;
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"Play"});
    // Kept for comparison: the current level is changed to 3 below, so labels filled in for the
    // refused game would differ from this.
    const std::string level = Text(Play().Hud.LevelNumber);
    // The record is changed while a game is open, which leaves the new values to be met by the
    // restart.
    Record().Hearts = 0;
    Record().CurrentLevel = 3;
    Steps({"Pause", "Restart"});  // no move yet: a free restart, but no heart to start with
    EXPECT_EQ(Current(), Screen::OutOfLives);
    EXPECT_EQ(Text(Play().Hud.Player1Name), "You");
    EXPECT_EQ(Text(Play().Hud.Player2Name), "Enemy");
    EXPECT_EQ(Text(Play().Hud.LevelNumber), level) << "the labels keep the old game's values";
    Steps({"Close"});
    // The table above has the same button leading to the start screen. The difference is that a
    // board was already open here.
    EXPECT_EQ(Current(), Screen::Playing) << "back to the board below the dialog";
}

// A way to a screen, one key, and the screen and hearts expected after it. The stock is not set,
// so each row begins with 3.
struct KeyCase {
    const char* name;
    std::vector<std::string> to;
    int key;
    Screen result;
    int heartsAfter;
};

class KeyTest : public ScreenFlowTest, public ::testing::WithParamInterface<KeyCase> {};

// Expecting the hearts as well tells a confirmed question from a dismissed one: both end on the
// board, but with 2 or 3 hearts.
TEST_P(KeyTest, AKeyActsOnTheTopmostScreen) {
    const KeyCase& c = GetParam();
    OpenScene(hexaflip::GameSceneSettings{});
    Steps(c.to);
    Key(c.key);
    EXPECT_EQ(NameOf(Current()), std::string(NameOf(c.result)));
    EXPECT_EQ(Record().Hearts, c.heartsAfter);
}

constexpr int ESCAPE = engine::KEY_ESCAPE;
constexpr int RETURN = engine::KEY_RETURN;
constexpr int F1 = engine::KEY_F1;
constexpr int START = engine::KEY_PAUSE;  // a game controller's Start

// Escape backs out and Return takes the main choice, so on the same restart question Escape keeps
// 3 hearts and Return leaves 2. Turning a help page shows here just as the help staying open. The
// last row spends the whole stock: three confirmed restarts take 3 to 2, 1 and 0, and the third
// opens the dialog that Escape closes. One move is enough for all three, because the game stays
// counted as started.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(
        KeyCase{"EscapeOnTheStartScreenDoesNothing", {}, ESCAPE, Screen::Start, 3},
        KeyCase{"F1OnTheStartScreenOpensTheHelp", {}, F1, Screen::Help, 3},
        KeyCase{"F1InAGameOpensTheHelp", {"Play"}, F1, Screen::Help, 3},
        KeyCase{"StartOnTheStartScreenDoesNothing", {}, START, Screen::Start, 3},
        KeyCase{"StartPausesAGame", {"Play"}, START, Screen::Paused, 3},
        KeyCase{"StartResumesFromThePause", PAUSED, START, Screen::Playing, 3},
        KeyCase{"StartLeavesTheLevelSelectOpen", {"Levels"}, START, Screen::LevelSelect, 3},
        KeyCase{"ReturnOnTheStartScreenPlays", {}, RETURN, Screen::Playing, 3},
        KeyCase{"EscapePausesAGame", {"Play"}, ESCAPE, Screen::Paused, 3},
        KeyCase{"EscapeResumesFromThePause", PAUSED, ESCAPE, Screen::Playing, 3},
        KeyCase{"ReturnResumesFromThePause", PAUSED, RETURN, Screen::Playing, 3},
        KeyCase{
            "EscapeClosesHelpOverThePause", {"Play", "Pause", "Help"}, ESCAPE, Screen::Paused, 3},
        KeyCase{"ReturnTurnsAHelpPage", {"Help"}, RETURN, Screen::Help, 3},
        KeyCase{"EscapeBacksOutOfARestart",
                {"Play", MOVE, "Pause", "Restart"},
                ESCAPE,
                Screen::Playing,
                3},
        KeyCase{"ReturnConfirmsARestart",
                {"Play", MOVE, "Pause", "Restart"},
                RETURN,
                Screen::Playing,
                2},
        KeyCase{"EscapeBacksOutOfAGiveUp",
                {"Play", MOVE, "Pause", "GiveUp"},
                ESCAPE,
                Screen::Playing,
                3},
        KeyCase{"ReturnOnTheGameOverPlaysTheNextLevel",
                {"Play", MOVE, WIN},
                RETURN,
                Screen::Playing,
                3},
        KeyCase{"ReturnOnTheGameOverRestartsWithoutANextLevel",
                {"Play", MOVE, LOSS},
                RETURN,
                Screen::Playing,
                3},
        KeyCase{"EscapeOnTheGameOverGoesToTheMenu", {"Play", MOVE, WIN}, ESCAPE, Screen::Start, 3},
        KeyCase{"EscapeLeavesTheLevelSelect", {"Levels"}, ESCAPE, Screen::Start, 3},
        KeyCase{"EscapeClosesOutOfHearts",
                {"Play", MOVE, "Pause", "Restart", "ConfirmRestart", "Pause", "Restart",
                 "ConfirmRestart", "Pause", "Restart", "ConfirmRestart"},
                ESCAPE,
                Screen::Playing,
                0}),
    [](const auto& test) { return std::string(test.param.name); });

// The key table sees the board after Return in both the won and the lost case, so it cannot tell a
// next level from a replay. The level number can.
TEST_F(ScreenFlowTest, ReturnOnTheGameOverAfterAWinGoesToTheNextLevel) {
    OpenScene(hexaflip::GameSceneSettings{});
    Steps({"Play", MOVE, WIN});
    Key(engine::KEY_RETURN);
    EXPECT_EQ(Record().CurrentLevel, 2);
}

// Pressed once on the menu and once in a game. The toggles are counted, and the game must stay on
// the board and not pause.
TEST_F(ScreenFlowTest, F11SwitchesBetweenWindowAndFullScreen) {
    OpenScene(hexaflip::GameSceneSettings{});
    Key(engine::KEY_F11);
    EXPECT_EQ(backend.fullscreenToggles, 1);
    Steps({"Play"});
    Key(engine::KEY_F11);
    EXPECT_EQ(backend.fullscreenToggles, 2);
    EXPECT_EQ(Current(), Screen::Playing);
}

// The screen may blank on the menus and over a paused game, never under a game being played.
TEST_F(ScreenFlowTest, TheScreenSaverWaitsWhileAGameIsPlayed) {
    OpenScene(hexaflip::GameSceneSettings{});
    // Each step below flips the expected value, so a setting made once and never updated would
    // fail.
    EXPECT_TRUE(backend.screenSaverAllowed);
    Steps({"Play"});
    EXPECT_FALSE(backend.screenSaverAllowed);
    Steps({"Pause"});
    EXPECT_TRUE(backend.screenSaverAllowed);
    Steps({"Resume"});
    EXPECT_FALSE(backend.screenSaverAllowed);
}

// Opening the scene both shows the help and clears the flag, so the flag is already false while
// the help is still up.
TEST_F(ScreenFlowTest, TheVeryFirstLaunchOpensTheHelpOnce) {
    gameManager->FirstLaunch = true;
    OpenScene(hexaflip::GameSceneSettings{});
    EXPECT_EQ(Current(), Screen::Help);
    EXPECT_FALSE(gameManager->FirstLaunch);
    Steps({"HelpClose"});
    EXPECT_EQ(Current(), Screen::Start);
    // No move is made, so giving up leaves without a question and returns to the start screen
    // directly.
    Steps({"Play", "Pause", "GiveUp"});  // back to the main menu: no help this time
    EXPECT_EQ(Current(), Screen::Start);
}

// The flag is set as on a first launch, yet the requested level has to win over the help. The
// board must be on top as soon as the scene opens, with no step taken.
TEST_F(ScreenFlowTest, AGameAskedForOnTheCommandLineOpensWithoutTheHelp) {
    gameManager->FirstLaunch = true;
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = 1;
    OpenScene(settings);
    EXPECT_EQ(Current(), Screen::Playing);
}

}  // namespace
