#pragma once

// Which language the game speaks: the command line's --language for this run, else the one the
// player chose in the settings (kept in the saved record), else the system's first that the
// game ships, else English. Applied before a scene builds its texts.

#include <string>
#include <vector>

namespace hexaflip {

class GameState;

struct LanguageChoice {
    // --language CODE, a code of text::Languages(); empty: none given.
    static std::string CommandLine;

    // The language `record` (null before it loads) and the system choose.
    static std::string Chosen(const GameState* record);
    // Makes Tr speak the chosen language, from the catalogues beside the assets; false, and
    // English, when that language's catalogue is missing.
    static bool Apply(const GameState* record);
    // Before the engine exists, for the command line's own messages: the language of
    // CommandLine, else the system's first shipped one of `systemLocales`, with the catalogues
    // beside `assetsFolder`. False, and English, when that catalogue is missing.
    static bool ApplyForTerminal(const std::string& assetsFolder,
                                 const std::vector<std::string>& systemLocales);
    // The folder of the catalogues beside `assetsFolder`: "locale" next to it in a build
    // folder, share/locale for an installed game (its assets in share/hexaflip/assets).
    static std::string LocaleFolder(const std::string& assetsFolder);
};

}  // namespace hexaflip
