#include <limits>
#include <ostream>

#include "levels/BoardExport.h"
#include "levels/RandomBoard.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

void RandomBoard(const std::vector<std::string>& args, std::istream&, std::ostream& out) {
    if (args.size() != 2) {
        throw UsageError("expected --seed N");
    }
    const long long seed = ParseInteger(FlagValue(args, "--seed"), "--seed");
    if (seed < std::numeric_limits<int>::min() || seed > std::numeric_limits<int>::max()) {
        throw UsageError("--seed: out of range: " + std::to_string(seed));
    }
    out << ExportLevelText(CreateRandomBoard(static_cast<int>(seed)));
}

static CommandRegistration registration{
    "random-board", "random-board --seed N   print a generated board (0: clock seed, random size)",
    RandomBoard};

}  // namespace
}  // namespace hexaflip::tool
