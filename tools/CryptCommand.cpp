// encrypt, decrypt: the string cipher of the build, standard input to standard output.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "progress/Crypto.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

// All of standard input, bytes as they are, to its Base64 cipher text and a line break.
const CommandRegistration encrypt{
    "encrypt", "the string cipher: plain text on standard input to cipher text", [](CLI::App&) {
        return [](CommandStreams& streams) {
            streams.out << Crypto::EncryptString(ReadAll(streams.in)) << '\n';
        };
    }};

// White space around the cipher text is ignored; the plain text is printed exactly.
const CommandRegistration decrypt{
    "decrypt", "the string cipher: cipher text on standard input to plain text", [](CLI::App&) {
        return [](CommandStreams& streams) {
            streams.out << Crypto::DecryptString(ReadAll(streams.in));
        };
    }};

}  // namespace
}  // namespace hexaflip::tool
