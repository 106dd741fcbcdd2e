/*
 * Turns a script's text into a list of commands, or throws at the first bad line with its file and
 * number. LoadScript reads the text within a size limit and hands it to ParseScript, which trims
 * each line, looks its first word up in the VERBS table and checks the rest by the rules of that
 * verb. Nothing is run here, so a missing button or cell shows only later, while key names are
 * checked at once through the caller's function.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "progress/KeptFile.h"

namespace hexaflip {

namespace {

// A day of game time is far beyond any script; the bound keeps a typo from running for ever.
constexpr float LONGEST_WAIT = 24 * 60 * 60;

struct Verb {
    const char* name;
    ScriptVerb verb;
    const char* arguments;  // for the error message
};

// Names are compared whole and with their case, so "Wait" is an unknown command. A new verb needs
// a row here and a case in ParseScript's switch, or its arguments go unchecked.
constexpr Verb VERBS[] = {
    {"wait", ScriptVerb::Wait, "SECONDS"},
    {"press", ScriptVerb::Press, "NAME"},
    {"tap", ScriptVerb::Tap, "X Y"},
    {"cell", ScriptVerb::Cell, "X Y"},
    {"key", ScriptVerb::Key, "NAME"},
    {"type", ScriptVerb::Type, "TEXT"},
    {"screenshot", ScriptVerb::Screenshot, "FILE"},
    {"dump", ScriptVerb::Dump, "FILE"},
    {"quit", ScriptVerb::Quit, ""},
};

// The carriage return counts as space, so a file with Windows line ends parses too. In "  tap 3
// 4\r" the first kept character is at 2 and the last at 8, which gives 7 characters; blank text
// gives an empty string.
std::string Trim(const std::string& text) {
    const char* space = " \t\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The whole word has to be used up: "12px" stops at the p and fails, as do a leading plus sign and
// a number out of range. For a float, "inf" and "nan" do parse, so callers check for a finite
// value.
template <class Number>
bool ParseNumber(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc() && ptr == end;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName,
                                       const std::function<bool(const std::string&)>& knownKey) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        // It throws each time it is called, and the code below counts on that: after an unknown
        // command the null verb is not reached, and no half-filled command is added to the list.
        const auto fail = [&](const std::string& what) {
            throw ScriptError(fileName + ":" + std::to_string(number) + ": " + what);
        };
        const size_t gap = line.find_first_of(" \t");
        const std::string name = line.substr(0, gap);
        const std::string rest = gap == std::string::npos ? "" : Trim(line.substr(gap));
        const Verb* verb = nullptr;
        for (const Verb& candidate : VERBS) {
            if (name == candidate.name)
                verb = &candidate;
        }
        if (verb == nullptr)
            fail("unknown command '" + name + "'");
        const std::string usage = std::string(verb->name) + " " + verb->arguments;

        ScriptCommand command;
        command.verb = verb->verb;
        command.line = number;
        switch (verb->verb) {
            case ScriptVerb::Wait: {
                const std::vector<std::string> words = Words(rest);
                if (words.size() != 1 || !ParseNumber(words[0], command.x) ||
                    !std::isfinite(command.x) || command.x < 0 || command.x > LONGEST_WAIT) {
                    fail("wait wants a number of seconds from 0 to " +
                         std::to_string(static_cast<int>(LONGEST_WAIT)) + ": " + usage);
                }
                break;
            }
            case ScriptVerb::Tap:
            case ScriptVerb::Cell: {
                const std::vector<std::string> words = Words(rest);
                bool ok = words.size() == 2;
                if (ok && verb->verb == ScriptVerb::Tap) {
                    ok = ParseNumber(words[0], command.x) && ParseNumber(words[1], command.y) &&
                         std::isfinite(command.x) && std::isfinite(command.y);
                } else if (ok) {
                    // Cells are parsed as whole numbers, so "1.5" is refused here though a tap
                    // takes it; the result is then kept in the same float fields.
                    int column = 0, row = 0;
                    ok = ParseNumber(words[0], column) && ParseNumber(words[1], row);
                    command.x = static_cast<float>(column);
                    command.y = static_cast<float>(row);
                }
                if (!ok)
                    fail(std::string(verb->name) + " wants two numbers: " + usage);
                break;
            }
            case ScriptVerb::Press:
            case ScriptVerb::Type:
            case ScriptVerb::Screenshot:
            case ScriptVerb::Dump:
                // A button's label may have spaces ("Two players"); so may a file name.
                if (rest.empty())
                    fail(std::string(verb->name) + " needs a value: " + usage);
                // Spaces inside the value stay as written; those at its ends went with Trim.
                command.text = rest;
                break;
            case ScriptVerb::Key:
                if (rest.empty())
                    fail("key needs a value: " + usage);
                if (!knownKey(rest))
                    fail("unknown key name '" + rest + "'");
                command.text = rest;
                break;
            case ScriptVerb::Quit:
                if (!rest.empty())
                    fail("quit takes no value");
                break;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<ScriptCommand> LoadScript(const std::string& path,
                                      const std::function<bool(const std::string&)>& knownKey) {
    std::error_code error;
    std::string text;
    // A directory is refused before any read. If the read failed and text still holds more than
    // the limit, the size was the reason; otherwise the message says the script cannot be read.
    if (std::filesystem::is_directory(path, error) ||
        !ReadBoundedText(path, MAX_SCRIPT_BYTES, text)) {
        if (text.size() > MAX_SCRIPT_BYTES)
            throw ScriptError("the script '" + path + "' is larger than " +
                              std::to_string(MAX_SCRIPT_BYTES / (1024 * 1024)) + " MiB");
        throw ScriptError("cannot read the script '" + path + "'");
    }
    return ParseScript(text, path, knownKey);
}

}  // namespace hexaflip
