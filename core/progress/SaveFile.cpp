#include "progress/SaveFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "progress/AtomicFile.h"

namespace hexaflip {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole file as text; a byte-order mark is not part of the text.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        return false;
    }
    text = content.str();
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return true;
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
    GameState state;
    const float version = state.Version;
    std::string text;
    if (ReadText(filePath, text)) {
        try {
            state.FromJsonFile(text);
            state.Version = version;
            return {state, LoadOutcome::Loaded};
        } catch (const std::exception&) {
            // Unreadable: handled below, quietly.
        }
    }
    if (mode == LoadMode::Game) {
        // Best effort: if it cannot be moved, the game still starts with a fresh record.
        std::rename(filePath.c_str(), (filePath + UNREADABLE_SUFFIX).c_str());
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
        throw FileWriteError(gameFilePath + ": cannot create the save folder: " + error.message());
    }
    SaveDataFile(FileName(), state.ToJsonString(true));
}

void SaveFile::SaveDataFile(const std::string& fileName, const std::string& dataFile) const {
    WriteFileAtomically(gameFilePath + "/" + fileName, dataFile);
}

}  // namespace hexaflip
