/*
 * Takes the backend's last frame and writes it as a PNG by one of two ways: encoded in memory and
 * swapped in whole for a regular file or a new path, or written straight into an existing target
 * of another kind.
 */
#include "app/Screenshot.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "progress/AtomicFile.h"

namespace hexaflip {

bool SaveScreenshot(engine::SdlBackend& backend, const std::string& path, std::string& reason) {
    const std::optional<engine::Image> frame = backend.FrameImage();
    if (!frame) {
        reason = "no frame drawn yet";
        return false;
    }
    std::error_code error;
    // The error is not looked at: a path that does not exist yet counts as not existing below, so
    // it takes the atomic way.
    const std::filesystem::file_status target = std::filesystem::status(path, error);
    // Renaming a file over a device would replace the device itself.
    if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) {
        if (engine::SavePng(*frame, path))
            return true;
        reason = "not written in full";
        return false;
    }
    const std::optional<std::string> png = engine::EncodePng(*frame);
    if (!png) {
        reason = "the picture cannot be encoded";
        return false;
    }
    try {
        WriteFileAtomically(path, *png);
    } catch (const FileWriteError& failure) {
        reason = failure.reason;
        return false;
    }
    return true;
}

}  // namespace hexaflip
