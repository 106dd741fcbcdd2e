/*
 * Turns calendar fields and system-clock moments into day counts held in a double, and supplies
 * the current time. Both conversions end in FromLocal; Now asks the replaceable clock first and
 * falls back to the device's.
 */
#include "progress/OleDate.h"

#include <ctime>

namespace hexaflip {
namespace {

// 1899-12-30 is 25569 days before the Unix epoch.
constexpr double kEpochOffsetDays = 25569.0;

// A function-local static is built on first use, so the clock can be set or read even while other
// static objects are being initialised.
std::function<double()>& Clock() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

double OleDate::FromLocal(int year, int month, int day, int hour, int minute, double second) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    const double days = static_cast<double>(date.time_since_epoch().count()) + kEpochOffsetDays;
    // For 1970-01-01 12:00 the day count is 0 + 25569 and the time adds 43200 / 86400, giving
    // 25569.5.
    return days + (hour * 3600.0 + minute * 60.0 + second) / SECONDS_PER_DAY;
}

double OleDate::FromTimePoint(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // floor rounds towards the past, so the fraction added back below stays within 0 and 1 even
    // for moments before 1970.
    const auto wholeSeconds = floor<seconds>(moment);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    const double fraction = duration<double>(moment - wholeSeconds).count();
    return FromLocal(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec + fraction);
}

double OleDate::Now() {
    if (Clock()) {
        return Clock()();
    }
    return FromTimePoint(std::chrono::system_clock::now());
}

void OleDate::SetClock(std::function<double()> clock) {
    Clock() = std::move(clock);
}

ScopedOleClock::ScopedOleClock(double now) : now_(now) {
    // The lambda reads now_ through this, so Set and AdvanceSeconds show in the next Now(). It
    // also ties the clock to this object's address, which is why copying is deleted.
    OleDate::SetClock([this] { return now_; });
}

ScopedOleClock::~ScopedOleClock() {
    OleDate::SetClock({});
}

}  // namespace hexaflip
