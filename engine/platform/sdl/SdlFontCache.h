#pragma once

// The UI font, opened once per size. The first readable file of a short list wins; a path set
// by the program comes before the list.

#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontCache {
  public:
    SdlFontCache();
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // Replaces the font file; sizes already opened are closed.
    void SetFontPath(std::string path);
    // nullptr when no font file can be opened.
    TTF_Font* Get(int pixelSize);

    static const std::vector<std::string>& DefaultFontPaths();

  private:
    void CloseAll();

    bool started_ = false;
    std::string overridePath_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
