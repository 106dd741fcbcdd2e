/*
 * Registers a command that turns a seed into a board's level text: setup declares the option, and
 * the closure it returns checks, parses and prints once the command runs.
 */
#include <limits>
#include <memory>
#include <ostream>

#include "levels/BoardExport.h"
#include "levels/RandomBoard.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

const CommandRegistration registration{
    "random-board", "a generated board as a level text (seed 0: from the clock, random size)",
    [](CLI::App& command) {
        // Shared because setup returns before the words are parsed; the closure's copy keeps the
        // text alive until then.
        auto text = std::make_shared<std::string>();
        CLI::Option* option = AddValue(command, "--seed", *text, "N", "the generator's seed");
        return [=](CommandStreams& streams) {
            Require(option);
            const long long seed = ParseInteger(*text, "--seed");
            // Tested while still a long long, since the cast below could change the value: with a
            // 32-bit int, 2147483648 is refused.
            if (seed < std::numeric_limits<int>::min() || seed > std::numeric_limits<int>::max()) {
                throw UsageError("--seed: out of range: " + std::to_string(seed));
            }
            streams.out << ExportLevelText(CreateRandomBoard(static_cast<int>(seed)));
        };
    }};

}  // namespace
}  // namespace hexaflip::tool
