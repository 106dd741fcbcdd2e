#include "tools/CommandRegistry.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>

namespace hexaflip::tool {

std::vector<Command>& CommandTable() {
    static std::vector<Command> table;
    return table;
}

CommandRegistration::CommandRegistration(std::string name, std::string usage, CommandFunction run) {
    CommandTable().push_back({std::move(name), std::move(usage), std::move(run)});
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ToolError(path + ": cannot open file");
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        throw ToolError(path + ": cannot read file");
    }
    return text.str();
}

std::string ReadAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FlagValue(const std::vector<std::string>& args, const std::string& flag) {
    std::string value;
    bool found = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != flag) {
            continue;
        }
        if (found) {
            throw UsageError(flag + " given twice");
        }
        if (i + 1 >= args.size()) {
            throw UsageError(flag + " needs a value");
        }
        value = args[i + 1];
        found = true;
    }
    if (!found) {
        throw UsageError("missing " + flag);
    }
    return value;
}

bool HasFlag(const std::vector<std::string>& args, const std::string& flag) {
    for (const auto& arg : args) {
        if (arg == flag) {
            return true;
        }
    }
    return false;
}

long long ParseInteger(const std::string& text, const std::string& what) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw UsageError(what + ": not an integer: '" + text + "'");
    }
    return value;
}

}  // namespace hexaflip::tool
