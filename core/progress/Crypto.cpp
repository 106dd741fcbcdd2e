/*
 * Turns text into Base64 cipher text and back, using libcrypto for the hashing, the cipher and the
 * Base64 coding. Both directions first derive the key from the password; encryption then runs the
 * cipher and encodes its bytes, while decryption trims, decodes and checks the length before the
 * cipher sees anything. Each failure is thrown as a CryptoError, and no partial text is returned.
 * The derivation fixes the format: a change to its rounds or byte order makes existing cipher
 * texts unreadable.
 */
#include "progress/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "progress/BuildSettings.h"

namespace hexaflip {
namespace {

using Sha1 = std::array<uint8_t, SHA_DIGEST_LENGTH>;

// libcrypto counts in int; texts here are saves and level lines, far below this.
constexpr size_t kMaxTextSize = size_t{1} << 30;

// SHA-1 looked up in libcrypto once: its one-shot SHA1() looks the algorithm up again each
// time, which was most of the cost of the 101 rounds of a key.
const EVP_MD* Sha1Algorithm() {
    // Kept for the life of the process and never freed. A failed lookup is kept too, as null,
    // which the constructor of Sha1Rounds turns into an exception.
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return algorithm;
}

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// The rounds of one key share a context.
class Sha1Rounds {
  public:
    Sha1Rounds() : context_(EVP_MD_CTX_new()) {
        if (!context_ || Sha1Algorithm() == nullptr) {
            throw CryptoError("cannot set up SHA-1");
        }
    }
    Sha1 Of(const uint8_t* data, size_t size) {
        Sha1 digest{};
        unsigned int length = 0;
        // Initialising again clears the context, so no round carries over bytes from the one
        // before. The digest is built in a local array, which lets a caller assign the result to
        // the very array it passed in.
        if (EVP_DigestInit_ex2(context_.get(), Sha1Algorithm(), nullptr) != 1 ||
            EVP_DigestUpdate(context_.get(), data, size) != 1 ||
            EVP_DigestFinal_ex(context_.get(), digest.data(), &length) != 1 ||
            length != digest.size()) {
            throw CryptoError("cannot compute SHA-1");
        }
        return digest;
    }

  private:
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context_;
};

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::string ToBase64(const std::vector<uint8_t>& bytes) {
    // Every started group of 3 bytes takes 4 characters: 16 bytes give 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Strict RFC 4648: whole quartets, the alphabet only, at most two "=" at the very end.
std::vector<uint8_t> FromBase64(std::string_view text) {
    if (text.size() > kMaxTextSize) {
        throw CryptoError("cipher text too long");
    }
    if (text.size() % 4 != 0) {
        throw CryptoError("cipher text is not Base64: its length is not a multiple of 4");
    }
    size_t padding = 0;
    // Counting stops at two, so in "====" the first two signs stay in the body and are refused by
    // the alphabet check.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const auto body = text.substr(0, text.size() - padding);
    // EVP_DecodeBlock alone is more lenient, as it skips white space at the ends of its input, so
    // strictness has to be enforced here.
    if (!std::all_of(body.begin(), body.end(), IsBase64Character)) {
        throw CryptoError("cipher text is not Base64: it has a character outside the alphabet");
    }
    // Sized for the padding as well: "TQ==" decodes to 3 bytes, of which the 2 padding ones are
    // then cut off, leaving 1.
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (decoded < 0) {
        throw CryptoError("cipher text is not Base64");
    }
    // EVP_DecodeBlock counts the "=" padding as zero bytes.
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::vector<uint8_t> RunCipher(bool encrypt, const CipherKey& key, const uint8_t* input,
                               size_t size) {
    // Bounds the size so that the cast to int below cannot overflow.
    if (size > kMaxTextSize) {
        throw CryptoError("text too long for the cipher");
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw CryptoError("cannot create a cipher context");
    }
    const int mode = encrypt ? 1 : 0;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.key.data(), key.iv.data(),
                          mode) != 1) {
        throw CryptoError("cannot set up the cipher");
    }
    // Encryption adds 1 to 16 bytes of padding, so the output can be longer than the input; the
    // two spare blocks cover that. The real length is set at the end from the two counts.
    std::vector<uint8_t> output(size + 2 * 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) !=
        1) {
        throw CryptoError("cannot run the cipher");
    }
    int finalWritten = 0;
    // Padding is written or checked in this last step, so a wrong key normally shows only here.
    // Bytes already decrypted by the update are dropped with the exception.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        throw CryptoError(encrypt ? "cannot finish the encryption"
                                  : "cipher text does not decrypt: wrong padding or key");
    }
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

// DeriveKey copies the whole password into the 16-byte vector, so a longer one would write past
// its end and a shorter one would leave zeros there.
void CheckPassword(std::string_view password) {
    if (password.size() != 16) {
        throw CryptoError("the cipher password must be 16 bytes long");
    }
}

}  // namespace

CipherKey Crypto::DeriveKey(std::string_view password) {
    CheckPassword(password);
    const auto* passwordBytes = reinterpret_cast<const uint8_t*>(password.data());
    Sha1Rounds sha1;
    Sha1 base = sha1.Of(passwordBytes, password.size());
    // One hash above and 98 here make 99; block 0 below is the 100th, and block 1 branches off
    // from the same 99th value.
    for (int i = 0; i < 98; ++i) {
        base = sha1.Of(base.data(), base.size());
    }
    const Sha1 block0 = sha1.Of(base.data(), base.size());
    std::array<uint8_t, 1 + SHA_DIGEST_LENGTH> prefixed{};
    // The character '1', byte 0x31, not the number 1.
    prefixed[0] = '1';
    std::copy(base.begin(), base.end(), prefixed.begin() + 1);
    const Sha1 block1 = sha1.Of(prefixed.data(), prefixed.size());

    CipherKey result;
    // Block 0 fills the first 20 of the 32 key bytes and `next` points behind them, so just the
    // first 12 bytes of block 1 are used.
    auto next = std::copy(block0.begin(), block0.end(), result.key.begin());
    std::copy_n(block1.begin(), result.key.end() - next, next);
    std::copy(passwordBytes, passwordBytes + password.size(), result.iv.begin());
    return result;
}

std::string Crypto::EncryptString(std::string_view plainText, std::string_view password) {
    const CipherKey key = DeriveKey(password);
    const auto cipher =
        RunCipher(true, key, reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size());
    return ToBase64(cipher);
}

std::string Crypto::DecryptString(std::string_view cipherText, std::string_view password) {
    const CipherKey key = DeriveKey(password);
    const auto bytes = FromBase64(TrimWhiteSpace(cipherText));
    // Encryption pads even an empty text to one full block, 24 characters of Base64, so an empty
    // input is never a valid cipher text.
    if (bytes.empty() || bytes.size() % 16 != 0) {
        throw CryptoError("cipher text is not a whole number of cipher blocks");
    }
    const auto plain = RunCipher(false, key, bytes.data(), bytes.size());
    return std::string(plain.begin(), plain.end());
}

std::string Crypto::EncryptString(std::string_view plainText) {
    return EncryptString(plainText, CipherPassword());
}

std::string Crypto::DecryptString(std::string_view cipherText) {
    return DecryptString(cipherText, CipherPassword());
}

}  // namespace hexaflip
