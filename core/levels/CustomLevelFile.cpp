/*
 * Saves an author's level under a name made from its number. The number is checked before the
 * folder is created or the text handed to WriteFileAtomically, so a bad number leaves the disk
 * untouched.
 */
#include "levels/CustomLevelFile.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "progress/AtomicFile.h"

namespace hexaflip {
namespace {

constexpr size_t MAX_DIGITS = 6;

}  // namespace

// The empty test is needed because all_of is true for an empty range. Leading zeros pass, so "7"
// and "007" name different files.
bool IsCustomLevelNumber(std::string_view levelNumber) {
    return !levelNumber.empty() && levelNumber.size() <= MAX_DIGITS &&
           std::all_of(levelNumber.begin(), levelNumber.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> CustomLevelFileName(std::string_view levelNumber) {
    if (!IsCustomLevelNumber(levelNumber)) {
        return std::nullopt;
    }
    return "Custom" + std::string(levelNumber) + ".txt";
}

std::filesystem::path SaveCustomLevel(const std::filesystem::path& folder,
                                      std::string_view levelNumber, const std::string& text) {
    const auto name = CustomLevelFileName(levelNumber);
    if (!name) {
        throw std::invalid_argument("the level number must be 1 to 6 digits, not \"" +
                                    std::string(levelNumber) + "\"");
    }
    // With an error code, a failure here reaches the caller as FileWriteError instead of
    // filesystem_error. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileWriteError(folder.string() + ": cannot create the folder: " + error.message(),
                             error.message());
    }
    const std::filesystem::path path = folder / *name;
    WriteFileAtomically(path.string(), text);
    return path;
}

}  // namespace hexaflip
