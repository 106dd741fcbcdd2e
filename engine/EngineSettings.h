#pragma once

#include <string>
#include <vector>

namespace engine {

struct EngineSettings {
    std::string dataDir;         // replaces the backend's persistent data folder when set
    std::string assetsDir;       // replaces the search next to the executable when set
    std::string executablePath;  // where the asset search starts
    bool developmentBuild = false;

    // Takes "--data-dir DIR" and "--assets DIR" (or "--data-dir=DIR") out of the arguments;
    // the others are returned in order. A flag without its value throws std::invalid_argument.
    std::vector<std::string> TakeArguments(const std::vector<std::string>& arguments);
};

}  // namespace engine
