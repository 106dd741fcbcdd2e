// The campaign's titles and hints in every shipped language: each language's level catalogue
// (built from po/levels/) translates every title and hint of assets/levels, and the game's
// translation of a level text finds it, on the desktop's gettext and in the game's own reader.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelText.h"
#include "text/Languages.h"
#include "text/MoCatalogue.h"
#include "text/Translation.h"

namespace {

using namespace hexaflip::text;

const std::string LOCALE_FOLDER = std::string(HEXAFLIP_BINARY_DIR) + "/locale";

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every title and hint of the campaign, as its level files have them.
std::vector<std::string> CampaignTexts() {
    std::vector<std::string> texts;
    for (int level = 1;; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%03d.txt", level);
        const std::filesystem::path path =
            std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels" / name;
        if (!std::filesystem::exists(path))
            break;
        const hexaflip::LevelText text = hexaflip::ParseLevelText(Bytes(path));
        for (const std::string& english : {text.title, text.hint}) {
            if (!english.empty())
                texts.push_back(english);
        }
    }
    return texts;
}

// Titles that a language rightly keeps as they are in English (a name that is one there too).
const std::set<std::pair<std::string, std::string>> KEPT_AS_IN_ENGLISH = {};

TEST(LevelCatalogueTest, EveryLanguageTranslatesEveryTitleAndHint) {
    const std::vector<std::string> texts = CampaignTexts();
    ASSERT_GE(texts.size(), 310u) << "300 titles and the first chapter's hints";
    ASSERT_GT(Languages().size(), 1u);
    for (const Language& shipped : Languages()) {
        const std::string language = shipped.code;
        if (language == "en")
            continue;  // the level files' own texts
        const auto catalogue = MoCatalogue::Read(
            Bytes(LOCALE_FOLDER + "/" + language + "/LC_MESSAGES/" + LEVEL_DOMAIN + ".mo"));
        ASSERT_TRUE(catalogue.has_value()) << language;
        for (const std::string& english : texts) {
            const char* translated = catalogue->Find(english);
            if (translated == nullptr || *translated == '\0') {
                ADD_FAILURE() << language << " lacks \"" << english << "\"";
                continue;
            }
            if (english == translated && !KEPT_AS_IN_ENGLISH.contains({language, english}))
                ADD_FAILURE() << language << " leaves \"" << english << "\" in English";
        }
    }
}

// What the player sees: the level's text through the catalogue of the chosen language, English
// without one, and nothing for a level without a hint (gettext would answer "" with the
// catalogue's header).
TEST(LevelCatalogueTest, ALevelTextShowsInTheChosenLanguage) {
    const struct {
        const char* language;
        const char* english;
        const char* shown;
    } cases[] = {
        {"de", "The Leap", "Der Sprung"},
        {"de", "Clone to grow, jump to strike", "Klone zum Wachsen, spring zum Angriff"},
        {"de", "", ""},
        {"de", "A title no level has", "A title no level has"},
        {"ru", "The Leap", "Прыжок"},
        {"pt_BR", "Salty Halo", "Halo de sal"},
        {"en", "The Leap", "The Leap"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language, LOCALE_FOLDER)) << c.language;
        EXPECT_EQ(TrLevel(c.english), c.shown) << c.language << " \"" << c.english << "\"";
    }
    // The game's texts keep to their own catalogue.
    ASSERT_TRUE(SetLanguage("de", LOCALE_FOLDER));
    EXPECT_STREQ(Tr("The Leap"), "The Leap");
    SetLanguage("en", LOCALE_FOLDER);
}

}  // namespace
