// The player's language: which shipped language a locale name means, the filling of a
// translation's numbered places, and the catalogues the build compiles, looked up through
// gettext with their plural forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Languages.h"
#include "text/Translation.h"

namespace {

using namespace hexaflip::text;

const std::string LOCALE_FOLDER = std::string(HEXAFLIP_BINARY_DIR) + "/locale";

// Back to English after each test, as every other test expects.
class TranslationTest : public testing::Test {
  protected:
    void TearDown() override { SetLanguage("en", LOCALE_FOLDER); }
};

TEST(LanguagesTest, LocaleNamesMeanTheShippedLanguageOrNone) {
    const struct {
        const char* locale;
        const char* language;  // nullptr: none
    } cases[] = {
        {"de", "de"},       {"de_DE.UTF-8", "de"},     {"de_AT", "de"},       {"DE-ch", "de"},
        {"pt_BR", "pt_BR"}, {"pt-br", "pt_BR"},        {"pt_PT", "pt_BR"},    {"pt", "pt_BR"},
        {"en_GB", "en"},    {"ru_RU.KOI8-R", "ru"},    {"sr@latin", nullptr}, {"pl", "pl"},
        {"C", nullptr},     {"POSIX", nullptr},        {"", nullptr},         {"xx", nullptr},
        {"../de", nullptr}, {"de/../../etc", nullptr}, {"_DE", nullptr},
    };
    for (const auto& c : cases) {
        const auto language = ShippedLanguage(c.locale);
        if (c.language == nullptr)
            EXPECT_FALSE(language.has_value()) << c.locale << " gave " << *language;
        else
            EXPECT_EQ(language.value_or("none"), c.language) << c.locale;
    }
}

TEST(LanguagesTest, TheFirstShippedOfThePreferredLocalesWins) {
    EXPECT_EQ(PreferredLanguage({"eo", "nl_BE", "de"}), "nl");
    EXPECT_EQ(PreferredLanguage({"ja_JP", "zh"}), "en");
    EXPECT_EQ(PreferredLanguage({}), "en");
    EXPECT_EQ(LanguageName("ru"), "Русский");
    EXPECT_EQ(Languages().front().code, std::string("en"));
}

TEST(FillTest, NumberedPlacesTakeTheirValuesInAnyOrder) {
    const struct {
        const char* pattern;
        const char* filled;  // with "a" for {1} and "b" for {2}
    } cases[] = {
        {"Level {1}", "Level a"},
        {"{2} z {1}", "b z a"},
        {"{1}{1}", "aa"},
        {"{3} stays, {0} too, {x} and {} and {", "{3} stays, {0} too, {x} and {} and {"},
        {"{1", "{1"},
        {"{0001}", "{0001}"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.pattern, {"a", "b"}), c.filled) << c.pattern;
}

TEST_F(TranslationTest, EnglishNeedsNoCatalogueAndKeepsTheTexts) {
    ASSERT_TRUE(SetLanguage("en", "/nonexistent"));
    EXPECT_STREQ(Tr("Resume"), "Resume");
    EXPECT_STREQ(TrN("{1} of {2} level", "{1} of {2} levels", 1), "{1} of {2} level");
    EXPECT_STREQ(TrN("{1} of {2} level", "{1} of {2} levels", 0), "{1} of {2} levels");
}

TEST_F(TranslationTest, ACatalogueTranslatesItsTextsAndPassesOthersThrough) {
    ASSERT_TRUE(SetLanguage("de", LOCALE_FOLDER));
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_STREQ(Tr("Resume"), "Weiter");
    EXPECT_STREQ(Tr("not a text of the game"), "not a text of the game");
    // Switching languages in one run takes the new catalogue, not what was looked up before.
    ASSERT_TRUE(SetLanguage("en", LOCALE_FOLDER));
    EXPECT_STREQ(Tr("Resume"), "Resume");
    ASSERT_TRUE(SetLanguage("de", LOCALE_FOLDER));
    EXPECT_STREQ(Tr("Resume"), "Weiter");
}

TEST_F(TranslationTest, AMissingOrUnshippedLanguageFallsBackToEnglish) {
    for (const char* language : {"xx", "../locale/de", "de_DE", ""}) {
        ASSERT_TRUE(SetLanguage("de", LOCALE_FOLDER));
        EXPECT_FALSE(SetLanguage(language, LOCALE_FOLDER)) << language;
        EXPECT_EQ(CurrentLanguage(), "en") << language;
        EXPECT_STREQ(Tr("Resume"), "Resume") << language;
    }
    EXPECT_FALSE(SetLanguage("de", "/nonexistent"));
    EXPECT_EQ(CurrentLanguage(), "en");
}

// "Locked" on a level card and on an achievement: one English word, and in each language the
// form its noun takes (Polish poziom and Russian уровень are masculine, their words for an
// achievement neuter; in Brazilian Portuguese both fase and conquista are feminine).
TEST_F(TranslationTest, TheLevelCardAndTheAchievementEachGetTheirLocked) {
    const struct {
        const char* language;
        const char* levelCard;
        const char* achievement;
    } cases[] = {
        {"pl", "Zablokowany", "Zablokowane"}, {"ru", "Закрыт", "Закрыто"},
        {"pt_BR", "Bloqueada", "Bloqueada"},  {"de", "Gesperrt", "Gesperrt"},
        {"fr", "Verrouillé", "Verrouillé"},   {"en", "Locked", "Locked"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language, LOCALE_FOLDER)) << c.language;
        EXPECT_STREQ(TrContext("level card", "Locked"), c.levelCard) << c.language;
        EXPECT_STREQ(TrContext("achievement", "Locked"), c.achievement) << c.language;
    }
}

// Each language's plural form for a count, through the rule of its catalogue's header.
TEST_F(TranslationTest, PluralFormsFollowEachLanguagesRule) {
    const struct {
        const char* language;
        unsigned long count;
        const char* form;
    } cases[] = {
        {"de", 1, "{1} von {2} Level"},   {"fr", 0, "{1} sur {2} niveau"},
        {"fr", 1, "{1} sur {2} niveau"},  {"fr", 2, "{1} sur {2} niveaux"},
        {"es", 1, "{1} de {2} nivel"},    {"es", 0, "{1} de {2} niveles"},
        {"pl", 1, "{1} z {2} poziomu"},   {"pl", 3, "{1} z {2} poziomów"},
        {"pl", 12, "{1} z {2} poziomów"}, {"pl", 22, "{1} z {2} poziomów"},
        {"ru", 1, "{1} из {2} уровня"},   {"ru", 21, "{1} из {2} уровня"},
        {"ru", 11, "{1} из {2} уровней"}, {"ru", 3, "{1} из {2} уровней"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language, LOCALE_FOLDER)) << c.language;
        EXPECT_STREQ(TrN("{1} of {2} level", "{1} of {2} levels", c.count), c.form)
            << c.language << " " << c.count;
    }
    // The three forms of the hearts' paragraph, told apart by their minutes.
    ASSERT_TRUE(SetLanguage("ru", LOCALE_FOLDER));
    const char* singular =
        "A game needs a heart. Losing from level 2 on, restarting or leaving a "
        "game costs one; one comes back every minute.";
    const char* plural =
        "A game needs a heart. Losing from level 2 on, restarting or leaving a "
        "game costs one; one comes back every {1} minutes.";
    for (const auto& [minutes, ending] :
         {std::pair{21ul, "{1} минуту."}, std::pair{22ul, "{1} минуты."},
          std::pair{30ul, "{1} минут."}}) {
        const std::string form = TrN(singular, plural, minutes);
        EXPECT_TRUE(form.ends_with(ending)) << minutes << ": " << form;
    }
}

}  // namespace
