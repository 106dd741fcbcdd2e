/*
 * Plays the part of an online game service with a sign-in delay, a record in memory and a file
 * behind it. Authenticate queues callbacks that Update answers together once the delay has run
 * out. Reports are refused while signed out; accepted changes go to the record, and Store then
 * writes all of it to the file. The record is loaded on first use, so the paths that touch it go
 * through Record() first.
 */
#include "services/desktop/LocalGameService.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/Time.h"
#include "platform/PlatformServices.h"
#include "platform/PlayServiceId.h"
#include "progress/AtomicFile.h"
#include "progress/KeptFile.h"
#include "services/desktop/panels/AchievementBanner.h"
#include "services/desktop/panels/AchievementsScreen.h"
#include "services/desktop/panels/LeaderboardScreen.h"
#include "session/GameManager.h"

namespace hexaflip {
namespace {

void Answer(const GameServiceClient::Callback& callback, bool success) {
    if (callback)
        callback(success);
}

}  // namespace

void LocalGameService::Awake() {
    if (!Now) {
        Now = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    PlatformServices::SetGameService(this);
}

void LocalGameService::OnDestroy() {
    if (&PlatformServices::GameService() == this)
        PlatformServices::SetGameService(nullptr);
}

void LocalGameService::Update() {
    if (waitingSignIns.empty())
        return;
    signInRemaining -= engine::Time::unscaledDeltaTime;
    if (signInRemaining > 0)
        return;
    signedIn = Available;
    // Moved out before the loop because a callback may call Authenticate, which appends to the
    // member. Such a call finds the list empty and starts a countdown of its own, answered in a
    // later Update.
    auto waiting = std::move(waitingSignIns);
    waitingSignIns.clear();
    for (const Callback& callback : waiting)
        Answer(callback, signedIn);
}

void LocalGameService::Activate() {
    Record();
}

void LocalGameService::Authenticate(Callback callback) {
    // Only the first waiting request sets the delay: one made 1.0 second later joins it and is
    // answered after the remaining 0.5. When already signed in the delay is 0, yet the answer
    // still comes from the next Update, not from inside this call.
    if (waitingSignIns.empty())
        signInRemaining = signedIn ? 0 : SIGN_IN_SECONDS;
    waitingSignIns.push_back(std::move(callback));
}

int LocalGameService::StepsToUnlock(const AchievementInfo& info) const {
    if (!info.Incremental)
        return 1;
    if (CampaignLevels > 0)
        return CampaignLevels;
    const GameManager* manager = GameManager::instance;
    return manager && !manager->Levels.empty() ? static_cast<int>(manager->Levels.size()) : 1;
}

const GameServiceRecord& LocalGameService::Record() const {
    if (!record)
        Load();
    return *record;
}

AchievementState& LocalGameService::State(const AchievementInfo& info) {
    // Called for its loading: the index below needs a record to exist, and adds a blank entry for
    // an achievement not seen before.
    Record();
    return record->Achievements[std::string(info.Id)];
}

void LocalGameService::ReportProgress(std::string_view achievementId, double progress,
                                      Callback callback) {
    const AchievementInfo* info = FindAchievement(achievementId);
    if (!signedIn || !info) {
        Answer(callback, false);
        return;
    }
    // Progress below 100 is accepted and answered with success, but nothing is kept of it.
    if (progress >= 100.0) {
        AchievementState& state = State(*info);
        if (!state.Unlocked) {
            // An incremental achievement unlocked outright takes its full step count, so steps and
            // unlock agree.
            state.Steps = info->Incremental ? StepsToUnlock(*info) : state.Steps;
            Unlock(*info, state);
            Store();
        }
    }
    Answer(callback, true);
}

std::optional<int> LocalGameService::CurrentSteps(std::string_view achievementId) const {
    const AchievementInfo* info = FindAchievement(achievementId);
    if (!signedIn || !info || !info->Incremental)
        return std::nullopt;
    auto it = Record().Achievements.find(achievementId);
    return it == Record().Achievements.end() ? 0 : it->second.Steps;
}

void LocalGameService::IncrementAchievement(std::string_view achievementId, int steps,
                                            Callback callback) {
    const AchievementInfo* info = FindAchievement(achievementId);
    if (!signedIn || !info || !info->Incremental || steps < 1) {
        Answer(callback, false);
        return;
    }
    AchievementState& state = State(*info);
    const int64_t total = StepsToUnlock(*info);
    // Capped at the goal: with 40 steps needed and 38 held, adding 5 gives 40 and unlocks. The sum
    // is made in 64 bits, so it cannot overflow before the cap.
    state.Steps = static_cast<int>(std::min<int64_t>(total, int64_t{state.Steps} + steps));
    if (state.Steps >= total && !state.Unlocked)
        Unlock(*info, state);
    Store();
    Answer(callback, true);
}

void LocalGameService::ReportScore(int64_t score, std::string_view leaderboardId,
                                   Callback callback) {
    if (!signedIn || leaderboardId != PlayServiceId::leaderboard_high_score) {
        Answer(callback, false);
        return;
    }
    Record();
    record->AddScore(leaderboardId, {score, Now()});
    Store();
    Answer(callback, true);
}

void LocalGameService::ShowAchievementsUI() {
    if (signedIn && Canvas)
        OpenAchievementsScreen(*this, *Canvas);
}

void LocalGameService::ShowLeaderboardUI(std::string_view leaderboardId) {
    if (signedIn && Canvas && leaderboardId == PlayServiceId::leaderboard_high_score)
        OpenLeaderboardScreen(*this, *Canvas, leaderboardId);
}

// Changes the record in memory only; the caller must call Store afterwards.
void LocalGameService::Unlock(const AchievementInfo& info, AchievementState& state) {
    state.Unlocked = true;
    state.UnlockedAt = Now();
    if (Canvas)
        AchievementBanner::Announce(*Canvas, info);
}

void LocalGameService::Load() const {
    // A blank record comes first, so that Record() has a value to return after each early exit
    // below.
    record.emplace();
    if (FilePath.empty())
        return;
    std::error_code error;
    if (!std::filesystem::exists(FilePath, error))
        return;
    // Only this run writes the file: what killed writers left behind can go.
    RemoveLeftoverTemporaries(FilePath);
    std::string text;
    try {
        // An oversized or unreadable file is turned into the same error as a bad record, so both
        // are kept aside.
        if (!ReadBoundedText(FilePath, MAX_FILE_BYTES, text))
            throw GameServiceRecordError("cannot read");
        *record = GameServiceRecord::FromJson(text);
    } catch (const GameServiceRecordError&) {
        // Kept aside, so that the next write cannot destroy what may still be saved by hand.
        KeepAside(FilePath, UNREADABLE_SUFFIX);
        record.emplace();
    }
}

void LocalGameService::Store() {
    if (FilePath.empty())
        return;
    try {
        std::filesystem::create_directories(std::filesystem::path(FilePath).parent_path());
        WriteFileAtomically(FilePath, record->ToJson());
    } catch (const std::exception&) {
        // The record stays in memory; the next change writes it again.
    }
}

}  // namespace hexaflip
