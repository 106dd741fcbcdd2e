// hexaflip-tool: authoring and check commands beside the game.
#include <exception>
#include <iostream>
#include <sstream>

#include "progress/BuildSettings.h"
#include "tools/CommandRegistry.h"

namespace {

using namespace hexaflip::tool;

// Every level of a command takes unknown words as extras, which the tool reports in its own
// words instead of dropping them or naming the wrong level.
void AllowExtras(CLI::App& command) {
    command.allow_extras();
    for (CLI::App* sub : command.get_subcommands({})) {
        AllowExtras(*sub);
    }
}

// CLI11 reads a value option's next word even when it is another option: "--board --side 1"
// must say that --board lacks its value, not that 1 is unknown.
void CheckWords(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& value : option->results()) {
            if (option->get_type_size_max() > 0 && value.starts_with("--")) {
                throw UsageError(option->get_name() + " needs a value");
            }
        }
    }
    if (const std::vector<std::string> extra = command.remaining(); !extra.empty()) {
        throw UsageError(extra.front().starts_with("-")
                             ? "unknown argument '" + extra.front() + "'"
                             : "unexpected argument '" + extra.front() + "'");
    }
    for (const CLI::App* sub : command.get_subcommands()) {
        CheckWords(*sub);
    }
}

// CLI11's own wording for the mistakes the tool has always named itself.
std::string Translate(const CLI::ParseError& error) {
    const std::string message = error.what();
    const std::string name = message.substr(0, message.find(':'));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        if (message.find(" required ") != std::string::npos &&
            message.find(" missing") != std::string::npos) {
            return name + " needs a value";
        }
        if (message.find("At Most") != std::string::npos) {
            return name + " given twice";
        }
    }
    return message;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App tool("Authoring and check commands beside the game.", "hexaflip-tool");
    tool.allow_extras();
    std::vector<std::pair<CLI::App*, CommandRun>> commands;
    for (const Command& command : CommandTable()) {
        CLI::App* sub = tool.add_subcommand(command.name, command.description);
        commands.emplace_back(sub, command.setup(*sub));
        AllowExtras(*sub);
    }
    if (argc < 2) {
        std::cerr << tool.help();
        return 2;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        std::cout << tool.help();
        return 0;
    }
    if (name == "--version") {
        std::cout << "hexaflip-tool " << hexaflip::GameVersion() << "\n";
        return 0;
    }
    std::ostringstream answer;
    CommandStreams streams{std::cin, answer};
    try {
        tool.parse(argc, argv);
        const auto chosen = std::find_if(commands.begin(), commands.end(), [](const auto& command) {
            return command.first->parsed();
        });
        if (chosen == commands.end()) {
            const std::vector<std::string> extra = tool.remaining();
            std::cerr << "hexaflip-tool: unknown command '"
                      << (extra.empty() ? name : extra.front()) << "'\n";
            return 2;
        }
        CheckWords(*chosen->first);
        chosen->second(streams);
    } catch (const CLI::CallForHelp& help) {
        return tool.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "hexaflip-tool " << name << ": " << Translate(error) << "\n";
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "hexaflip-tool " << name << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "hexaflip-tool " << name << ": " << error.what() << "\n";
        return 1;
    }
    std::cout << answer.str() << std::flush;
    if (!std::cout)
        return 1;
    return streams.status;
}
