/*
 * Passes each request on to the current engine. Without one, the questions answer with an empty
 * text or false and the commands do nothing, so callers need no check of their own.
 */
#include "engine/Application.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"

namespace engine {

namespace fs = std::filesystem;

std::string Application::persistentDataPath() {
    Engine* e = Engine::current();
    if (!e)
        return {};
    if (!e->settings().dataDir.empty())
        return e->settings().dataDir;
    return e->backend().PersistentDataFolder();
}

std::string Application::assetsPath() {
    Engine* e = Engine::current();
    if (!e)
        return {};
    if (!e->settings().assetsDir.empty())
        return e->settings().assetsDir;
    return FindAssetsFolder(e->settings().executablePath);
}

bool Application::isDevelopmentBuild() {
    Engine* e = Engine::current();
    return e && e->settings().developmentBuild;
}

bool Application::OpenURL(const std::string& url) {
    Engine* e = Engine::current();
    return e && !url.empty() && e->backend().OpenUrl(url);
}

void Application::Quit() {
    if (Engine* e = Engine::current())
        e->RequestQuit();
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    if (Engine* e = Engine::current())
        e->RequestScreenshot(path);
}

std::string FindAssetsFolder(const std::string& executablePath) {
    if (executablePath.empty())
        return {};
    // With an error code the file system calls report a failure here instead of throwing.
    std::error_code error;
    fs::path exe = fs::absolute(executablePath, error);
    if (error)
        return {};
    fs::path dir = exe.parent_path();
    // The order decides when several exist. For /opt/game/bin/app the second candidate is
    // /opt/game/bin/../assets, which lexically_normal shortens to /opt/game/assets.
    for (const fs::path& candidate :
         {dir / "assets", dir / ".." / "assets", dir / ".." / "share" / "hexaflip" / "assets"}) {
        if (fs::is_directory(candidate, error))
            return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace engine
