/*
 * Picks the two folder options out of a command line, stores their values in the settings and
 * hands back the other arguments in their order.
 */
#include "engine/EngineSettings.h"

#include <stdexcept>

namespace engine {

std::vector<std::string> EngineSettings::TakeArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        std::string* target = nullptr;
        std::string flag;
        for (auto [name, field] : {std::pair{"--data-dir", &dataDir}, {"--assets", &assetsDir}}) {
            // Takes both --assets=art and --assets art; --assetsdir matches neither form and goes
            // to rest.
            if (arg == name || arg.rfind(std::string(name) + "=", 0) == 0) {
                target = field;
                flag = name;
            }
        }
        if (!target) {
            rest.push_back(arg);
            continue;
        }
        // A longer argument is the = form: in --assets=art the value starts at 8 + 1 = 9.
        // Otherwise ++i uses up the next argument.
        if (arg.size() > flag.size()) {
            *target = arg.substr(flag.size() + 1);
        } else if (i + 1 < arguments.size()) {
            *target = arguments[++i];
        } else {
            throw std::invalid_argument(flag + " needs a folder");
        }
        if (target->empty())
            throw std::invalid_argument(flag + " needs a folder");
    }
    return rest;
}

}  // namespace engine
