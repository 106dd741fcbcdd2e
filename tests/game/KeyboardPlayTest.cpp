// The game by keys alone: the focus ring from the start screen, and a whole level 1 with the
// board's cursor, as a player without a pointer plays it: here, and again through the game's
// own --script with the same keys.

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "board/CursorStep.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiQuery.h"
#include "play/BoardCursor.h"
#include "tests/game/GameSceneTestFixture.h"

namespace {

using hexaflip::CursorCell;
using hexaflip::CursorDirection;

// The keys' names in a script.
const std::map<int, std::string> KEY_NAMES = {
    {engine::KEY_UP, "Up"},       {engine::KEY_DOWN, "Down"},     {engine::KEY_LEFT, "Left"},
    {engine::KEY_RIGHT, "Right"}, {engine::KEY_RETURN, "Return"}, {engine::KEY_SPACE, "Space"},
    {engine::KEY_TAB, "Tab"},     {engine::KEY_ESCAPE, "Escape"}};

class KeyboardPlayTest : public gametest::GameSceneTest {
  protected:
    std::ostringstream script;
    // Each key is also written down, with the waits before it, as a script for the game.
    void Key(int key) {
        backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, key});
        RunFrames(1);
        script << "key " << KEY_NAMES.at(key) << "\n";
    }
    void Wait(float seconds) {
        RunSeconds(seconds);
        script << "wait " << seconds << "\n";
    }

    static std::string FocusedName() {
        const engine::ui::Button* focused = engine::ui::Focus::Current();
        return focused ? focused->gameObject->name : "";
    }

    static const hexaflip::BoardCursor& Cursor() { return *hexaflip::BoardCursor::Current(); }

    // The arrow keys from the cursor's cell to `to`, the shortest way the cursor goes.
    static std::vector<int> ArrowsTo(CursorCell to) {
        static constexpr std::pair<CursorDirection, int> ARROWS[] = {
            {CursorDirection::Up, engine::KEY_UP},
            {CursorDirection::Down, engine::KEY_DOWN},
            {CursorDirection::Left, engine::KEY_LEFT},
            {CursorDirection::Right, engine::KEY_RIGHT}};
        const hexaflip::CellGrid cells = Board().CellTypes();
        const auto index = [&](CursorCell c) { return c.X * cells.SizeY() + c.Y; };
        std::map<int, std::pair<CursorCell, int>> cameFrom;  // cell -> (previous, key)
        std::deque<CursorCell> open{Cursor().Cell()};
        cameFrom[index(Cursor().Cell())] = {Cursor().Cell(), 0};
        while (!open.empty() && !cameFrom.count(index(to))) {
            const CursorCell at = open.front();
            open.pop_front();
            for (const auto& [direction, key] : ARROWS) {
                const auto next = hexaflip::CursorStep(cells, at, direction);
                if (next && cameFrom.emplace(index(*next), std::pair{at, key}).second)
                    open.push_back(*next);
            }
        }
        std::vector<int> keys;
        if (!cameFrom.count(index(to)))
            return keys;
        for (CursorCell at = to; !(at == Cursor().Cell());) {
            const auto& [previous, key] = cameFrom[index(at)];
            keys.insert(keys.begin(), key);
            at = previous;
        }
        return keys;
    }

    void PressCellByKeys(int x, int y) {
        for (int key : ArrowsTo({x, y}))
            Key(key);
        ASSERT_EQ(Cursor().Cell(), (CursorCell{x, y}));
        Key(engine::KEY_RETURN);
    }

    bool HumansTurn() {
        const hexaflip::GameRules* rules = Board().Rules();
        return Play().CurrentTurn() == hexaflip::PlayerTurn::Player1Turn && rules &&
               !rules->InFill() && !Play().DisableBoardClicks;
    }
};

TEST_F(KeyboardPlayTest, TheRingTakesTheStartScreenIntoAGame) {
    OpenScene({});
    RunSeconds(0.5f);
    // Tab shows the ring; Tab on to Play; Space presses it.
    Key(engine::KEY_TAB);
    ASSERT_NE(FocusedName(), "");
    for (int i = 0; i < 20 && FocusedName() != "Play"; ++i)
        Key(engine::KEY_TAB);
    ASSERT_EQ(FocusedName(), "Play");
    EXPECT_NE(engine::ui::DumpUi().find(" focused\n"), std::string::npos);
    Key(engine::KEY_SPACE);
    RunSeconds(0.5f);
    EXPECT_GT(Board().GetBoard().SizeX(), 0);
    EXPECT_NE(Play().CurrentTurn(), hexaflip::PlayerTurn::GameOver);
}

// The level as the command line opens it (`--level 1`), so the game's own run starts the same.
TEST_F(KeyboardPlayTest, AWholeLevelOneByKeysAloneHereAndThroughAScript) {
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = 1;
    OpenScene(settings);
    Wait(0.5f);
    ASSERT_GT(Board().GetBoard().SizeX(), 0);

    // An arrow brings the cursor up where it was, on one of the player's pieces.
    EXPECT_FALSE(Cursor().Shown());
    Key(engine::KEY_UP);
    ASSERT_TRUE(Cursor().Shown());
    EXPECT_EQ(Board().CellTypes().At(Cursor().Cell().X, Cursor().Cell().Y),
              hexaflip::CellType::Player1);

    int humanMoves = 0;
    // Far longer than level 1 lasts, computer turns and the automatic fill included.
    for (int wait = 0; wait < 4000 && Play().CurrentTurn() != hexaflip::PlayerTurn::GameOver;
         ++wait) {
        if (!HumansTurn()) {
            Wait(0.25f);
            continue;
        }
        // A clone where there is one, so the game fills up.
        const auto moves = Board().Rules()->LegalMoves(hexaflip::CellType::Player1);
        ASSERT_FALSE(moves.empty());
        hexaflip::PlayerMove move = moves.front();
        for (const auto& m : moves) {
            if (!m.IsJump) {
                move = m;
                break;
            }
        }
        // The program's own clock may run a frame behind this one: a little more time there.
        script << "wait 0.5\n";
        const int before = Board().NumberOfMoves();
        PressCellByKeys(move.SourceX, move.SourceY);
        ASSERT_EQ(Board().SelectedCell(), Board().GetBoard().At(move.SourceX, move.SourceY));
        PressCellByKeys(move.DestinationX, move.DestinationY);
        ASSERT_EQ(Board().NumberOfMoves(), before + 1) << "the move by keys was not made";
        ++humanMoves;
        Wait(0.25f);
    }
    ASSERT_EQ(Play().CurrentTurn(), hexaflip::PlayerTurn::GameOver);
    EXPECT_EQ(Board().HumanNumberOfMoves(), humanMoves);
    // The game-over dialog takes the keys: the ring goes to its main button.
    Wait(4);
    Key(engine::KEY_TAB);
    EXPECT_NE(FocusedName(), "");
    const std::string focused = FocusedName();
    const std::string counts = engine::ui::DumpUi();

    // The same keys through the game's own --script, offscreen: the same game, to the same end.
    script << "dump -\n";
    char folder[] = "/tmp/hexaflip-keys-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path scriptFile = std::filesystem::path(folder) / "keys.txt";
    std::ofstream(scriptFile) << script.str();
    const std::string command =
        std::string(HEXAFLIP_BINARY_DIR) +
        "/app/hexaflip --headless --window 1080x1920 --level 1 --data-dir " + folder +
        "/data --script " + scriptFile.string();
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string dump;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, run)) > 0;)
        dump.append(buffer, n);
    EXPECT_EQ(pclose(run), 0) << command;
    std::filesystem::remove_all(folder);
    const auto line = [](const std::string& text, const std::string& start) {
        const size_t at = text.find(start);
        return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
    };
    for (const char* label : {"label Player1Score ", "label Player2Score "})
        EXPECT_EQ(line(dump, label), line(counts, label)) << label;
    EXPECT_NE(line(dump, "panel DialogGameOver "), "");
    EXPECT_NE(dump.find("button " + focused + " "), std::string::npos);
    EXPECT_NE(dump.find(" focused\n"), std::string::npos);
}

TEST_F(KeyboardPlayTest, EscapeDropsTheSelectionBeforeItPauses) {
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = 1;
    OpenScene(settings);
    RunSeconds(0.5f);
    Key(engine::KEY_UP);
    Key(engine::KEY_RETURN);
    ASSERT_NE(Board().SelectedCell(), nullptr);
    Key(engine::KEY_ESCAPE);
    EXPECT_EQ(Board().SelectedCell(), nullptr);
    EXPECT_FALSE(Play().DialogPause->activeSelf());
    Key(engine::KEY_ESCAPE);
    EXPECT_TRUE(Play().DialogPause->activeSelf());
    // The cursor hides with the board out of view; a pointer press hides the ring too.
    RunFrames(1);
    EXPECT_FALSE(Cursor().Shown());
    Key(engine::KEY_TAB);
    EXPECT_TRUE(engine::ui::Focus::RingShown());
    engine.PressScreen(1, 1);
    RunFrames(1);
    EXPECT_FALSE(engine::ui::Focus::RingShown());
}

}  // namespace
