#pragma once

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
using CommandFunction =
    std::function<void(const std::vector<std::string>& args, std::istream& in, std::ostream& out)>;

struct Command {
    std::string name;
    std::string usage;
    CommandFunction run;
};

std::vector<Command>& CommandTable();

// Defined at namespace scope in a command's file: `static CommandRegistration reg{...};`
struct CommandRegistration {
    CommandRegistration(std::string name, std::string usage, CommandFunction run);
};

// Small helpers shared by the commands.
std::string ReadWholeFile(const std::string& path);
std::string ReadAll(std::istream& in);
// "--name value" pairs after the command name; unknown or repeated flags are usage errors.
std::string FlagValue(const std::vector<std::string>& args, const std::string& flag);
bool HasFlag(const std::vector<std::string>& args, const std::string& flag);
// Parses a decimal integer, or throws UsageError naming `what`.
long long ParseInteger(const std::string& text, const std::string& what);

}  // namespace hexaflip::tool
