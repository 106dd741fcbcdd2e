#pragma once

#include <string>

#include "progress/AtomicFile.h"
#include "progress/GameState.h"

namespace hexaflip {

// The save file of the game's record: the cipher text of its JSON, in
// <persistent data folder>/userData/data0.dat.
class SaveFile {
  public:
    static constexpr const char* FOLDER = "/userData";
    static constexpr const char* FILE_NAME_PATTERN = "/data{0}.dat";
    // Where an unreadable save is kept before a fresh record replaces it: data0.dat.unreadable,
    // then data0.dat.unreadable.2, .3, ... A kept copy is never replaced.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    // Far above any save file the game writes; a larger file is unreadable, not read whole.
    static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;

    enum class LoadMode {
        Game,      // an unreadable file is kept aside, so the next save cannot destroy it, and
                   // the temporary files of saves killed half-way are removed
        ReadOnly,  // changes nothing on disk
    };
    enum class LoadOutcome { NoFile, Loaded, Unreadable };
    struct LoadResult {
        GameState state;
        LoadOutcome outcome;
    };

    explicit SaveFile(const std::string& persistentDataPath);

    // The save folder, gameFilePath: the persistent data folder followed by "/userData".
    const std::string& FolderPath() const { return gameFilePath; }
    // "/data0.dat": the one slot.
    std::string FileName() const;
    // gameFilePath + "/" + FileName(); the doubled separator is read as one.
    std::string FilePath() const;

    // The stored record, or a fresh one when the file is missing or unreadable; never fails.
    // Its counts are brought within their meaning (GameState::ClampLoaded).
    GameState Load(LoadMode mode = LoadMode::Game) const;
    // Writes the record, encrypted. Throws FileWriteError; the previous save then stays whole.
    void Save(const GameState& state) const;
    // Replaces the content of gameFilePath + "/" + fileName with `dataFile`.
    void SaveDataFile(const std::string& fileName, const std::string& dataFile) const;

    // Why a save failed, in the player's words and language: "The save folder is read-only". A
    // cause without words of its own gives the system's text with them.
    static std::string FailureText(const FileWriteError& error);

    // Loads a save file at any path, as the game loads its own.
    static LoadResult LoadFile(const std::string& filePath, LoadMode mode);

  private:
    std::string gameFilePath;
    std::string gameFileName = FILE_NAME_PATTERN;
};

}  // namespace hexaflip
