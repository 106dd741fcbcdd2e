#pragma once

// The UI font, opened once per size. The first readable file of a short list wins; a path set
// by the program comes before the list, and after it the files fontconfig names for the
// font's family, for systems that keep their fonts elsewhere.

#include <map>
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
    // nullptr when no font file can be opened.
    TTF_Font* Get(int pixelSize);

    static const std::vector<std::string>& DefaultFontPaths();
    // The files fontconfig matches to the font's family, best first.
    static std::vector<std::string> FontconfigPaths();
    // The file the UI font is read from; empty when no font can be found at all.
    std::string FontFile();

  private:
    void CloseAll();

    bool started_ = false;
    std::string overridePath_;
    std::vector<std::string> firstChoice_;
    std::map<int, TTF_Font*> fonts_;
    std::string chosen_;  // the file that opened, once one has
};

}  // namespace engine
