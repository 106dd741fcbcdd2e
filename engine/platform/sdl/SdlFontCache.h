#pragma once

// The UI font, opened per size and kept for the few sizes used last: each open size holds its
// own glyphs, and fitting texts tries many sizes once. The first readable file of a short list
// wins; a path set by the program comes before the list, and after it the files fontconfig
// names for the font's family, for systems that keep their fonts elsewhere.

#include <cstdint>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontCache {
  public:
    // `firstChoice`: the files tried before fontconfig is asked.
    explicit SdlFontCache(std::vector<std::string> firstChoice = DefaultFontPaths());
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // Replaces the font file; sizes already opened are closed.
    void SetFontPath(std::string path);
    // A screen's few sizes, with room to spare: opening a size again costs a fraction of a
    // millisecond, each one kept holds its glyphs (a large one about a megabyte).
    static constexpr size_t MAX_OPEN_SIZES = 8;

    // nullptr when no font file can be opened. Good until the next call: it may close the
    // size used longest ago.
    TTF_Font* Get(int pixelSize);
    size_t OpenSizes() const { return fonts_.size(); }

    static const std::vector<std::string>& DefaultFontPaths();
    // The files fontconfig matches to the font's family, best first.
    static std::vector<std::string> FontconfigPaths();
    // The file the UI font is read from; empty when no font can be found at all.
    std::string FontFile();

  private:
    struct Open {
        int size;
        TTF_Font* font;
        uint64_t lastUsed;
    };
    void CloseAll();
    TTF_Font* Keep(int size, TTF_Font* font);

    bool started_ = false;
    std::string overridePath_;
    std::vector<std::string> firstChoice_;
    std::vector<Open> fonts_;
    uint64_t uses_ = 0;
    std::string chosen_;  // the file that opened, once one has
};

}  // namespace engine
