/*
 * Builds the translated lines that describe achievements: a date, the state of one achievement and
 * the count of unlocked ones. The functions only read the catalogue and the record, and
 * AchievementStatus uses ServiceDate for its unlock date.
 */
#include "platform/desktop/ServiceTexts.h"

#include <array>
#include <ctime>

#include "text/Translation.h"

namespace hexaflip {
namespace {

// Indexed by tm_mon, which counts from 0, so the order must stay January to December. The entries
// are translated when used.
constexpr std::array<const char*, 12> MONTHS = {
    // TRANSLATORS: the months, short, as in a date "23 Dec 2026".
    text::Mark("Jan"), text::Mark("Feb"), text::Mark("Mar"), text::Mark("Apr"),
    text::Mark("May"), text::Mark("Jun"), text::Mark("Jul"), text::Mark("Aug"),
    text::Mark("Sep"), text::Mark("Oct"), text::Mark("Nov"), text::Mark("Dec"),
};

}  // namespace

// Uses the machine's local time zone, so one moment can give different days on different machines.
// For 23 Dec 2026, tm_mday is 23, tm_mon 11 and tm_year 126, as years count from 1900. A moment
// that cannot be converted gives an empty text.
std::string ServiceDate(int64_t secondsSinceEpoch) {
    const std::time_t moment = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (!localtime_r(&moment, &local) || local.tm_mon < 0 || local.tm_mon >= 12)
        return {};
    char day[8];
    std::snprintf(day, sizeof day, "%02d", local.tm_mday);
    // TRANSLATORS: a date: {1} the day (two digits), {2} the month, {3} the year.
    return text::Fill(text::Tr("{1} {2} {3}"),
                      {day, text::Tr(MONTHS[static_cast<size_t>(local.tm_mon)]),
                       std::to_string(local.tm_year + 1900)});
}

std::string AchievementStatus(const AchievementInfo& info, const AchievementState* state,
                              int stepsToUnlock) {
    // Tested first, so an unlocked incremental achievement shows its date instead of its steps.
    if (state && state->Unlocked)
        return text::Fill(text::Tr("Unlocked {1}"), {ServiceDate(state->UnlockedAt)});
    if (info.Incremental) {
        // A null state means nothing is recorded yet and counts as 0 steps. The plural form
        // follows the total, not the steps reached: 1 of 10 still reads "levels".
        const int steps = state ? state->Steps : 0;
        // TRANSLATORS: the steps of an achievement, "3 of 10 levels".
        return text::Fill(text::TrN("{1} of {2} level", "{1} of {2} levels",
                                    static_cast<unsigned long>(stepsToUnlock)),
                          {std::to_string(steps), std::to_string(stepsToUnlock)});
    }
    // TRANSLATORS: an achievement's state, not yet unlocked.
    return text::TrContext("achievement", "Locked");
}

std::string UnlockedSummary(const GameServiceRecord& record) {
    int unlocked = 0;
    // Walks the catalogue rather than the record, so recorded ids the catalogue lacks are not
    // counted and the count cannot exceed the total.
    for (const AchievementInfo& info : AchievementCatalogue()) {
        auto it = record.Achievements.find(info.Id);
        if (it != record.Achievements.end() && it->second.Unlocked)
            ++unlocked;
    }
    const size_t all = AchievementCatalogue().size();
    return text::Fill(text::TrN("{1} of {2} unlocked", "{1} of {2} unlocked", all),
                      {std::to_string(unlocked), std::to_string(all)});
}

}  // namespace hexaflip
