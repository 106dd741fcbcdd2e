#include "progress/SaveFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "progress/AtomicFile.h"

namespace hexaflip {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole file as text; a byte-order mark is not part of the text. A file beyond the size of
// any save is not read whole (a link to a device file would never end).
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    text.clear();
    char piece[16 * 1024];
    while (text.size() <= SaveFile::MAX_FILE_BYTES && file.read(piece, sizeof piece).gcount() > 0) {
        text.append(piece, static_cast<size_t>(file.gcount()));
    }
    if (file.bad() || text.size() > SaveFile::MAX_FILE_BYTES) {
        return false;
    }
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return true;
}

// Moves the unreadable file to the first free kept-copy name; an earlier copy is never replaced.
void KeepAside(const std::string& filePath) {
    for (int number = 1; number < 100000; ++number) {
        const std::string aside = filePath + SaveFile::UNREADABLE_SUFFIX +
                                  (number == 1 ? std::string() : "." + std::to_string(number));
        if (::renameat2(AT_FDCWD, filePath.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            return;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL) {
            return;  // best effort: the game still starts with a fresh record
        }
        // A file system without no-replace renames: check first, then rename.
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
            std::rename(filePath.c_str(), aside.c_str());
            return;
        }
    }
}

}  // namespace

SaveFile::SaveFile(const std::string& persistentDataPath)
    : gameFilePath(persistentDataPath + FOLDER) {}

std::string SaveFile::FileName() const {
    std::string name = gameFileName;
    name.replace(name.find("{0}"), 3, "0");
    return name;
}

std::string SaveFile::FilePath() const {
    return gameFilePath + "/" + FileName();
}

SaveFile::LoadResult SaveFile::LoadFile(const std::string& filePath, LoadMode mode) {
    std::error_code error;
    if (!std::filesystem::exists(filePath, error)) {
        return {GameState(), LoadOutcome::NoFile};
    }
    if (mode == LoadMode::Game) {
        RemoveLeftoverTemporaries(filePath);
    }
    GameState state;
    const float version = state.Version;
    std::string text;
    if (ReadText(filePath, text)) {
        try {
            state.FromJsonFile(text);
            state.Version = version;
            state.ClampLoaded(GameState::LEVEL_COUNT);
            return {state, LoadOutcome::Loaded};
        } catch (const std::exception&) {
            // Unreadable: handled below, quietly.
        }
    }
    if (mode == LoadMode::Game) {
        KeepAside(filePath);
    }
    return {GameState(), LoadOutcome::Unreadable};
}

GameState SaveFile::Load(LoadMode mode) const {
    return LoadFile(FilePath(), mode).state;
}

void SaveFile::Save(const GameState& state) const {
    std::error_code error;
    std::filesystem::create_directories(gameFilePath, error);
    if (error) {
        throw FileWriteError(gameFilePath + ": cannot create the save folder: " + error.message(),
                             error.message());
    }
    SaveDataFile(FileName(), state.ToJsonString(true));
}

void SaveFile::SaveDataFile(const std::string& fileName, const std::string& dataFile) const {
    WriteFileAtomically(gameFilePath + "/" + fileName, dataFile);
}

}  // namespace hexaflip
