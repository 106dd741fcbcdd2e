/*
 * Settles on one language code, then hands it to text::SetLanguage with a catalogue folder worked
 * out from the assets path. Apply asks the running engine for locales and assets, while
 * ApplyForTerminal is given both and ignores any saved record.
 */
#include "session/LanguageChoice.h"

#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "progress/GameState.h"
#include "text/Languages.h"
#include "text/Translation.h"

namespace hexaflip {

std::string LanguageChoice::CommandLine;

std::string LanguageChoice::Chosen(const GameState* record) {
    if (!CommandLine.empty())
        return CommandLine;
    if (record != nullptr && !record->Language.empty())
        return record->Language;
    engine::Engine* engine = engine::Engine::current();
    return text::PreferredLanguage(engine ? engine->backend().PreferredLocales()
                                          : std::vector<std::string>{});
}

bool LanguageChoice::Apply(const GameState* record) {
    return text::SetLanguage(Chosen(record), LocaleFolder(engine::Application::assetsPath()));
}

bool LanguageChoice::ApplyForTerminal(const std::string& assetsFolder,
                                      const std::vector<std::string>& systemLocales) {
    const std::string language =
        CommandLine.empty() ? text::PreferredLanguage(systemLocales) : CommandLine;
    return text::SetLanguage(language, LocaleFolder(assetsFolder));
}

std::string LanguageChoice::LocaleFolder(const std::string& assetsFolder) {
    namespace fs = std::filesystem;
    fs::path assets = fs::path(assetsFolder).lexically_normal();
    // A trailing slash leaves an empty last part; unless dropped, the parent of "build/assets/"
    // would be "build/assets" itself.
    if (!assets.has_filename())
        assets = assets.parent_path();  // "build/assets/"
    std::error_code error;
    // For "share/hexaflip/assets" this tries "share/hexaflip/locale", then "share/locale". The
    // error code makes an unreadable folder count as absent instead of throwing.
    for (const fs::path& candidate :
         {assets.parent_path() / "locale", assets.parent_path().parent_path() / "locale"}) {
        if (fs::is_directory(candidate, error))
            return candidate.string();
    }
    // Neither folder exists: the nearer path is still returned, so callers get a path that may not
    // exist.
    return (assets.parent_path() / "locale").string();
}

}  // namespace hexaflip
