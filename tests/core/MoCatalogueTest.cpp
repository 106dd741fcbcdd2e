// The game's own reader of compiled catalogues (the browser's libc has no gettext to rely on):
// the plural rules of the shipped languages' headers, broken files, and every text and form of
// every shipped catalogue read as gettext reads it.

#include <libintl.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "text/Languages.h"
#include "text/MoCatalogue.h"
#include "text/Translation.h"

namespace {

using namespace hexaflip::text;

const std::string LOCALE_FOLDER = std::string(HEXAFLIP_BINARY_DIR) + "/locale";

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string CatalogueOf(const std::string& language) {
    return Bytes(LOCALE_FOLDER + "/" + language + "/LC_MESSAGES/hexaflip.mo");
}

TEST(PluralRuleTest, TheShippedRulesGiveTheirLanguagesForms) {
    const std::string polish =
        "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
        "n%100>=20) ? 1 : 2);\n";
    const std::string russian =
        "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
        "(n%100<10 || n%100>=20) ? 1 : 2);\n";
    const struct {
        std::string header;
        std::vector<std::pair<unsigned long, unsigned long>> forms;  // count, form
    } cases[] = {
        {"Plural-Forms: nplurals=2; plural=(n != 1);\n", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"Language: fr\nPlural-Forms: nplurals=2; plural=(n > 1);\n", {{0, 0}, {1, 0}, {2, 1}}},
        {polish, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {21, 2}, {22, 1}, {112, 2}, {0, 2}}},
        {russian, {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {14, 2}, {5, 2}, {101, 0}}},
        {"Plural-Forms: nplurals=1; plural=0;\n", {{1, 0}, {7, 0}}},
        // A rule that names a form the catalogue lacks keeps to its last one.
        {"Plural-Forms: nplurals=2; plural=n;\n", {{0, 0}, {1, 1}, {9, 1}}},
        {"Plural-Forms: nplurals=3; plural=!(n / 2) + (2 - n % 3) * 0;\n", {{1, 1}, {2, 0}}},
    };
    for (const auto& c : cases) {
        const auto rule = PluralRule::FromHeader(c.header);
        ASSERT_TRUE(rule.has_value()) << c.header;
        for (const auto& [count, form] : c.forms)
            EXPECT_EQ(rule->Form(count), form) << c.header << " n=" << count;
    }
    for (const char* broken :
         {"", "Plural-Forms: nplurals=2;\n", "Plural-Forms: nplurals=2; plural=(n != 1;\n",
          "Plural-Forms: nplurals=2; plural=n ? 1;\n", "Plural-Forms: nplurals=0; plural=0;\n",
          "Plural-Forms: nplurals=2; plural=n $ 2;\n"})
        EXPECT_FALSE(PluralRule::FromHeader(broken).has_value()) << broken;
}

TEST(MoCatalogueTest, AnythingButAWholeCatalogueIsRefused) {
    const std::string good = CatalogueOf("de");
    ASSERT_TRUE(MoCatalogue::Read(good).has_value());
    std::string badMagic = good;
    badMagic[0] ^= 0x55;
    std::string pastTheEnd = good;
    pastTheEnd[16] = '\x7f';  // the translations' table far beyond the file
    pastTheEnd[19] = '\x7f';
    for (const std::string& bytes :
         {std::string(), good.substr(0, 19), badMagic, good.substr(0, good.size() / 2), pastTheEnd})
        EXPECT_FALSE(MoCatalogue::Read(bytes).has_value()) << bytes.size() << " bytes";
}

// One English text in two contexts and none (tests/data/catalogue/contexts.po), through the
// reader and through glibc's gettext: each context has its own word, and a missing one falls
// back to the English, never to the entry of another context or of none.
TEST(MoCatalogueTest, EachContextHasItsOwnTranslation) {
    const std::string fixtureFolder = std::string(HEXAFLIP_BINARY_DIR) + "/tests/locale";
    const struct {
        const char* context;  // nullptr: none
        const char* english;
        const char* shown;  // nullptr: the English
    } cases[] = {
        {nullptr, "Locked", "plain locked"},
        {"level card", "Locked", "card locked"},
        {"achievement", "Locked", "achievement locked"},
        {"achievement", "Only in a context", "in a context"},
        {nullptr, "Only in a context", nullptr},
        {"level", "Locked", nullptr},  // a context's prefix is not that context
        {"level card ", "Locked", nullptr},
        {"", "Locked", nullptr},  // an empty context is one, not none
        {"menu", "Locked", nullptr},
        {"achievement", "Left untranslated", nullptr},
        {"achievement", "Lock", nullptr},
    };
    const auto catalogue = MoCatalogue::Read(Bytes(fixtureFolder + "/de/LC_MESSAGES/hexaflip.mo"));
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_TRUE(SetLanguage("de", fixtureFolder));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.context ? c.context : "(none)") + " / " + c.english);
        const char* found =
            c.context ? catalogue->Find(c.context, c.english) : catalogue->Find(c.english);
        EXPECT_STREQ(found, c.shown);
        EXPECT_STREQ(c.context ? TrContext(c.context, c.english) : Tr(c.english),
                     c.shown ? c.shown : c.english);
    }
    SetLanguage("en", LOCALE_FOLDER);
}

// Every entry of every shipped catalogue, through glibc's gettext and through the reader: the
// same text, and the same form for counts that cover each language's rule.
TEST(MoCatalogueTest, EveryShippedTextReadsAsGettextReadsIt) {
    for (const Language& language : Languages()) {
        if (std::string(language.code) == "en")
            continue;
        SCOPED_TRACE(language.code);
        const auto catalogue = MoCatalogue::Read(CatalogueOf(language.code));
        ASSERT_TRUE(catalogue.has_value());
        ASSERT_TRUE(SetLanguage(language.code, LOCALE_FOLDER));
        ASSERT_GT(catalogue->Entries().size(), 100u);
        for (const auto& [singular, forms] : catalogue->Entries()) {
            const std::string english(singular);
            if (forms.find('\0') == std::string_view::npos) {
                EXPECT_STREQ(catalogue->Find(english), dgettext(DOMAIN, english.c_str()));
                continue;
            }
            for (unsigned long count = 0; count <= 125; ++count) {
                EXPECT_STREQ(catalogue->FindPlural(english, count),
                             dngettext(DOMAIN, english.c_str(), "plural", count))
                    << english << " n=" << count;
            }
        }
        EXPECT_EQ(catalogue->Find("not a text of the game"), nullptr);
    }
    SetLanguage("en", LOCALE_FOLDER);
}

}  // namespace
