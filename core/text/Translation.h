#pragma once

// The texts the player sees, in the chosen language. The English text is the key of the
// catalogue (po/hexaflip.pot, made by scripts/update-translations.sh), so a text without a
// translation shows in English.
//
//   label->text = text::Tr("Resume");
//   status = text::TrContext("level card", "Locked");  // one English word, two translations
//   caption = text::Fill(text::TrN("{1} heart", "{1} hearts", count), {std::to_string(count)});
//   constexpr const char* NAMES[] = {text::Mark("Easy"), ...};  // translated where shown

#include <initializer_list>
#include <string>
#include <string_view>

namespace hexaflip::text {

// The catalogue's domain: po/hexaflip.pot, LANG/LC_MESSAGES/hexaflip.mo.
inline constexpr const char* DOMAIN = "hexaflip";
// The campaign's titles and hints, a catalogue of their own (po/levels/, made from the level
// texts by scripts/update-level-translations.sh): a level author refreshes it without touching
// the game's texts.
inline constexpr const char* LEVEL_DOMAIN = "hexaflip-levels";

// `english` in the current language.
const char* Tr(const char* english);
std::string Tr(std::string_view english);  // for texts kept as views (tables of the core)
// `english` as the catalogue translates it in `context` (gettext's msgctxt): the same English
// text may need another word or gender where it stands. English when that entry is missing.
const char* TrContext(const char* context, const char* english);
// The form of the current language for `count`: English has "one" and "other", Polish and
// Russian three forms, as the catalogue's Plural-Forms header says.
const char* TrN(const char* singular, const char* plural, unsigned long count);
// A level's title or hint (the English of its level text) in the current language; "" stays "".
std::string TrLevel(std::string_view english);
// Only marks a text for the catalogue; Tr translates it where it is shown.
constexpr const char* Mark(const char* english) {
    return english;
}

// `pattern` with {1}, {2}, ... replaced by the values in that order: a translation may put
// them where its grammar wants them. A number without a value stays as it stands.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Switches every later Tr to `language` (a code of LANGUAGES, "en" for the English texts),
// with the catalogues of `localeFolder` (LANG/LC_MESSAGES/hexaflip.mo under it). False, and
// English, when the language has no catalogue there. Without the level catalogue beside it,
// the levels keep their English titles and hints.
bool SetLanguage(const std::string& language, const std::string& localeFolder);
// The language Tr speaks: "en" until SetLanguage chose another.
const std::string& CurrentLanguage();

}  // namespace hexaflip::text
