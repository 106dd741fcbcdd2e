/*
 * Checks the cipher from three sides: fixed expected values for the derived key, round trips
 * through our own code, and exchanges in both directions with the openssl command line. A password
 * is turned into a key and an IV by DeriveKey, and the openssl tests pass that pair to the
 * command. The samples are shared by the round trips and the exchanges, so a new one is tried in
 * each of them. The last tests feed in text that must end in a CryptoError.
 */
#include <gtest/gtest.h>

#include <string>

#include "CryptoOpenSslCommand.h"
#include "progress/BuildSettings.h"
#include "progress/Crypto.h"

namespace hexaflip {
namespace {

// Sixteen characters, a length DeriveKey accepts; the tests below show that 5 and 17 are refused.
constexpr std::string_view kTestPassword = "testpasswordabcd";

TEST(CryptoTest, DerivedKeyMatchesAnIndependentComputation) {
    // Computed once with another SHA-1 implementation from the derivation's steps.
    const CipherKey key = Crypto::DeriveKey(kTestPassword);
    EXPECT_EQ(Hex(key.key), "35b75df9c670547df891636efcf4790184f5ec92f51262c5b47686b0f9e8fe14");
    EXPECT_EQ(Hex(key.iv), "7465737470617373776f726461626364");
}

TEST(CryptoTest, PasswordOfAnotherLengthIsRefused) {
    EXPECT_THROW(Crypto::DeriveKey("short"), CryptoError);
    EXPECT_THROW(Crypto::EncryptString("x", "seventeen letters"), CryptoError);
}

// The text with a zero byte needs an explicit length, since construction from a plain literal
// would stop at that byte. The 29 bytes include the literal's own terminating zero.
const std::string kSamples[] = {
    "",
    "a",
    "exactly16bytes!!",  // a whole block of padding follows
    "{\"UnlockedLevels\":1,\"Music\":true}",
    std::string("line one\r\nline two\n\0binary\xff\xfe", 29),
    "#Board 9 17\n#AI 4\n0 0 1\n8 16 2\n",
    std::string(1000, 'z'),
};

TEST(CryptoTest, RoundTripsEveryByte) {
    for (const auto& text : kSamples) {
        EXPECT_EQ(Crypto::DecryptString(Crypto::EncryptString(text)), text);
        EXPECT_EQ(Crypto::DecryptString(Crypto::EncryptString(text, kTestPassword), kTestPassword),
                  text);
    }
}

TEST(CryptoTest, CipherTextIsDeterministicBase64WithoutLineBreaks) {
    const std::string text(200, 'q');
    const std::string once = Crypto::EncryptString(text);
    EXPECT_EQ(once, Crypto::EncryptString(text));
    // 200 bytes pad to 208, which is 280 Base64 characters.
    EXPECT_EQ(once.size(), 280u);
    EXPECT_EQ(
        once.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    // Padding adds at least one byte, so 16 bytes grow to 32, and 32 bytes take 11 Base64 groups
    // of 4 characters.
    EXPECT_EQ(Crypto::EncryptString("exactly16bytes!!").size(), 44u);  // two blocks
}

TEST(CryptoTest, OpenSslDecryptsWhatWeEncrypt) {
    OpenSslCommand openssl;
    for (const auto& password : {std::string(kTestPassword), std::string(CipherPassword())}) {
        const CipherKey key = Crypto::DeriveKey(password);
        for (const auto& text : kSamples) {
            std::string decrypted;
            // A non-zero exit of openssl makes Run return false, and the assertion then stops the
            // test before an unset output is compared.
            ASSERT_TRUE(openssl.Run(true, key, Crypto::EncryptString(text, password), decrypted));
            EXPECT_EQ(decrypted, text);
        }
    }
}

TEST(CryptoTest, WeDecryptWhatOpenSslEncrypts) {
    OpenSslCommand openssl;
    const CipherKey key = Crypto::DeriveKey(kTestPassword);
    for (const auto& text : kSamples) {
        std::string encrypted;
        ASSERT_TRUE(openssl.Run(false, key, text, encrypted));
        // The texts can be compared exactly because the password fixes both key and IV, and -A
        // keeps openssl from breaking its Base64 into lines.
        EXPECT_EQ(encrypted, Crypto::EncryptString(text, kTestPassword));
        EXPECT_EQ(Crypto::DecryptString(encrypted, kTestPassword), text);
    }
}

TEST(CryptoTest, WhiteSpaceAroundTheCipherTextIsIgnored) {
    const std::string cipher = Crypto::EncryptString("level");
    EXPECT_EQ(Crypto::DecryptString(cipher + "\r"), "level");
    EXPECT_EQ(Crypto::DecryptString("\n " + cipher + " \r\n"), "level");
}

TEST(CryptoTest, TextThatIsNotOurCipherFormFails) {
    // These 32 characters pad to 48 bytes, which is 64 Base64 characters with no padding sign. The
    // cases below rely on that: 63 characters break the multiple of 4, and 20 characters decode to
    // 15 bytes, one short of a block.
    const std::string good = Crypto::EncryptString("some save data that spans blocks");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"only white space", " \r\n"},
        {"not Base64", "this is not base64!"},
        {"white space inside", good.substr(0, 8) + " " + good.substr(8)},
        {"length not a multiple of 4", good.substr(0, good.size() - 1)},
        {"cut to a partial block", good.substr(0, 20)},
        {"padding in the middle", "QQ==" + good},
        {"three padding characters", good.substr(0, good.size() - 4) + "A==="},
        {"plain JSON", "{\"Version\":1.1}"},
        {"wrong key", Crypto::EncryptString("some save data that spans blocks", kTestPassword)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(Crypto::DecryptString(c.text), CryptoError) << c.what;
    }
}

TEST(CryptoTest, ErrorsNeverNameThePassword) {
    try {
        // This is well-formed Base64 for one whole block, so it passes the checks of form and the
        // error comes from the decryption itself.
        Crypto::DecryptString("AAAAAAAAAAAAAAAAAAAAAA==");
        FAIL() << "expected a CryptoError";
    } catch (const CryptoError& error) {
        EXPECT_EQ(std::string(error.what()).find(CipherPassword()), std::string::npos);
    }
}

}  // namespace
}  // namespace hexaflip
