/*
 * Parses a .mo file into a map of string views over its own bytes and answers lookups with
 * pointers into them. Reading checks the header, then each string's bounds and ending, and takes
 * the plural rule from the entry with the empty key. A plural lookup evaluates that rule's
 * expression for the count and steps through the forms, which lie one after another separated by 0
 * bytes. Returned pointers are valid only while the catalogue's bytes live.
 */
#include "text/MoCatalogue.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace hexaflip::text {
namespace {

// The file's first word as read on a machine of the same byte order, and of the opposite one.
constexpr uint32_t MAGIC = 0x950412de;
constexpr uint32_t SWAPPED_MAGIC = 0xde120495;

// C's precedence, by recursive descent; a malformed expression stops at what it cannot read.
class Expression {
  public:
    Expression(std::string_view text, unsigned long n) : text_(text), n_(n) {}

    // Good for one call per object, since the read position and the failure flag are not reset.
    // Text left over is an error too: "n>1 x" gives none.
    std::optional<unsigned long> Evaluate() {
        const unsigned long value = Ternary();
        Skip();
        if (failed_ || at_ != text_.size())
            return std::nullopt;
        return value;
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
    unsigned long n_;
    bool failed_ = false;

    void Skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }
    // Moves past the token only on a match, so callers can try one operator after another.
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(at_, token.size()) != token)
            return false;
        // "<" is not the start of "<=", nor "=" of "==" here: the longer tokens are tried first.
        at_ += token.size();
        return true;
    }
    unsigned long Ternary() {
        const unsigned long condition = Or();
        if (!Take("?"))
            return condition;
        // Both branches are always parsed, whichever is chosen, because the position must pass
        // over them. Recursing for the second one makes a chain "a ? 0 : b ? 1 : 2" group to the
        // right.
        const unsigned long yes = Ternary();
        if (!Take(":"))
            failed_ = true;
        const unsigned long no = Ternary();
        return condition ? yes : no;
    }
    unsigned long Or() {
        unsigned long value = And();
        // The right side is called first on purpose: with `value` in front, || would skip the call
        // and leave that operand unread. The && below does the same.
        while (Take("||"))
            value = (And() || value) ? 1 : 0;
        return value;
    }
    unsigned long And() {
        unsigned long value = Equality();
        while (Take("&&"))
            value = (Equality() && value) ? 1 : 0;
        return value;
    }
    unsigned long Equality() {
        unsigned long value = Relation();
        for (;;) {
            if (Take("=="))
                value = value == Relation();
            else if (Take("!="))
                value = value != Relation();
            else
                return value;
        }
    }
    unsigned long Relation() {
        unsigned long value = Sum();
        for (;;) {
            if (Take("<="))
                value = value <= Sum();
            else if (Take(">="))
                value = value >= Sum();
            else if (Take("<"))
                value = value < Sum();
            else if (Take(">"))
                value = value > Sum();
            else
                return value;
        }
    }
    unsigned long Sum() {
        unsigned long value = Product();
        for (;;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }
    unsigned long Product() {
        unsigned long value = Unary();
        for (;;) {
            if (Take("*")) {
                value *= Unary();
            } else if (Take("/") || Take("%")) {
                // Either token may have matched; the character just passed tells which. It must be
                // read before Unary moves the position.
                const bool remainder = text_[at_ - 1] == '%';
                const unsigned long divisor = Unary();
                // A zero divisor gives 0 rather than a crash on a bad catalogue.
                value = divisor == 0 ? 0 : remainder ? value % divisor : value / divisor;
            } else {
                return value;
            }
        }
    }
    unsigned long Unary() {
        if (Take("!"))
            return Unary() == 0 ? 1 : 0;
        return Primary();
    }
    unsigned long Primary() {
        if (Take("(")) {
            const unsigned long value = Ternary();
            if (!Take(")"))
                failed_ = true;
            return value;
        }
        if (Take("n"))
            return n_;
        Skip();
        unsigned long value = 0;
        const size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            value = value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
        // No digit where an operand must stand, as in "n ==", marks the whole expression as
        // failed.
        if (at_ == start)
            failed_ = true;
        return value;
    }
};

// The value after `key` up to the next ';' in a header line.
std::optional<std::string_view> Field(std::string_view text, std::string_view key) {
    // Searching for "plural=" does not stop at "nplurals=", which has an s before the equals sign.
    const size_t start = text.find(key);
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start + key.size());
    return text.substr(0, text.find(';'));
}

}  // namespace

std::optional<PluralRule> PluralRule::FromHeader(std::string_view header) {
    const size_t line = header.find("Plural-Forms:");
    if (line == std::string_view::npos)
        return std::nullopt;
    header.remove_prefix(line);
    // Cut to this one line, so that a field missing its ';' cannot run into the next header line.
    header = header.substr(0, header.find('\n'));
    const auto forms = Field(header, "nplurals=");
    const auto expression = Field(header, "plural=");
    if (!forms || !expression)
        return std::nullopt;
    PluralRule rule;
    rule.forms_ = Expression(*forms, 0).Evaluate().value_or(0);
    rule.expression_ = std::string(*expression);
    // One trial run is enough: whether the text parses does not depend on n. At least one form is
    // required, since Form subtracts 1 from the count.
    if (rule.forms_ < 1 || !Expression(rule.expression_, 1).Evaluate())
        return std::nullopt;
    return rule;
}

unsigned long PluralRule::Form(unsigned long count) const {
    const unsigned long form = Expression(expression_, count).Evaluate().value_or(0);
    // With 3 forms, a result of 5 becomes 2, the last index.
    return form < forms_ ? form : forms_ - 1;
}

std::string ContextKey(std::string_view context, std::string_view english) {
    std::string key;
    key.reserve(context.size() + 1 + english.size());
    key.append(context).append(1, '\x04').append(english);
    return key;
}

std::optional<MoCatalogue> MoCatalogue::Read(std::string bytes) {
    MoCatalogue catalogue;
    catalogue.bytes_ = std::move(bytes);
    const std::string& data = catalogue.bytes_;
    // Five 4-byte words are read from the header, the last at offset 16.
    if (data.size() < 20)
        return std::nullopt;
    // The position is compared with the size first, so the subtraction cannot wrap. memcpy is used
    // because an offset from the file need not be aligned.
    const auto word = [&data](size_t at, bool swapped) -> std::optional<uint32_t> {
        if (at > data.size() || data.size() - at < 4)
            return std::nullopt;
        uint32_t value;
        std::memcpy(&value, data.data() + at, 4);
        return swapped ? __builtin_bswap32(value) : value;
    };
    const uint32_t magic = *word(0, false);
    if (magic != MAGIC && magic != SWAPPED_MAGIC)
        return std::nullopt;
    const bool swapped = magic == SWAPPED_MAGIC;
    const auto count = word(8, swapped), originals = word(12, swapped),
               translations = word(16, swapped);
    if (!count || !originals || !translations)
        return std::nullopt;
    // A string of the table at `table`, entry `i`: its length and offset; none past the file.
    const auto text = [&](uint32_t table, uint32_t i) -> std::optional<std::string_view> {
        // A table entry takes 8 bytes, length then offset. The index is widened before multiplying
        // so that a large one does not wrap at 32 bits where size_t is wider.
        const auto length = word(table + size_t(i) * 8, swapped);
        const auto offset = word(table + size_t(i) * 8 + 4, swapped);
        // Each string ends in a 0 byte of the file, which the lookups rely on.
        if (!length || !offset || *offset > data.size() || data.size() - *offset <= *length ||
            data[*offset + *length] != '\0')
            return std::nullopt;
        return std::string_view(data).substr(*offset, *length);
    };
    for (uint32_t i = 0; i < *count; ++i) {
        const auto english = text(*originals, i);
        const auto translated = text(*translations, i);
        if (!english || !translated)
            return std::nullopt;
        // A plural entry's key holds singular and plural with a 0 between; only the singular is
        // kept for lookup.
        const std::string_view singular = english->substr(0, english->find('\0'));
        // The empty key marks the header, which sets the rule and stays out of the entries. For a
        // repeated key, emplace keeps the first.
        if (singular.empty())
            catalogue.rule_ = PluralRule::FromHeader(*translated);
        else
            catalogue.entries_.emplace(singular, *translated);
    }
    return catalogue;
}

const char* MoCatalogue::Find(std::string_view english) const {
    const auto found = entries_.find(english);
    if (found == entries_.end() || found->second.empty())
        return nullptr;
    return found->second.data();  // ends at the file's 0 after it, or at the next form's
}

const char* MoCatalogue::Find(std::string_view context, std::string_view english) const {
    // The joined key is a temporary, but the pointer returned belongs to the translation, not to
    // the key.
    return Find(ContextKey(context, english));
}

const char* MoCatalogue::FindPlural(std::string_view singular, unsigned long count) const {
    const auto found = entries_.find(singular);
    if (found == entries_.end() || found->second.empty())
        return nullptr;
    // Without a rule the English pattern applies: form 0 for exactly 1, form 1 for anything else,
    // zero included.
    unsigned long form = rule_ ? rule_->Form(count) : (count == 1 ? 0 : 1);
    std::string_view forms = found->second;
    // Each round drops one form and its 0 byte: for form 2 of "a", "b", "c", two rounds leave "c".
    for (; form > 0; --form) {
        const size_t end = forms.find('\0');
        if (end == std::string_view::npos)
            break;  // fewer forms than the rule says: the last one
        forms.remove_prefix(end + 1);
    }
    // An empty form counts as untranslated, so the caller can fall back to its own text.
    return forms.empty() || forms.front() == '\0' ? nullptr : forms.data();
}

}  // namespace hexaflip::text
