/*
 * Holds the table of commands and the helpers that commands share. A registration object appends
 * its command to the table while it is constructed. The helpers sort failures in two: UsageError
 * for a wrong word on the command line, ToolError for input that cannot be read or is too large.
 */
#include "tools/CommandRegistry.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>

namespace hexaflip::tool {

std::vector<Command>& CommandTable() {
    // Built on first use, so registrations in other files can append during static initialisation,
    // whichever file starts first.
    static std::vector<Command> table;
    return table;
}

CommandRegistration::CommandRegistration(std::string name, std::string description,
                                         CommandSetup setup) {
    CommandTable().push_back({std::move(name), std::move(description), std::move(setup)});
}

CLI::Option* AddValue(CLI::App& command, const std::string& name, std::string& value,
                      const std::string& typeName, const std::string& description) {
    return command.add_option(name, value, description)->type_name(typeName);
}

void Require(const CLI::Option* option) {
    if (option->count() == 0) {
        throw UsageError("missing " + option->get_name());
    }
}

namespace {

// Read in pieces and stop one byte past the cap, so a device file never fills the memory.
std::string ReadBounded(std::istream& in, const std::string& name, const char* whatItIsNot) {
    std::string text;
    char piece[64 * 1024];
    // The last, short read fails yet has a gcount above zero, so its bytes are kept; the read
    // after it counts 0 and ends the loop.
    while (text.size() <= MAX_INPUT_BYTES && in.read(piece, sizeof piece).gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw ToolError(name + ": cannot read");
    }
    if (text.size() > MAX_INPUT_BYTES) {
        throw ToolError(name + ": larger than " + std::to_string(MAX_INPUT_BYTES / (1024 * 1024)) +
                        " MiB; " + whatItIsNot);
    }
    return text;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw ToolError(path + ": is a folder, not a file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ToolError(path + ": cannot open file");
    }
    return ReadBounded(file, path, "not a level text or save file");
}

std::string ReadAll(std::istream& in) {
    return ReadBounded(in, "standard input", "not a text for this command");
}

long long ParseInteger(const std::string& text, const std::string& what) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // On overflow from_chars still steps over all the digits, so 99999999999999999999 ends at end
    // and is "too large", while the same digits followed by x fall through to "not an integer".
    if (!text.empty() && ec == std::errc::result_out_of_range && ptr == end) {
        throw UsageError(what + ": " + (text.starts_with("-") ? "too small" : "too large") + ": '" +
                         text + "'");
    }
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw UsageError(what + ": not an integer: '" + text + "'");
    }
    return value;
}

}  // namespace hexaflip::tool
