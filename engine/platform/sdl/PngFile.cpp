#include "engine/platform/sdl/PngFile.h"

#include <png.h>

#include <fstream>

namespace engine {

std::optional<std::string> EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Unfiltered rows: these pictures are decoded while the game runs, and unfiltered they
    // decode several times faster; drawn art of flat colours packs as small this way.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    std::optional<std::string> bytes;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), image.width * 4,
                                  nullptr) != 0) {
        bytes.emplace(size, '\0');
        if (png_image_write_to_memory(&png, bytes->data(), &size, 0, image.rgba.data(),
                                      image.width * 4, nullptr) == 0) {
            bytes.reset();
        } else {
            bytes->resize(size);
        }
    }
    png_image_free(&png);
    return bytes;
}

bool SavePng(const Image& image, const std::string& path) {
    const std::optional<std::string> bytes = EncodePng(image);
    if (!bytes)
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    file.close();  // the last piece is written here: a full disk fails the close
    return static_cast<bool>(file);
}

}  // namespace engine
