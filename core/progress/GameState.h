#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace hexaflip {

// A save record whose JSON has a value of the wrong kind or out of range.
struct GameStateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's saved progress and settings. Fields are public and read and changed directly by
// the game's components; their order is the order of the keys in the save file.
class GameState {
  public:
    static constexpr int LEVEL_COUNT = 500;
    static constexpr float CURRENT_VERSION = 1.1f;

    GameState();

    int32_t UnlockedLevels = 1;
    int32_t CurrentLevel = 1;
    double Diamonds = 0;
    bool Music = true;
    bool SoundFx = true;
    bool Notifications = true;
    bool GameStarted = false;
    double GameStartedTime;
    int32_t Hearts = 3;
    int32_t MaxHearts = 3;
    double TimeToRefill;
    // Best score of level n at index n - 1.
    std::array<int32_t, LEVEL_COUNT> LevelScore{};
    float Version = CURRENT_VERSION;

    // Keeps a new best score and reports the total and its highest tier. Throws
    // std::out_of_range for a level outside 1 to 500.
    void SaveScore(int level, int score);
    int GetScore(int level) const;
    // The total of all best scores, in 64 bits: 500 stored scores can exceed 32 bits.
    int64_t GetHighScore() const;
    void UnlockLevel(int level);
    void SetNextLevel();
    bool IsNextLevelUnlocked() const;
    int PercentUnlocked() const { return UnlockedLevels; }

    // Compact JSON, or its cipher text when `encrypt` is true.
    std::string ToJsonString(bool encrypt) const;
    // Fills this record from the content of a save file: cipher text, or plain JSON when it
    // begins with "{". Throws CryptoError, GameStateError or a JSON error on a text it cannot read.
    void FromJsonFile(const std::string& file);
};

}  // namespace hexaflip
