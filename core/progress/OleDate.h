#pragma once

#include <chrono>
#include <functional>

namespace hexaflip {

// Times of the saved record: OLE Automation dates, days since 1899-12-30 00:00 as a double,
// the fraction giving the time of day, on the device's local clock. Only dates after
// 1899-12-30 occur, so the odd encoding of earlier (negative) dates is not needed.
class OleDate {
  public:
    static constexpr double SECONDS_PER_DAY = 86400.0;

    // The local time now, or the time of the clock that a test has set.
    static double Now();
    // The local time of a moment, in this device's time zone.
    static double FromTimePoint(std::chrono::system_clock::time_point moment);
    // A local calendar date and time of day.
    static double FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                            double second = 0);

    static double AddSeconds(double date, double seconds) {
        return date + seconds / SECONDS_PER_DAY;
    }
    static double AddMinutes(double date, double minutes) {
        return AddSeconds(date, minutes * 60.0);
    }
    // later - earlier, in seconds.
    static double SecondsBetween(double earlier, double later) {
        return (later - earlier) * SECONDS_PER_DAY;
    }

    // Replaces the clock of Now(); an empty function returns to the device's clock.
    static void SetClock(std::function<double()> clock);
};

// Pins Now() to a settable time for one scope.
class ScopedOleClock {
  public:
    explicit ScopedOleClock(double now);
    ~ScopedOleClock();
    ScopedOleClock(const ScopedOleClock&) = delete;
    ScopedOleClock& operator=(const ScopedOleClock&) = delete;

    void Set(double now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ = OleDate::AddSeconds(now_, seconds); }
    double now() const { return now_; }

  private:
    double now_;
};

}  // namespace hexaflip
