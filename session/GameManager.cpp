#include "session/GameManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "levels/LevelText.h"
#include "progress/AtomicFile.h"
#include "progress/LevelResource.h"
#include "progress/OleDate.h"
#include "session/HeartSystem.h"
#include "session/LanguageChoice.h"
#include "session/SceneNames.h"
#include "text/Translation.h"

namespace hexaflip {

GameState* GameManager::SavedRecord() {
    GameManager* manager = instance;
    if (manager == nullptr || manager->IsDestroyed() || !manager->GameState)
        return nullptr;
    return &*manager->GameState;
}

void GameManager::Awake() {
    if (!ClaimInstance())
        return;
    engine::DontDestroyOnLoad(gameObject);
}

void GameManager::Start() {
    // Without a data folder the run keeps its record in memory: "/userData" would be the root's.
    const std::string dataFolder = engine::Application::persistentDataPath();
    if (!dataFolder.empty()) {
        saveFile.emplace(dataFolder);
    }
    instance->Load();
    // The levels are read in the next frame, once the start-up scene's first picture is out:
    // nothing in it needs them.
    startedAt_ = engine::Time::time;
    levelsDueInFrame_ = engine::Time::frameCount + 1;
}

void GameManager::ReadLevelsAndScheduleMainScene() {
    try {
        LoadAllLevels();
    } catch (const std::exception& error) {
        // Without levels no board can be built, so the game scene stays closed.
        ShowDamagedData(error.what());
        return;
    }
    // A save from a larger campaign, or edited by hand, names levels this one does not hold.
    GameState->ClampLoaded(static_cast<int>(Levels.size()));
    // Still two seconds after the scene started, not after this frame.
    const auto waited = static_cast<float>(engine::Time::time - startedAt_);
    Invoke([this] { LoadMainScene(); }, std::max(0.0f, MAIN_SCENE_DELAY_SECONDS - waited));
}

void GameManager::Update() {
    if (levelsDueInFrame_ != 0 && engine::Time::frameCount >= levelsDueInFrame_) {
        levelsDueInFrame_ = 0;
        ReadLevelsAndScheduleMainScene();
    }
    if (engine::Input::GetKeyUp('s') && !engine::Application::persistentDataPath().empty())
        engine::ScreenCapture::CaptureScreenshot(ScreenshotPath());
}

void GameManager::OnApplicationPause(bool paused) {
    if (GameState && paused)
        instance->Save();
}

void GameManager::OnApplicationQuit() {
    instance->Save();
}

void GameManager::OnFailure() {
    if (instance == this)
        Save();
}

std::string GameManager::ScreenshotPath() {
    // A fixed folder such as c:\temp means nothing on every system; the data folder is ours.
    const std::string folder = engine::Application::persistentDataPath() + "/";
    const std::string name = SCREENSHOT_FILE;
    const std::string stem = name.substr(0, name.rfind('.'));
    const std::string extension = name.substr(stem.size());
    // The count goes on past the pictures of this run, whose files may not be written yet.
    for (;; ++nextCapture) {
        const std::string path =
            folder +
            (nextCapture == 1 ? name : stem + "-" + std::to_string(nextCapture) + extension);
        std::error_code error;
        if (!std::filesystem::exists(path, error) && !error) {
            ++nextCapture;
            return path;
        }
    }
}

void GameManager::LoadMainScene() {
    engine::SceneManager::LoadScene(GAME_SCENE);
}

void GameManager::Load() {
    if (!saveFile) {
        GameState = hexaflip::GameState();
        return;
    }
    SaveFile::LoadResult loaded =
        SaveFile::LoadFile(saveFile->FilePath(), SaveFile::LoadMode::Game);
    FirstLaunch = loaded.outcome == SaveFile::LoadOutcome::NoFile;
    GameState = std::move(loaded.state);
}

void GameManager::Save() {
    if (!GameState || !saveFile)
        return;
    try {
        saveFile->Save(*GameState);
    } catch (const FileWriteError& error) {
        ReportSaveFailure(error.what(), SaveFile::FailureText(error));
        return;
    } catch (const std::exception& error) {
        ReportSaveFailure(error.what(), SaveFile::FailureText(FileWriteError(error.what(), "")));
        return;
    }
    lastSaveError_.clear();
    if (SaveNoticeListener != nullptr)
        SaveNoticeListener->SaveSucceeded();
}

void GameManager::ReportSaveFailure(const std::string& message, const std::string& reason) {
    // The previous save stays whole; the next pause or quit tries again. The player is told, and
    // a player at a terminal also sees it after the window has closed.
    lastSaveError_ = message;
    std::cerr << "hexaflip: " << text::Fill(text::Tr("progress could not be saved: {1}"), {message})
              << "\n";
    if (SaveNoticeListener != nullptr)
        SaveNoticeListener->SaveFailed(reason);
}

void GameManager::LoadAllLevels() {
    const std::string folder = engine::Application::assetsPath();
    if (folder.empty())
        throw std::runtime_error(text::Tr("No assets folder was found beside the program."));
    const std::string file = folder + "/" + LEVEL_RESOURCE + ".txt";
    const std::optional<std::string> resource = engine::Resources::LoadText(LEVEL_RESOURCE);
    if (!resource)
        throw std::runtime_error(text::Fill(text::Tr("Missing file: {1}"), {file}));
    try {
        Levels = ReadLevelResource(*resource);
        ReadEveryLevel();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            text::Fill(text::Tr("Cannot read {1}: {2}"), {file, error.what()}));
    }
}

void GameManager::ReadEveryLevel() const {
    // A level that cannot be read is damage too: found now, not when the player reaches it. A
    // text without its own size is read at the size of the level before it.
    int sizeX = 9;
    int sizeY = 17;
    for (const std::string& level : Levels) {
        const CellGrid grid = ReadLevelText(level, sizeX, sizeY).grid;
        sizeX = grid.SizeX();
        sizeY = grid.SizeY();
    }
}

void GameManager::ShowDamagedData(const std::string& detail) {
    levelDataDamaged_ = true;
    damagedDataDetail_ = detail;
    // A player who started the game from a terminal reads the same as the window shows.
    LanguageChoice::Apply(SavedRecord());
    std::cerr << "hexaflip: " << text::Tr(DAMAGED_DATA_MESSAGE) << " " << detail << "\n";
    if (DamagedDataLabel != nullptr) {
        DamagedDataLabel->text = text::Tr(DAMAGED_DATA_MESSAGE);
        DamagedDataLabel->gameObject->SetActive(true);
    }
    if (ShowDamagedDataDetail)
        ShowDamagedDataDetail(detail);
}

void GameManager::HeartsAdd(int amount) {
    if (!GameState)
        return;
    // In 64 bits: a count near the 32-bit limit must not wrap to "no hearts left".
    const int64_t hearts = int64_t{GameState->Hearts} + amount;
    GameState->Hearts = static_cast<int32_t>(std::min<int64_t>(hearts, GameState->MaxHearts));
    HeartSystem::UpdateDisplay();
}

void GameManager::HeartsRemove() {
    if (!GameState)
        return;
    GameState->TakeHeart(OleDate::Now(), MinutesToGetNewHeart);
    HeartSystem::UpdateDisplay();
}

int GameManager::LevelCount() const {
    return Levels.empty() ? hexaflip::GameState::LEVEL_COUNT : static_cast<int>(Levels.size());
}

void GameManager::RecordResult(const GameResult& result, const GameSetup& setup) {
    hexaflip::GameState* state = SavedRecord();
    if (!state)
        return;
    const RecordedResult recorded = state->RecordResult(
        result, setup, {instance->LevelCount(), OleDate::Now(), instance->MinutesToGetNewHeart});
    if (recorded.HeartTaken)
        HeartSystem::UpdateDisplay();
}

void GameManager::HeartsRefill() {
    if (!GameState)
        return;
    GameState->Hearts = GameState->MaxHearts;
    HeartSystem::UpdateDisplay();
}

}  // namespace hexaflip
