/*
 * Finds asset files by relative path and loads them as text, sprites or sounds through the current
 * engine's backend. Each loader goes through Locate and reports a missing file with an empty
 * result, not an exception. Only sprites are cached here.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Application.h"
#include "engine/Engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The units are part of the key, since a Sprite is built with them: one path at 50 and at 100
// makes two entries.
struct SpriteKey {
    std::string path;
    float pixelsPerUnit;
    bool operator<(const SpriteKey& o) const {
        return path != o.path ? path < o.path : pixelsPerUnit < o.pixelsPerUnit;
    }
};

// Keyed by engine too: a sprite's texture belongs to the engine that made it.
std::map<std::pair<const Engine*, SpriteKey>, Sprite>& SpriteCache() {
    static std::map<std::pair<const Engine*, SpriteKey>, Sprite> cache;
    return cache;
}

}  // namespace

std::optional<std::string> Resources::Locate(const std::string& path,
                                             const std::string& extension) {
    if (path.empty())
        return std::nullopt;
    fs::path relative(path);
    // Only paths relative to the assets folder are accepted. Any \"..\" part is refused as well,
    // even in a/../b, which would lead back inside.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..")
            return std::nullopt;
    }
    std::string folder = Application::assetsPath();
    if (folder.empty())
        return std::nullopt;
    // The extension is appended, not replaced, so map.1 with .png becomes map.1.png.
    fs::path file = fs::path(folder) / (path + extension);
    // With an error code, a failed file check gives false instead of throwing.
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    return file.string();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Locate(path, ".txt");
    if (!file)
        return std::nullopt;
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Sprite Resources::LoadSprite(const std::string& path, float pixelsPerUnit) {
    Engine* e = Engine::current();
    if (!e)
        return {};
    auto key = std::make_pair(static_cast<const Engine*>(e), SpriteKey{path, pixelsPerUnit});
    auto& cache = SpriteCache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    auto file = Locate(path, ".png");
    if (!file)
        return {};
    Sprite sprite = Sprite::FromImage(e->backend().LoadImage(*file), pixelsPerUnit);
    // Failures are not cached, so a later call tries the file again.
    if (sprite.valid())
        cache[key] = sprite;
    return sprite;
}

SoundId Resources::LoadSound(const std::string& path) {
    Engine* e = Engine::current();
    if (!e || !e->backend().Audio().Available())
        return 0;
    // A .wav file wins over an .ogg of the same name; if the backend fails to load it, the .ogg is
    // not tried.
    for (const char* extension : {".wav", ".ogg"}) {
        if (auto file = Locate(path, extension))
            return e->backend().Audio().LoadSound(*file);
    }
    return 0;
}

// Drops the entries of all engines, not just the current one.
void Resources::ClearCache() {
    SpriteCache().clear();
}

}  // namespace engine
