#include "platform/desktop/ServiceTexts.h"

#include <ctime>

namespace hexaflip {

std::string ServiceDate(int64_t secondsSinceEpoch) {
    const std::time_t moment = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%d %b %Y", &local);
    return std::string(text, length);
}

std::string AchievementStatus(const AchievementInfo& info, const AchievementState* state,
                              int stepsToUnlock) {
    if (state && state->Unlocked)
        return "Unlocked " + ServiceDate(state->UnlockedAt);
    if (info.Incremental) {
        const int steps = state ? state->Steps : 0;
        return std::to_string(steps) + " of " + std::to_string(stepsToUnlock) + " levels";
    }
    return "Locked";
}

std::string UnlockedSummary(const GameServiceRecord& record) {
    int unlocked = 0;
    for (const AchievementInfo& info : AchievementCatalogue()) {
        auto it = record.Achievements.find(info.Id);
        if (it != record.Achievements.end() && it->second.Unlocked)
            ++unlocked;
    }
    return std::to_string(unlocked) + " of " + std::to_string(AchievementCatalogue().size()) +
           " unlocked";
}

}  // namespace hexaflip
