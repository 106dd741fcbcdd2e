/*
 * Opens the UI font on demand, one open font per pixel size, and keeps it in fonts_ until the path
 * changes or the cache is destroyed. Get looks in that map first and walks the candidate files
 * only on a miss.
 */
#include "engine/platform/sdl/SdlFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int MAX_FONT_SIZE = 512;

}  // namespace

SdlFontCache::SdlFontCache() : started_(TTF_Init() == 0) {}

// Fonts must be closed while SDL_ttf is still running, so CloseAll comes before TTF_Quit.
SdlFontCache::~SdlFontCache() {
    CloseAll();
    if (started_) {
        TTF_Quit();
    }
}

const std::vector<std::string>& SdlFontCache::DefaultFontPaths() {
    // DejaVu Sans from fonts-dejavu-core; bold first, it reads better on a busy game screen.
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    };
    return paths;
}

// Font pointers obtained from Get before this call must not be used after it.
void SdlFontCache::SetFontPath(std::string path) {
    CloseAll();
    overridePath_ = std::move(path);
}

void SdlFontCache::CloseAll() {
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
}

TTF_Font* SdlFontCache::Get(int pixelSize) {
    if (!started_) {
        return nullptr;
    }
    // Sizes of zero or less become 1, while 600 and 700 both share the entry for 512.
    const int size = std::clamp(pixelSize, 1, MAX_FONT_SIZE);
    if (const auto found = fonts_.find(size); found != fonts_.end()) {
        return found->second;
    }
    std::vector<std::string> candidates;
    if (!overridePath_.empty()) {
        candidates.push_back(overridePath_);
    }
    const auto& defaults = DefaultFontPaths();
    candidates.insert(candidates.end(), defaults.begin(), defaults.end());
    for (const std::string& path : candidates) {
        if (TTF_Font* font = TTF_OpenFont(path.c_str(), size)) {
            fonts_.emplace(size, font);
            return font;
        }
    }
    // A failure is not remembered, so the next call tries the files again.
    return nullptr;
}

}  // namespace engine
