// The script of --script: every command read with its values, comments and blank lines
// skipped, and every bad line refused by its line number before anything runs.

#include <gtest/gtest.h>

#include <set>

#include "app/Script.h"

namespace {

using hexaflip::ParseScript;
using hexaflip::ScriptCommand;
using hexaflip::ScriptError;
using hexaflip::ScriptVerb;

// The key check handed to ParseScript as a callback, so the parser tests need no real key table.
// Only the key lines depend on it: "Escape" passes, and "Escapee" in the refusal test does not,
// since the whole name has to match.
bool KnownKey(const std::string& name) {
    static const std::set<std::string> keys = {"Escape", "Return", "Left", "Right", "a"};
    return keys.contains(name);
}

TEST(ScriptParse, ReadsEveryCommandWithItsValues) {
    const std::string text =
        "# a comment\n"
        "\n"
        "wait 2.5\n"
        "press Two players\n"
        "   tap 540 -10.5\r\n"
        "cell 4 12\n"
        "key Escape\n"
        "type Twin Rings 2\n"
        "screenshot shots/start screen.png\n"
        "dump -\n"
        "\t# an indented comment\n"
        "quit\n";
    const std::vector<ScriptCommand> commands = ParseScript(text, "s.txt", KnownKey);
    // Has to stop the test on a mismatch: the loop below indexes the nine expected entries by the
    // parsed count, so a tenth command would read past the array.
    ASSERT_EQ(commands.size(), 9u);
    struct Expected {
        ScriptVerb verb;
        int line;
        std::string text;
        float x, y;
    };
    // The value a command doesn't use stays empty or 0. Wait carries its seconds in x, and text
    // values keep their inner spaces.
    const Expected expected[] = {
        {ScriptVerb::Wait, 3, "", 2.5f, 0},
        {ScriptVerb::Press, 4, "Two players", 0, 0},
        {ScriptVerb::Tap, 5, "", 540, -10.5f},
        {ScriptVerb::Cell, 6, "", 4, 12},
        {ScriptVerb::Key, 7, "Escape", 0, 0},
        {ScriptVerb::Type, 8, "Twin Rings 2", 0, 0},
        {ScriptVerb::Screenshot, 9, "shots/start screen.png", 0, 0},
        {ScriptVerb::Dump, 10, "-", 0, 0},
        {ScriptVerb::Quit, 12, "", 0, 0},
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(commands[i].verb, expected[i].verb);
        EXPECT_EQ(commands[i].line, expected[i].line);
        EXPECT_EQ(commands[i].text, expected[i].text);
        EXPECT_FLOAT_EQ(commands[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(commands[i].y, expected[i].y);
    }
}

TEST(ScriptParse, AnEmptyScriptHasNoCommands) {
    EXPECT_TRUE(ParseScript("", "s.txt", KnownKey).empty());
    // A line of spaces alone counts as blank, so it is no unknown command.
    EXPECT_TRUE(ParseScript("# only\n\n   \n", "s.txt", KnownKey).empty());
}

TEST(ScriptParse, RefusesABadLineByItsNumber) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Each line is placed second in the script, hence the 2 in every message. Verbs are
    // case-sensitive, cell refuses the fraction that tap accepts, and trailing spaces after dump
    // are no value.
    const Case cases[] = {
        {"jump 3", "s.txt:2: unknown command 'jump'"},
        {"Wait 1", "s.txt:2: unknown command 'Wait'"},
        {"wait", "s.txt:2: wait wants a number of seconds"},
        {"wait soon", "s.txt:2: wait wants a number of seconds"},
        {"wait -1", "s.txt:2: wait wants a number of seconds"},
        {"wait 1 2", "s.txt:2: wait wants a number of seconds"},
        {"wait 1e9", "s.txt:2: wait wants a number of seconds"},
        {"wait nan", "s.txt:2: wait wants a number of seconds"},
        {"tap 10", "s.txt:2: tap wants two numbers"},
        {"tap 10 y", "s.txt:2: tap wants two numbers"},
        {"tap 1 2 3", "s.txt:2: tap wants two numbers"},
        {"cell 1.5 2", "s.txt:2: cell wants two numbers"},
        {"cell 1", "s.txt:2: cell wants two numbers"},
        {"press", "s.txt:2: press needs a value"},
        {"screenshot", "s.txt:2: screenshot needs a value"},
        {"dump   ", "s.txt:2: dump needs a value"},
        {"key", "s.txt:2: key needs a value"},
        {"key Escapee", "s.txt:2: unknown key name 'Escapee'"},
        {"type", "s.txt:2: type needs a value"},
        {"quit now", "s.txt:2: quit takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            // A good line before and after: the bad one is named, whatever follows it.
            ParseScript("wait 1\n" + c.line + "\nquit\n", "s.txt", KnownKey);
            // Reached only when nothing was thrown. It doesn't end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& error) {
            // Compares only the start of the error, which lets a message go on with further help.
            // An error shorter than the expected text still fails.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message)
                << error.what();
        }
    }
}

TEST(ScriptParse, AMissingFileIsAScriptError) {
    EXPECT_THROW(hexaflip::LoadScript("/nonexistent/script.txt", KnownKey), ScriptError);
    // A directory exists and may even open, so here the read has to be refused as well.
    EXPECT_THROW(hexaflip::LoadScript("/", KnownKey), ScriptError);
}

// A device file that never ends is refused at the bound, not read until the memory runs out.
TEST(ScriptParse, AFileWithoutEndIsAScriptError) {
    try {
        hexaflip::LoadScript("/dev/zero", KnownKey);
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        // The whole message is compared here. It names the path and the bound but no line, unlike
        // the parse errors above.
        EXPECT_STREQ(error.what(), "the script '/dev/zero' is larger than 1 MiB");
    }
}

}  // namespace
