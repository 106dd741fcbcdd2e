/*
 * Turns a GameState into one text file and back. Loading runs from a bounded read through mark
 * removal and parsing to clamping; if a step fails, the caller gets a fresh state and an outcome
 * telling why. Saving makes the folder first, then hands the text to the atomic writer. A folder
 * that cannot be made is reported as FileWriteError, whose code FailureText turns into a sentence
 * for the player.
 */
#include "progress/SaveFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "progress/AtomicFile.h"
#include "progress/KeptFile.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole file as text; a byte-order mark is not part of the text.
bool ReadText(const std::string& path, std::string& text) {
    if (!ReadBoundedText(path, SaveFile::MAX_FILE_BYTES, text)) {
        return false;
    }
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
    // The pattern must contain "{0}", or replace throws out_of_range. In "/data{0}.dat" the three
    // characters at index 5 become "0", giving "/data0.dat".
    name.replace(name.find("{0}"), 3, "0");
    return name;
}

std::string SaveFile::FilePath() const {
    return gameFilePath + "/" + FileName();
}

SaveFile::LoadResult SaveFile::LoadFile(const std::string& filePath, LoadMode mode) {
    std::error_code error;
    // This form of exists does not throw; a path whose status cannot be read also counts as
    // NoFile.
    if (!std::filesystem::exists(filePath, error)) {
        return {GameState(), LoadOutcome::NoFile};
    }
    if (mode == LoadMode::Game) {
        RemoveLeftoverTemporaries(filePath);
    }
    GameState state;
    // Taken before parsing and put back afterwards, so the version stored in the file does not
    // replace that of a fresh state.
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
        KeepAside(filePath, UNREADABLE_SUFFIX);
    }
    // A parse that threw may have left `state` half filled, so a new one is returned.
    return {GameState(), LoadOutcome::Unreadable};
}

GameState SaveFile::Load(LoadMode mode) const {
    return LoadFile(FilePath(), mode).state;
}

void SaveFile::Save(const GameState& state) const {
    std::error_code error;
    // A folder that already exists is not an error, so this can run before each save.
    std::filesystem::create_directories(gameFilePath, error);
    if (error) {
        throw FileWriteError(gameFilePath + ": cannot create the save folder: " + error.message(),
                             error.message(), error);
    }
    SaveDataFile(FileName(), state.ToJsonString(true));
}

void SaveFile::SaveDataFile(const std::string& fileName, const std::string& dataFile) const {
    WriteFileAtomically(gameFilePath + "/" + fileName, dataFile);
}

std::string SaveFile::FailureText(const FileWriteError& error) {
    const std::error_code& code = error.code;
    const auto is = [&code](std::errc cause) { return code == cause; };
    if (is(std::errc::read_only_file_system) || is(std::errc::permission_denied) ||
        is(std::errc::operation_not_permitted))
        return text::Tr("The save folder is read-only");
#ifdef EDQUOT
    // std::errc has no name for an exceeded quota, so it is compared by number, where the platform
    // defines one.
    const bool overQuota = code == std::error_code(EDQUOT, std::generic_category());
#else
    const bool overQuota = false;
#endif
    if (is(std::errc::no_space_on_device) || overQuota)
        return text::Tr("The disk is full");
    if (is(std::errc::file_exists) || is(std::errc::not_a_directory))
        return text::Tr("A file is in the way of the save folder");
    if (is(std::errc::is_a_directory))
        return text::Tr("A folder is in the way of the save file");
    if (is(std::errc::io_error))
        return text::Tr("The disk could not be written");
    if (error.reason.empty())
        return text::Tr("The save file could not be written");
    return text::Fill(text::Tr("The save file could not be written ({1})"), {error.reason});
}

}  // namespace hexaflip
