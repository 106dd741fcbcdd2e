// What a finished game earns and costs, settled in the record in one place.

#include <string_view>

#include "board/GameRules.h"
#include "platform/GameServiceReports.h"
#include "progress/GameState.h"
#include "progress/OleDate.h"

namespace hexaflip {

bool GameState::TakeHeart(double now, int32_t minutesToGetNewHeart) {
    if (Hearts < 1)
        return false;
    --Hearts;
    // A due time still ahead is kept, so a heart on its way is not delayed.
    if (TimeToRefill <= now)
        TimeToRefill = OleDate::AddMinutes(now, minutesToGetNewHeart);
    return true;
}

RecordedResult GameState::RecordResult(const GameResult& result, const GameSetup& setup,
                                       const ResultContext& context) {
    RecordedResult recorded;
    GameStarted = false;
    if (result.LevelScore) {
        SaveStars(setup.Level, result.Stars);
        SaveScore(setup.Level, *result.LevelScore);
    }
    for (std::string_view achievement : result.Achievements)
        GameServiceReports::Current().UnlockAchievement(achievement);
    if (result.Winner == WinType::Player1 && int64_t{CurrentLevel} + 1 <= context.LevelCount) {
        const int32_t before = UnlockedLevels;
        UnlockLevel(CurrentLevel + 1);
        recorded.NextLevelUnlocked = UnlockedLevels > before;
    }
    if (result.Winner == WinType::Player2 && CurrentLevel >= 2 && !setup.TwoPlayers)
        recorded.HeartTaken = TakeHeart(context.Now, context.MinutesToGetNewHeart);
    return recorded;
}

}  // namespace hexaflip
