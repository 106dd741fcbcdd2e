#pragma once

// The screenshots a run is asked for (--screenshot, a script's screenshot): the last frame as
// a PNG file that is whole or not there at all.

#include <string>

namespace engine {
class SdlBackend;
}

namespace hexaflip {

// False, with the reason, when there is no frame yet or the file cannot be written. A file is
// replaced atomically, so a full disk leaves the old picture (or none); a device or a pipe
// (/dev/stdout) is written in place, every write checked.
bool SaveScreenshot(engine::SdlBackend& backend, const std::string& path, std::string& reason);

}  // namespace hexaflip
