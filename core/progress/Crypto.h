#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hexaflip {

// A text that is not a cipher text of this build: bad Base64, a length that is not whole
// blocks, wrong padding (which is also what a wrong password usually gives).
struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CipherKey {
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> iv{};
};

// The string cipher of the save file and of every line of the level resource: AES-256-CBC with
// PKCS #7 padding, in standard Base64 without line breaks. The key is derived from the build's
// password on every call; nothing is cached.
class Crypto {
  public:
    static constexpr int keysize = 256;

    static std::string EncryptString(std::string_view plainText);
    // Ignores ASCII white space around the text (a resource line may end in a carriage return).
    static std::string DecryptString(std::string_view cipherText);

    // The same with another password, for tools and tests. The password must be 16 bytes: it is
    // also the initialisation vector.
    static std::string EncryptString(std::string_view plainText, std::string_view password);
    static std::string DecryptString(std::string_view cipherText, std::string_view password);

    // Key = SHA-1 applied 100 times to the password (block 0), then 12 bytes of
    // SHA-1("1" + SHA-1 applied 99 times); vector = the password bytes.
    static CipherKey DeriveKey(std::string_view password);
};

}  // namespace hexaflip
