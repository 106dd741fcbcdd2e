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
    // The most hearts a loaded record keeps as MaxHearts: far above any stock the game gives.
    static constexpr int32_t MAX_SANE_HEARTS = 99;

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
    // The settings panel: volumes from 0 to 1 under the two switches, the computer's pace, the
    // window and the animations.
    float MusicVolume = 1;
    float SoundVolume = 1;
    bool FastComputer = false;
    bool FullScreen = false;
    bool ReducedMotion = false;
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

    // Brings a loaded record's counts within their meaning: MaxHearts 1 ... MAX_SANE_HEARTS,
    // Hearts 0 ... MaxHearts, CurrentLevel and UnlockedLevels 1 ... levelCount (itself taken
    // within 1 ... LEVEL_COUNT). What a normal game stores is unchanged.
    void ClampLoaded(int levelCount);

    // Compact JSON, or its cipher text when `encrypt` is true.
    std::string ToJsonString(bool encrypt) const;
    // Fills this record from the content of a save file: cipher text, or plain JSON when it
    // begins with "{". Throws CryptoError, GameStateError or a JSON error on a text it cannot read.
    void FromJsonFile(const std::string& file);
};

}  // namespace hexaflip
