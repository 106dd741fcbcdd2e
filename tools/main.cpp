// hexaflip-tool: authoring and check commands beside the game.
#include <exception>
#include <iostream>
#include <sstream>

#include "tools/CommandRegistry.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: hexaflip-tool COMMAND [ARGS]\ncommands:\n";
    for (const auto& command : hexaflip::tool::CommandTable()) {
        out << "  " << command.usage << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace hexaflip::tool;
    if (argc < 2) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& command : CommandTable()) {
        if (command.name != name) {
            continue;
        }
        std::ostringstream answer;
        try {
            command.run(args, std::cin, answer);
        } catch (const UsageError& error) {
            std::cerr << "hexaflip-tool " << name << ": " << error.what() << "\n";
            return 2;
        } catch (const std::exception& error) {
            std::cerr << "hexaflip-tool " << name << ": " << error.what() << "\n";
            return 1;
        }
        std::cout << answer.str() << std::flush;
        return std::cout ? 0 : 1;
    }
    std::cerr << "hexaflip-tool: unknown command '" << name << "'\n";
    return 2;
}
