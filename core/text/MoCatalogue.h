#pragma once

// A compiled gettext catalogue (msgfmt's .mo file) read by the game itself, for a libc whose
// gettext cannot be relied on (the browser's): the texts, and the plural rule of its
// Plural-Forms header.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hexaflip::text {

// "nplurals=3; plural=(n==1 ? 0 : ...);": which form a count takes. The expression is C's
// arithmetic, comparisons, logic and ?: on n, as gettext evaluates it.
class PluralRule {
  public:
    // The rule of a catalogue's header; none when the header has none or it does not parse.
    static std::optional<PluralRule> FromHeader(std::string_view header);
    // The form for `count`; a form outside the catalogue's count is the last one.
    unsigned long Form(unsigned long count) const;

  private:
    std::string expression_;
    unsigned long forms_ = 2;
};

// The key under which a catalogue keeps `english` of message context `context` (msgctxt):
// the two joined by an EOT byte, as msgfmt writes them and gettext looks them up.
std::string ContextKey(std::string_view context, std::string_view english);

class MoCatalogue {
  public:
    // The catalogue in `bytes`; none for anything that is not a whole .mo file.
    static std::optional<MoCatalogue> Read(std::string bytes);

    // The translation of `english`; null when the catalogue lacks it or leaves it empty.
    const char* Find(std::string_view english) const;
    // The translation of `english` in message context `context`; null when absent. An entry
    // without a context does not stand in for it, as in gettext.
    const char* Find(std::string_view context, std::string_view english) const;
    // The form for `count` of the entry whose singular is `singular`; null when absent.
    const char* FindPlural(std::string_view singular, unsigned long count) const;
    // The singular of every entry but the header, in the file's (sorted) order; an entry of a
    // context under its ContextKey.
    std::map<std::string_view, std::string_view> const& Entries() const { return entries_; }

  private:
    std::string bytes_;
    std::map<std::string_view, std::string_view> entries_;  // singular -> forms, 0-separated
    std::optional<PluralRule> rule_;
};

}  // namespace hexaflip::text
