#pragma once

#include <stdlib.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "progress/Crypto.h"

namespace hexaflip {

template <size_t N>
inline std::string Hex(const std::array<uint8_t, N>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// The openssl command line: an implementation of the cipher and of Base64 that shares no code
// path with ours above libcrypto's primitives.
class OpenSslCommand {
  public:
    OpenSslCommand() {
        char pattern[] = "/tmp/hexaflip-crypto-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    ~OpenSslCommand() { std::filesystem::remove_all(dir_); }

    // Runs `openssl enc` in the given direction; returns false when openssl fails.
    bool Run(bool decrypt, const CipherKey& key, const std::string& input, std::string& output) {
        const auto in = dir_ / "in", out = dir_ / "out";
        std::ofstream(in, std::ios::binary) << input;
        const std::string command = std::string("openssl enc ") + (decrypt ? "-d " : "") +
                                    "-aes-256-cbc -K " + Hex(key.key) + " -iv " + Hex(key.iv) +
                                    " -base64 -A -in " + in.string() + " -out " + out.string() +
                                    " 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        std::ifstream file(out, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        output = text.str();
        return true;
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace hexaflip
