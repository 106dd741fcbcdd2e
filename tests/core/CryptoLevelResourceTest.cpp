/*
 * Builds a level resource from plain texts and reads it back, checking that cipher lines and
 * levels correspond one to one and that a damaged line is reported by its number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/Crypto.h"
#include "progress/LevelResource.h"

namespace hexaflip {
namespace {

// The level resource is a list of cipher texts, one per line.
TEST(CryptoLevelResourceTest, EveryLevelIsOneCipherLineInOrder) {
    // Line breaks inside a level must not split it, so the second text carries a carriage return
    // too. The empty level still encrypts to a block of padding, which keeps its line apart from
    // an empty one.
    const std::vector<std::string> levels = {"#Board 3 3\n0 0 1\n2 2 2\n", "#AI 4\r\n1 1 3", ""};
    const std::string resource = BuildLevelResource(levels);
    size_t lines = 0;
    for (char c : resource) {
        lines += c == '\n';
    }
    EXPECT_EQ(lines, levels.size());
    EXPECT_EQ(resource.substr(0, resource.find('\n')), Crypto::EncryptString(levels[0]));
    EXPECT_EQ(ReadLevelResource(resource), levels);
}

TEST(CryptoLevelResourceTest, EmptyLinesAreNotLevels) {
    const std::string a = Crypto::EncryptString("level a"), b = Crypto::EncryptString("level b");
    EXPECT_EQ(ReadLevelResource("\n" + a + "\n\n" + b),
              (std::vector<std::string>{"level a", "level b"}));
    // A resource saved with carriage returns still reads.
    EXPECT_EQ(ReadLevelResource(a + "\r\n" + b + "\r\n"),
              (std::vector<std::string>{"level a", "level b"}));
    EXPECT_TRUE(ReadLevelResource("").empty());
}

TEST(CryptoLevelResourceTest, ALineThatDoesNotDecryptNamesItsLine) {
    const std::string good = Crypto::EncryptString("level");
    try {
        ReadLevelResource(good + "\n\n" + good.substr(0, 8) + "\n");
        FAIL() << "expected a CryptoError";
    } catch (const CryptoError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("level resource line 3: ", 0), 0u)
            << error.what();
    }
}

}  // namespace
}  // namespace hexaflip
