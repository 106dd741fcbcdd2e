#pragma once

#include <string>

namespace engine {

// Scene loading as game code calls it; the load happens at the end of the frame.
struct SceneManager {
    static void LoadScene(const std::string& name);
    static std::string GetActiveScene();
};

}  // namespace engine
