#include "text/Translation.h"

#include <libintl.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "text/Languages.h"
#include "text/MoCatalogue.h"

namespace hexaflip::text {
namespace {

std::string& Current() {
    static std::string language = "en";
    return language;
}

std::filesystem::path CataloguePath(const std::string& language, const std::string& localeFolder,
                                    const char* domain = DOMAIN) {
    return std::filesystem::path(localeFolder) / language / "LC_MESSAGES" /
           (std::string(domain) + ".mo");
}

bool HasCatalogue(const std::string& language, const std::string& localeFolder) {
    std::error_code error;
    return std::filesystem::is_regular_file(CataloguePath(language, localeFolder), error);
}

#ifdef __GLIBC__
// Points gettext at `language` whatever locales the system has installed: the game's choice
// may be one the system lacks.
bool SelectCatalogue(const std::string& language, const std::string& localeFolder) {
    for (const char* domain : {DOMAIN, LEVEL_DOMAIN}) {
        if (bindtextdomain(domain, localeFolder.c_str()) == nullptr ||
            bind_textdomain_codeset(domain, "UTF-8") == nullptr)
            return false;
    }
    // glibc follows the LANGUAGE list unless the messages' locale is plain "C"; C.UTF-8 is
    // built into glibc, so no installed locale is needed.
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
        return false;
    setenv("LANGUAGE", language.c_str(), 1);
    // Setting the domain again also drops what glibc looked up for the language before.
    textdomain(DOMAIN);
    return true;
}
#else
// Another libc's gettext (the browser's) cannot be relied on to read a catalogue: the game
// reads it itself.
std::optional<MoCatalogue>& Catalogue() {
    static std::optional<MoCatalogue> catalogue;
    return catalogue;
}

std::optional<MoCatalogue>& LevelCatalogue() {
    static std::optional<MoCatalogue> catalogue;
    return catalogue;
}

std::optional<MoCatalogue> ReadCatalogue(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? MoCatalogue::Read(bytes.str()) : std::nullopt;
}

bool SelectCatalogue(const std::string& language, const std::string& localeFolder) {
    Catalogue() = ReadCatalogue(CataloguePath(language, localeFolder));
    LevelCatalogue() = ReadCatalogue(CataloguePath(language, localeFolder, LEVEL_DOMAIN));
    return Catalogue().has_value();
}
#endif

}  // namespace

const char* Tr(const char* english) {
    if (Current() == "en")
        return english;
#ifdef __GLIBC__
    return dgettext(DOMAIN, english);
#else
    const char* translated = Catalogue() ? Catalogue()->Find(english) : nullptr;
    return translated ? translated : english;
#endif
}

const char* TrContext(const char* context, const char* english) {
    if (Current() == "en")
        return english;
#ifdef __GLIBC__
    // A .mo file keys an entry of a context as "context\4english", which is what gettext's own
    // pgettext looks up; an answer that is that key itself means the entry is missing.
    const std::string key = ContextKey(context, english);
    const char* translated = dgettext(DOMAIN, key.c_str());
    return translated == key.c_str() ? english : translated;
#else
    const char* translated = Catalogue() ? Catalogue()->Find(context, english) : nullptr;
    return translated ? translated : english;
#endif
}

std::string Tr(std::string_view english) {
    return Tr(std::string(english).c_str());
}

std::string TrLevel(std::string_view english) {
    // gettext answers "" with the catalogue's header.
    if (english.empty() || Current() == "en")
        return std::string(english);
    const std::string key(english);
#ifdef __GLIBC__
    return dgettext(LEVEL_DOMAIN, key.c_str());
#else
    const char* translated = LevelCatalogue() ? LevelCatalogue()->Find(key) : nullptr;
    return translated ? translated : key;
#endif
}

const char* TrN(const char* singular, const char* plural, unsigned long count) {
    if (Current() == "en")
        return count == 1 ? singular : plural;
#ifdef __GLIBC__
    return dngettext(DOMAIN, singular, plural, count);
#else
    const char* translated = Catalogue() ? Catalogue()->FindPlural(singular, count) : nullptr;
    return translated ? translated : count == 1 ? singular : plural;
#endif
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1 &&
            close - i <= 3) {
            size_t number = 0;
            bool digits = true;
            for (size_t d = i + 1; d < close; ++d) {
                digits = digits && std::isdigit(static_cast<unsigned char>(pattern[d]));
                number = number * 10 + static_cast<size_t>(pattern[d] - '0');
            }
            if (digits && number >= 1 && number <= values.size()) {
                out += *(values.begin() + (number - 1));
                i = close + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}

bool SetLanguage(const std::string& language, const std::string& localeFolder) {
    if (language != "en" &&
        (ShippedLanguage(language) != language || !HasCatalogue(language, localeFolder) ||
         !SelectCatalogue(language, localeFolder))) {
        Current() = "en";
        return false;
    }
    Current() = language;
    return true;
}

const std::string& CurrentLanguage() {
    return Current();
}

}  // namespace hexaflip::text
