#pragma once

#include <string>
#include <vector>

namespace engine {

struct EngineSettings {
    std::string dataDir;         // replaces the backend's persistent data folder when set
    std::string assetsDir;       // replaces the search next to the executable when set
    std::string executablePath;  // where the asset search starts
    bool developmentBuild = false;
};

}  // namespace engine
