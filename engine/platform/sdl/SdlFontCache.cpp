/*
 * Hands out SDL_ttf fonts by pixel size, all read from a single file that is settled the first
 * time a size opens. A request is looked up among the open sizes first, then opened from the
 * settled file, and only while no file is settled does it walk the candidates: the override, the
 * first-choice list, then fontconfig's matches. A use counter stamps each request, and the lowest
 * stamp decides which size gives way. Setting a new path closes the sizes and unsettles the file,
 * so the search starts again.
 */
#include "engine/platform/sdl/SdlFontCache.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>

namespace engine {
namespace {

constexpr int MAX_FONT_SIZE = 512;
// The family of DefaultFontPaths, bold first as there, then any sans-serif face.
constexpr const char* FONT_FAMILIES[] = {"DejaVu Sans:bold", "DejaVu Sans", "sans-serif:bold"};

#ifndef __EMSCRIPTEN__
// fontconfig answers with its nearest font even when the family is not installed, so the file may
// belong to another family. An empty string means that the name did not parse or nothing matched.
std::string MatchedFile(FcConfig* config, const char* name) {
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (pattern == nullptr) {
        return file;
    }
    // Both substitutions must run before FcFontMatch: they apply the user's configuration and fill
    // in the properties the name leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            // The path belongs to `match`, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}
#endif

}  // namespace

SdlFontCache::SdlFontCache(std::vector<std::string> firstChoice)
    : started_(TTF_Init() == 0), firstChoice_(std::move(firstChoice)) {}

SdlFontCache::~SdlFontCache() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit, which in turn
    // only pairs with a TTF_Init that succeeded.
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

std::vector<std::string> SdlFontCache::FontconfigPaths() {
    std::vector<std::string> found;
#ifdef __EMSCRIPTEN__
    return found;  // a browser has no fontconfig: the site packs the font at its Debian path
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return found;
    }
    for (const char* family : FONT_FAMILIES) {
        std::string file = MatchedFile(config, family);
        // Several names can lead to one file, for instance when only one sans-serif font is
        // installed; it is listed once.
        if (!file.empty() && std::find(found.begin(), found.end(), file) == found.end()) {
            found.push_back(std::move(file));
        }
    }
    FcConfigDestroy(config);
    return found;
#endif
}

std::string SdlFontCache::FontFile() {
    if (chosen_.empty()) {
        // Opening any size settles the file. This one takes a place in the cache like any other
        // and may push out an older size.
        Get(16);
    }
    return chosen_;
}

void SdlFontCache::SetFontPath(std::string path) {
    CloseAll();
    chosen_.clear();
    overridePath_ = std::move(path);
}

void SdlFontCache::CloseAll() {
    for (const Open& open : fonts_) {
        TTF_CloseFont(open.font);
    }
    fonts_.clear();
}

TTF_Font* SdlFontCache::Get(int pixelSize) {
    if (!started_) {
        return nullptr;
    }
    // Clamped before the lookup, so that requests for 0 and -5 share the entry of size 1, and 2000
    // shares that of 512.
    const int size = std::clamp(pixelSize, 1, MAX_FONT_SIZE);
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [size](const Open& open) { return open.size == size; });
    if (found != fonts_.end()) {
        found->lastUsed = ++uses_;
        return found->font;
    }
    // Every size comes from the file the first one came from.
    if (!chosen_.empty()) {
        TTF_Font* font = TTF_OpenFont(chosen_.c_str(), size);
        return font != nullptr ? Keep(size, font) : nullptr;
    }
    std::vector<std::string> candidates;
    if (!overridePath_.empty()) {
        candidates.push_back(overridePath_);
    }
    candidates.insert(candidates.end(), firstChoice_.begin(), firstChoice_.end());
    for (int round = 0; round < 2; ++round) {
        for (const std::string& path : candidates) {
            if (TTF_Font* font = TTF_OpenFont(path.c_str(), size)) {
                chosen_ = path;
                return Keep(size, font);
            }
        }
        // Only when the usual places hold nothing: asking fontconfig costs a scan of the fonts.
        candidates = FontconfigPaths();
    }
    return nullptr;
}

TTF_Font* SdlFontCache::Keep(int size, TTF_Font* font) {
    // Makes room before adding, so there are never more than MAX_OPEN_SIZES entries: a ninth size
    // closes the one with the lowest stamp, and pointers handed out for that one are dead from
    // then on.
    if (fonts_.size() >= MAX_OPEN_SIZES) {
        const auto oldest =
            std::min_element(fonts_.begin(), fonts_.end(),
                             [](const Open& a, const Open& b) { return a.lastUsed < b.lastUsed; });
        TTF_CloseFont(oldest->font);
        fonts_.erase(oldest);
    }
    fonts_.push_back({size, font, ++uses_});
    return font;
}

}  // namespace engine
