/*
 * Records what it is asked to do instead of showing it. Textures are kept as sizes with the text
 * they show, and images get real dimensions but opaque white pixels. RenderText and CreateTexture
 * work as a pair: the text remembered by the first goes to the next texture created. EndFrame
 * keeps the finished frame apart from the one being built.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace engine {

namespace {

// Code points, not bytes, decide the width of a text.
int CountCodePoints(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

void HeadlessBackend::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

TextureId HeadlessBackend::CreateTexture(const Image& image) {
    if (image.width <= 0 || image.height <= 0)
        return 0;
    TextureId id = nextTexture_++;
    // Taking the text empties lastText_, so a later texture from an ordinary image does not
    // inherit it.
    textures_[id] = {image.width, image.height, std::exchange(lastText_, {})};
    return id;
}

void HeadlessBackend::DestroyTexture(TextureId texture) {
    textures_.erase(texture);
}

const HeadlessBackend::TextureInfo* HeadlessBackend::FindTexture(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

Image HeadlessBackend::LoadImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    // The 24 bytes span the signature, the first chunk's length and type, and the width and
    // height; a shorter file gives an empty image.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return {};
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(SIGNATURE, SIGNATURE + 8, header) ||
        std::string(header + 12, header + 16) != "IHDR") {
        return {};
    }
    uint32_t width = BigEndian32(header + 16), height = BigEndian32(header + 20);
    // Bounds the allocation below: 8192 by 8192 pixels at 4 bytes each is already 256 MB.
    if (width == 0 || height == 0 || width > 8192 || height > 8192)
        return {};
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.assign(size_t(width) * height * 4, 255);
    return image;
}

Image HeadlessBackend::RenderText(const std::string& utf8, int pixelSize) {
    // Lines break at '\n', as the real text renderer breaks them.
    int longest = 0, lines = 0;
    // The <= counts the empty line after a trailing '\n', so "a\n" has two lines; an empty text
    // has one line of length 0 and gives no image.
    for (size_t start = 0; start <= utf8.size(); ++lines) {
        size_t end = utf8.find('\n', start);
        if (end == std::string::npos)
            end = utf8.size();
        longest = std::max(longest, CountCodePoints(utf8.substr(start, end - start)));
        start = end + 1;
    }
    if (longest == 0 || pixelSize <= 0)
        return {};
    Image image;
    // The longest line sets the width and the line count the height: "ab\ncde" at size 20 gives 33
    // by 48.
    image.width = std::max(1, static_cast<int>(std::lround(0.55 * pixelSize * longest)));
    image.height = std::max(1, static_cast<int>(std::lround(1.2 * pixelSize * lines)));
    image.rgba.assign(size_t(image.width) * image.height * 4, 255);
    lastText_ = utf8;  // names the texture made from this image next
    return image;
}

void HeadlessBackend::BeginFrame(Color clear) {
    current_.clear();
    currentClear_ = clear;
}

void HeadlessBackend::EndFrame() {
    // Swapping keeps the finished quads available while current_ takes over the older storage.
    lastFrame_.swap(current_);
    current_.clear();
    lastClear_ = currentClear_;
    ++frames_;
}

bool HeadlessBackend::SaveFrame(const std::string& path) {
    // Before the first finished frame there is nothing to save; afterwards only the path is
    // recorded and no file is written.
    if (frames_ == 0)
        return false;
    savedFrames.push_back(path);
    return true;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace engine
