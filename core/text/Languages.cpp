#include "text/Languages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace hexaflip::text {
namespace {

constexpr std::array<Language, 9> LANGUAGES = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"ru", "Русский"},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::span<const Language> Languages() {
    return LANGUAGES;
}

std::optional<std::string> ShippedLanguage(std::string_view locale) {
    // "ll_CC.codeset@modifier" or "ll-CC": the codeset and modifier say nothing of the texts.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string name = Lower(locale);
    std::replace(name.begin(), name.end(), '-', '_');
    const std::string language = name.substr(0, name.find('_'));
    if (language.empty())
        return std::nullopt;
    for (const Language& shipped : LANGUAGES) {
        if (Lower(shipped.code) == name)
            return std::string(shipped.code);
    }
    // A region the game has no catalogue of speaks its language's: de_AT is de. Portuguese
    // ships as Brazil's alone, the nearest for a player of Portugal too.
    for (const Language& shipped : LANGUAGES) {
        const std::string code = Lower(shipped.code);
        if (code.substr(0, code.find('_')) == language)
            return std::string(shipped.code);
    }
    return std::nullopt;
}

std::string PreferredLanguage(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        if (auto shipped = ShippedLanguage(locale))
            return *shipped;
    }
    return "en";
}

std::string LanguageName(std::string_view code) {
    for (const Language& shipped : LANGUAGES) {
        if (code == shipped.code)
            return shipped.name;
    }
    return std::string(code);
}

}  // namespace hexaflip::text
