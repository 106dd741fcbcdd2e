#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace hexaflip::tool {

// A wrong command line: exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Anything else that went wrong (a file, a line, a value): exit status 1.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command writes its answer to `out`; the tool prints it only when the command succeeds, so a
// failure never leaves a partial answer on standard output.
struct CommandStreams {
    std::istream& in;
    std::ostream& out;
    // The exit status of a command that answers but did not wholly succeed (its answer is
    // still printed): 1 for a save file read only in part, NO_MOVE_STATUS for ai-move.
    int status = 0;
};

// ai-move's status when the side has no move (it prints "no move").
constexpr int NO_MOVE_STATUS = 3;
using CommandRun = std::function<void(CommandStreams& streams)>;

// A command declares its options and subcommands on its own CLI11 subcommand and returns what
// it does once the command line is read. Values are read as text and parsed by the command, so
// its messages name what was wrong in the tool's own words.
using CommandSetup = std::function<CommandRun(CLI::App& command)>;

struct Command {
    std::string name;
    std::string description;
    CommandSetup setup;
};

std::vector<Command>& CommandTable();

// Defined at namespace scope in a command's file: `const CommandRegistration reg{...};`
struct CommandRegistration {
    CommandRegistration(std::string name, std::string description, CommandSetup setup);
};

// A "--name VALUE" option (or, for a name without dashes, a positional word) read into `value`.
CLI::Option* AddValue(CLI::App& command, const std::string& name, std::string& value,
                      const std::string& typeName, const std::string& description);
// An option the command cannot do without: "missing NAME" when it is not given.
void Require(const CLI::Option* option);

// The largest file a command reads: far above any level text or save file, far below what a
// device file such as /dev/zero would make the tool allocate.
constexpr std::size_t MAX_INPUT_BYTES = 16 * 1024 * 1024;

// Small helpers shared by the commands.
// Both refuse more than MAX_INPUT_BYTES with a ToolError.
std::string ReadWholeFile(const std::string& path);
std::string ReadAll(std::istream& in);
// Parses a decimal integer, or throws UsageError naming `what`.
long long ParseInteger(const std::string& text, const std::string& what);

}  // namespace hexaflip::tool
