#include "engine/platform/sdl/PngFile.h"

#include <png.h>

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Unfiltered rows: these pictures are decoded while the game runs, and unfiltered they
    // decode several times faster; drawn art of flat colours packs as small this way.
    png.flags = PNG_IMAGE_FLAG_FAST;
    const bool saved = png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(),
                                               image.width * 4, nullptr) != 0;
    png_image_free(&png);
    return saved;
}

}  // namespace engine
