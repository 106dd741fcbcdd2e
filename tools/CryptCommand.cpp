// encrypt, decrypt: the string cipher of the build, standard input to standard output.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "progress/Crypto.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

void ExpectNoArguments(const std::vector<std::string>& args) {
    if (!args.empty()) {
        throw UsageError("takes no arguments; the text comes on standard input");
    }
}

// All of standard input, bytes as they are, to its Base64 cipher text and a line break.
const CommandRegistration encrypt{
    "encrypt", "encrypt < PLAIN",
    [](const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
        ExpectNoArguments(args);
        out << Crypto::EncryptString(ReadAll(in)) << '\n';
    }};

// White space around the cipher text is ignored; the plain text is printed exactly.
const CommandRegistration decrypt{
    "decrypt", "decrypt < CIPHER",
    [](const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
        ExpectNoArguments(args);
        out << Crypto::DecryptString(ReadAll(in));
    }};

}  // namespace
}  // namespace hexaflip::tool
