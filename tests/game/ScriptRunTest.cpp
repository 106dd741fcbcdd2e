// A script run against the game scene on the headless engine: each command acts on the real
// screen, a failing one ends the run with its status, and nothing after it runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameSceneTestFixture.h"
#include "app/ScriptRunner.h"
#include "board/BoardGeometry.h"
#include "engine/ui/UiQuery.h"

namespace {

using hexaflip::ParseScript;
using hexaflip::RunScript;

class FakeHost : public hexaflip::ScriptHost {
  public:
    explicit FakeHost(engine::Engine& engine) : engine_(engine) {}
    void RunFrame() override {
        ++frames;
        engine_.Frame(1.0f / 60);
    }
    void SendKey(const std::string& name) override { keys.push_back(name); }
    void SendText(const std::string& text) override { texts.push_back(text); }
    bool SaveScreenshot(const std::string& path, std::string& reason) override {
        screenshots.push_back(path);
        if (path.find("unwritable") == std::string::npos)
            return true;
        reason = "No space left on device";
        return false;
    }
    void Quit() override { ++quits; }

    int frames = 0;
    int quits = 0;
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    std::vector<std::string> screenshots;

  private:
    engine::Engine& engine_;
};

class ScriptRunTest : public gametest::GameSceneTest {
  protected:
    ScriptRunTest() {
        hexaflip::GameSceneSettings settings;
        settings.Opening = hexaflip::Opening::Level;
        settings.Level = 1;
        OpenScene(settings);
    }

    int Run(const std::string& text) {
        const auto script = ParseScript(text, "test.txt", [](const std::string&) { return true; });
        return RunScript(engine, host, "test.txt", script, out, err);
    }

    FakeHost host{engine};
    std::ostringstream out, err;
};

TEST_F(ScriptRunTest, PressFindsAButtonByItsLabelAndAFrameFollows) {
    ASSERT_TRUE(Record().Music);
    EXPECT_EQ(Run("press Music\n"), hexaflip::SCRIPT_OK);
    EXPECT_FALSE(Record().Music);
    // One frame before the commands (the scene's first picture), one after the press.
    EXPECT_EQ(host.frames, 2);
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunTest, AnUnmatchedButtonEndsTheRunWithStatusThreeNamingIt) {
    EXPECT_EQ(Run("key Escape\npress Play\nkey Return\n"), hexaflip::SCRIPT_NOT_FOUND);
    EXPECT_EQ(err.str(), "hexaflip: test.txt:2: no visible, active button named 'Play'\n");
    EXPECT_EQ(host.keys, std::vector<std::string>{"Escape"});
    EXPECT_EQ(host.quits, 1);
}

TEST_F(ScriptRunTest, WaitRunsFramesOfUnscaledTime) {
    engine::Time::timeScale = 10;
    const double before = engine::Time::unscaledTime;
    EXPECT_EQ(Run("wait 1.5\n"), hexaflip::SCRIPT_OK);
    engine::Time::timeScale = 1;
    EXPECT_EQ(host.frames, 1 + 90);
    EXPECT_NEAR(engine::Time::unscaledTime - before, 1.5 + 1.0 / 60, 1e-4);
}

TEST_F(ScriptRunTest, CellPressesTheBoardCellAndAnotherCellIsNotFound) {
    // Level 1 has a piece of the player at [3, 5].
    EXPECT_EQ(Run("cell 3 5\n"), hexaflip::SCRIPT_OK);
    ASSERT_NE(Board().SelectedCell(), nullptr);
    EXPECT_EQ(Board().SelectedCell(), Board().GetBoard().At(3, 5));

    for (const char* missing : {"cell 7 0\n", "cell -1 3\n", "cell 0 13\n"}) {
        SCOPED_TRACE(missing);
        err.str("");
        EXPECT_EQ(Run(missing), hexaflip::SCRIPT_NOT_FOUND);
        EXPECT_NE(err.str().find("no board cell ["), std::string::npos) << err.str();
    }
}

TEST_F(ScriptRunTest, TapPressesAtReferenceCanvasCoordinates) {
    // The music switch is 120 units square, 40 from the left and 250 from the top.
    EXPECT_EQ(Run("tap 100 310\n"), hexaflip::SCRIPT_OK);
    EXPECT_FALSE(Record().Music);
    EXPECT_EQ(Run("tap 100 600\n"), hexaflip::SCRIPT_OK);
    EXPECT_FALSE(Record().Music);
}

TEST_F(ScriptRunTest, DumpWritesTheUiToAFileOrToStandardOutput) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("script-dump-" + std::to_string(::getpid()) + ".txt");
    EXPECT_EQ(Run("dump " + path.string() + "\ndump -\n"), hexaflip::SCRIPT_OK);
    std::ifstream file(path);
    std::stringstream written;
    written << file.rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(written.str(), engine::ui::DumpUi());
    EXPECT_EQ(out.str(), written.str());
    EXPECT_NE(out.str().find("button MusicButton \"Music\" 40 250 120 120\n"), std::string::npos)
        << out.str();
}

TEST_F(ScriptRunTest, AFileThatCannotBeWrittenEndsTheRunWithStatusOne) {
    EXPECT_EQ(Run("dump /nonexistent/folder/ui.txt\nscreenshot a.png\n"), hexaflip::SCRIPT_FAILED);
    EXPECT_TRUE(host.screenshots.empty());
    err.str("");
    EXPECT_EQ(Run("screenshot unwritable.png\nquit\n"), hexaflip::SCRIPT_FAILED);
    EXPECT_EQ(err.str(),
              "hexaflip: test.txt:1: cannot write the screenshot 'unwritable.png': No space "
              "left on device\n");
}

TEST_F(ScriptRunTest, QuitEndsTheRunBeforeTheRestOfTheScript) {
    EXPECT_EQ(Run("key a\ntype Ab c\nquit\nkey b\n"), hexaflip::SCRIPT_OK);
    EXPECT_EQ(host.keys, std::vector<std::string>{"a"});
    EXPECT_EQ(host.texts, std::vector<std::string>{"Ab c"});
    EXPECT_EQ(host.quits, 1);
}

// The start screen to the game-over dialog of level 1 by the script's presses alone: the play
// control, then each move of the player as two cell presses, the computer answering between
// them. The test plays as a person would: it looks at the board and presses a piece of its own
// and an empty cell next to it.
class ScriptPlayTest : public gametest::GameSceneTest {
  protected:
    FakeHost host{engine};
    std::ostringstream out, err;

    int Run(const std::string& text) {
        const auto script = ParseScript(text, "play.txt", [](const std::string&) { return true; });
        return RunScript(engine, host, "play.txt", script, out, err);
    }

    // "cell X Y" twice for a move of one of the player's pieces, a clone where there is one;
    // empty when there is no move.
    std::string NextMove() {
        std::string move = MoveBy(hexaflip::CLONE_OFFSETS);
        return move.empty() ? MoveBy(hexaflip::JUMP_OFFSETS) : move;
    }

    template <class Offsets>
    std::string MoveBy(const Offsets& offsets) {
        const auto& cells = Board().GetBoard();
        for (int x = 0; x < cells.SizeX(); ++x) {
            for (int y = 0; y < cells.SizeY(); ++y) {
                const hexaflip::CellController* piece = cells.At(x, y);
                if (piece == nullptr || piece->CellType != hexaflip::CellType::Player1)
                    continue;
                for (const hexaflip::Offset& o : offsets) {
                    const int tx = x + o.dx, ty = y + o.dy;
                    if (cells.Contains(tx, ty) && cells.At(tx, ty) != nullptr &&
                        cells.At(tx, ty)->CellType == hexaflip::CellType::Empty) {
                        return "cell " + std::to_string(x) + " " + std::to_string(y) + "\ncell " +
                               std::to_string(tx) + " " + std::to_string(ty) + "\n";
                    }
                }
            }
        }
        return "";
    }
};

TEST_F(ScriptPlayTest, PlaysLevelOneFromTheStartScreenToTheGameOverDialog) {
    OpenScene({});
    ASSERT_TRUE(Play().StartPanel->activeSelf());
    ASSERT_EQ(Run("wait 0.5\npress Play level 1\nwait 0.5\n"), hexaflip::SCRIPT_OK) << err.str();
    ASSERT_FALSE(Play().StartPanel->activeSelf());
    ASSERT_GT(Board().GetBoard().SizeX(), 0);
    int moves = 0;
    for (int turn = 0; !Play().DialogGameOver->activeSelf(); ++turn) {
        ASSERT_LT(turn, 400) << "the game does not end";
        std::string move;
        if (Play().CurrentTurn() == hexaflip::PlayerTurn::Player1Turn && !Play().DisableBoardClicks)
            move = NextMove();
        // The computer's answer takes three seconds; with no move of ours the fill runs on.
        ASSERT_EQ(Run(move + "wait 3.5\n"), hexaflip::SCRIPT_OK) << err.str();
        moves += move.empty() ? 0 : 1;
    }
    EXPECT_GT(moves, 3);
    EXPECT_EQ(Play().CurrentTurn(), hexaflip::PlayerTurn::GameOver);
    // The dialog's controls are there to be pressed, and the menu control leads back.
    EXPECT_TRUE(engine::ui::FindPressableButton("RestartButton"));
    ASSERT_EQ(Run("press ExitButton\nwait 0.5\n"), hexaflip::SCRIPT_OK) << err.str();
    EXPECT_TRUE(Play().StartPanel->activeSelf());
}

}  // namespace
