#pragma once

// The languages the game ships, and which of them a player gets.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hexaflip::text {

struct Language {
    const char* code;  // the catalogue's folder name: "de", "pt_BR"
    const char* name;  // in the language itself, as a player looks for it in a list
};

// English first: the texts of the game as written, with no catalogue.
std::span<const Language> Languages();

// The shipped language a locale name means, or none: "de_AT.UTF-8" and "de" are "de",
// "pt-BR" and "pt" are "pt_BR", "en_GB" is "en". Anything else (a name with a slash, a
// language not shipped) is none, so a code never names a folder outside the catalogues.
std::optional<std::string> ShippedLanguage(std::string_view locale);

// The first of the system's preferred locales (most wanted first) that is shipped, else "en".
std::string PreferredLanguage(const std::vector<std::string>& locales);

// The language's own name ("Deutsch"); the code itself for one not shipped.
std::string LanguageName(std::string_view code);

}  // namespace hexaflip::text
