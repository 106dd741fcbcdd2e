#pragma once

// GameManager keeps the whole run; GamePlayManager, its pair, runs one load of the game scene.
// It lives from the start-up scene to the end of the run: it owns the saved record and the level
// texts, loads both at start-up, opens the game scene, and writes the save file when the
// application is paused or quits.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "progress/GameState.h"
#include "progress/SaveFile.h"
#include "text/Translation.h"

namespace engine::ui {
class Label;
}

namespace hexaflip {

// Told how each save of the record went, so that the player hears of a failure.
class SaveListener {
  public:
    virtual ~SaveListener() = default;
    virtual void SaveFailed(const std::string& reason) = 0;
    virtual void SaveSucceeded() = 0;
};

class GameManager : public engine::Singleton<GameManager> {
  public:
    static constexpr const char* LEVEL_RESOURCE = "Boards/Levels";
    static constexpr float MAIN_SCENE_DELAY_SECONDS = 2;
    static constexpr const char* SCREENSHOT_FILE = "Capture.png";
    static constexpr const char* DAMAGED_DATA_MESSAGE =
        text::Mark("The game data is damaged. Please reinstall the game.");

    // Empty until the start-up sequence has loaded the save file.
    std::optional<hexaflip::GameState> GameState;
    int32_t MinutesToGetNewHeart = 30;
    // True when the start-up found no save file: the game has never been played here. The
    // screens clear it once they have welcomed the player.
    bool FirstLaunch = false;
    // The plain level texts; level n at index n - 1.
    std::vector<std::string> Levels;
    // Set by the start-up scene's layout: shown with DAMAGED_DATA_MESSAGE when the level
    // resource cannot be read, since the game scene then cannot open.
    engine::ui::Label* DamagedDataLabel = nullptr;
    // Set by the start-up scene's layout (kit::AddSaveNotice): told of every save.
    SaveListener* SaveNoticeListener = nullptr;
    // Set by the start-up scene's layout: called once the levels failed, with the line that
    // names what was wrong (the file looked for), to show it and a way out.
    std::function<void(const std::string& detail)> ShowDamagedDataDetail;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Something failed and was abandoned: the record is saved now, whatever follows.
    void OnFailure() override;

    // The record of the live manager, or null before the start-up scene has loaded one.
    static hexaflip::GameState* SavedRecord();

    // Settles a finished game in the saved record (GameState::RecordResult), once, and shows a
    // heart it took. Without a record nothing is kept.
    static void RecordResult(const GameResult& result, const GameSetup& setup);
    // The levels the game can play: the level texts, or LEVEL_COUNT before they are loaded.
    int LevelCount() const;

    void HeartsAdd(int amount);
    void HeartsRemove();
    void HeartsRefill();

    // True once the level resource failed to load; the game scene then never opens.
    bool levelDataDamaged() const { return levelDataDamaged_; }
    // What was wrong with the level data, naming the file: empty while it is sound.
    const std::string& damagedDataDetail() const { return damagedDataDetail_; }
    // Where releasing S saves the screen next: Capture.png, then Capture-2.png, Capture-3.png
    // and so on, the first name not taken, so no picture is ever overwritten.
    std::string ScreenshotPath();
    // Why the last save failed; empty when it succeeded (or none was tried).
    const std::string& lastSaveError() const { return lastSaveError_; }

  private:
    void LoadMainScene();
    int nextCapture = 1;
    void Load();
    void Save();
    void ReportSaveFailure(const std::string& message, const std::string& reason);
    void LoadAllLevels();
    void ReadLevelsAndScheduleMainScene();
    void ReadEveryLevel() const;
    void ShowDamagedData(const std::string& detail);

    std::optional<SaveFile> saveFile;
    double startedAt_ = 0;          // game time when the start-up sequence began
    int64_t levelsDueInFrame_ = 0;  // the frame that reads the levels; 0 once they are read
    bool levelDataDamaged_ = false;
    std::string damagedDataDetail_;
    std::string lastSaveError_;
};

}  // namespace hexaflip
