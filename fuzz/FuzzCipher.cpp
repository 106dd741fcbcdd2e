// The string cipher on any bytes: decryption refuses what is not its cipher text with its own
// error, and any text encrypts to a cipher text that decrypts back to it exactly.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "progress/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexaflip;
    using fuzz::Check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string plain = Crypto::DecryptString(text);
        Check(Crypto::DecryptString(Crypto::EncryptString(plain)) == plain);
    } catch (const CryptoError&) {
    }
    const std::string cipher = Crypto::EncryptString(text);
    Check(cipher.find_first_not_of(
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
          std::string::npos);
    Check(Crypto::DecryptString(cipher) == text);
    return 0;
}
