#pragma once

// The application's place on the platform: folders, the browser, quitting, screenshots.

#include <string>

namespace engine {

struct Application {
    // The per-user data folder: the engine's dataDir setting, else the backend's folder.
    static std::string persistentDataPath();
    // The folder that Resources reads from.
    static std::string assetsPath();
    static bool isDevelopmentBuild();
    static bool OpenURL(const std::string& url);
    static void Quit();
};

struct ScreenCapture {
    // Saves the frame as a PNG file once it has been drawn.
    static void CaptureScreenshot(const std::string& path);
};

// The first of <exe dir>/assets, <exe dir>/../assets and <exe dir>/../share/hexaflip/assets
// that exists; empty when none does.
std::string FindAssetsFolder(const std::string& executablePath);

}  // namespace engine
