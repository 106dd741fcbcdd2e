#pragma once

// Files of the asset folder, named by their path without the ending: "Boards/Levels" is
// Boards/Levels.txt. Paths stay inside the asset folder: an absolute path or a ".." part
// finds nothing.

#include <optional>
#include <string>

#include "engine/Sprite.h"
#include "engine/platform/Backend.h"

namespace engine {

struct Resources {
    static std::optional<std::string> LoadText(const std::string& path);
    // Loaded from a PNG once and shared afterwards; invalid when missing.
    static Sprite LoadSprite(const std::string& path, float pixelsPerUnit = 100);
    // A .wav or .ogg file; 0 when missing or without an audio device.
    static SoundId LoadSound(const std::string& path);

    // The file for `path` with `extension`, or nothing when it is refused or missing.
    static std::optional<std::string> Locate(const std::string& path, const std::string& extension);
    static void ClearCache();
};

}  // namespace engine
