#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace hexaflip {

struct GameResult;
struct GameSetup;

// A save record whose JSON has a value of the wrong kind or out of range.
struct GameStateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a finished game is settled: the levels the game has (an unlock never reaches past
// them), the moment it ended (an OLE date) and the time a heart takes to come back.
struct ResultContext {
    int LevelCount = 500;
    double Now = 0;
    int32_t MinutesToGetNewHeart = 30;
};

// What settling a finished game changed, for the screens to show.
struct RecordedResult {
    bool HeartTaken = false;
    bool NextLevelUnlocked = false;
};

// The player's saved progress and settings. Fields are public and read and changed directly by
// the game's components; their order is the order of the keys in the save file.
class GameState {
  public:
    static constexpr int LEVEL_COUNT = 500;
    static constexpr float CURRENT_VERSION = 1.1f;
    // The most hearts a loaded record keeps as MaxHearts: far above any stock the game gives.
    static constexpr int32_t MAX_SANE_HEARTS = 99;
    static constexpr int32_t MAX_STARS = 3;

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
    // Best stars of level n at index n - 1: 0 (never won) to MAX_STARS. A key that older
    // records lack, so they load with none, and that older builds pass over.
    std::array<int32_t, LEVEL_COUNT> LevelStars{};
    // The settings panel: volumes from 0 to 1 under the two switches, the computer's pace, the
    // window and the animations.
    float MusicVolume = 1;
    float SoundVolume = 1;
    bool FastComputer = false;
    bool FullScreen = false;
    bool ReducedMotion = false;
    // The language the player chose, a code of text::Languages(); empty: the system's.
    std::string Language;
    float Version = CURRENT_VERSION;

    // Keeps a new best score and reports the total and its highest tier. Throws
    // std::out_of_range for a level outside 1 to 500.
    void SaveScore(int level, int score);
    int GetScore(int level) const;
    // Keeps the better of the stored and the new stars of a level; nothing else hears of them.
    // Throws std::out_of_range for a level outside 1 to 500.
    void SaveStars(int level, int stars);
    int GetStars(int level) const;
    int TotalStars() const;
    // The total of all best scores, in 64 bits: 500 stored scores can exceed 32 bits.
    int64_t GetHighScore() const;
    void UnlockLevel(int level);
    // Takes one heart, if there is one; the refill time starts from `now` unless a heart is
    // already on its way. False when there was none to take.
    bool TakeHeart(double now, int32_t minutesToGetNewHeart);

    // Settles a finished game, once, with everything it earns or costs: the game is no longer
    // in progress; the level's best score and stars (for `setup.Level`) and the result's
    // achievements of a one-player game; after a win of player one the level after
    // CurrentLevel unlocks (in a two-player game too), within `context.LevelCount`; a
    // one-player loss from level 2 on takes a heart.
    RecordedResult RecordResult(const GameResult& result, const GameSetup& setup,
                                const ResultContext& context);
    void SetNextLevel();
    bool IsNextLevelUnlocked() const;
    int PercentUnlocked() const { return UnlockedLevels; }

    // Brings a loaded record's counts within their meaning: MaxHearts 1 ... MAX_SANE_HEARTS,
    // Hearts 0 ... MaxHearts, UnlockedLevels 1 ... levelCount (itself taken within
    // 1 ... LEVEL_COUNT), CurrentLevel 1 ... UnlockedLevels. What a normal game stores is
    // unchanged.
    void ClampLoaded(int levelCount);

    // Compact JSON, or its cipher text when `encrypt` is true.
    std::string ToJsonString(bool encrypt) const;
    // Fills this record from the content of a save file: cipher text, or plain JSON when it
    // begins with "{". Throws CryptoError, GameStateError or a JSON error on a text it cannot read.
    void FromJsonFile(const std::string& file);
};

}  // namespace hexaflip
