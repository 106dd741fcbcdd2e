/*
 * Packs level texts into one resource, one encrypted line per text, and unpacks it again. Each
 * line is encrypted on its own, so a failure can be traced to a single line, and both directions
 * keep the order that gives a level its number.
 */
#include "progress/LevelResource.h"

#include "progress/Crypto.h"

namespace hexaflip {

std::string BuildLevelResource(const std::vector<std::string>& levelTexts) {
    std::string resource;
    for (const auto& text : levelTexts) {
        resource += Crypto::EncryptString(text);
        resource += '\n';
    }
    return resource;
}

std::vector<std::string> ReadLevelResource(std::string_view resource) {
    std::vector<std::string> levels;
    size_t lineNumber = 0;
    while (!resource.empty()) {
        ++lineNumber;
        const size_t end = resource.find('\n');
        const std::string_view line = resource.substr(0, end);
        // Without a final newline the rest is the last line and everything is consumed; otherwise
        // the newline goes too, so each pass shortens the view.
        resource.remove_prefix(end == std::string_view::npos ? resource.size() : end + 1);
        if (line.empty()) {
            continue;
        }
        try {
            levels.push_back(Crypto::DecryptString(line));
        } catch (const CryptoError& error) {
            throw CryptoError("level resource line " + std::to_string(lineNumber) + ": " +
                              error.what());
        }
    }
    return levels;
}

}  // namespace hexaflip
