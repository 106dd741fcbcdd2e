/*
 * Checks calendar dates and moments held as doubles, where whole days are counted from a zero day
 * and the time of day is the fraction. What a moment converts to depends on the process's time
 * zone, so those checks set TZ for a scope, and the clock override is scoped the same way. Both
 * reach beyond the test that sets them and must be undone before later checks run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "progress/OleDate.h"

namespace hexaflip {
namespace {

TEST(OleDateTest, CalendarDates) {
    EXPECT_EQ(OleDate::FromLocal(1899, 12, 30), 0.0);
    // One day after the zero day plus 6 of 24 hours gives 1 + 0.25.
    EXPECT_EQ(OleDate::FromLocal(1899, 12, 31, 6), 1.25);
    EXPECT_EQ(OleDate::FromLocal(1900, 3, 1), 61.0);  // 1900 is no leap year
    EXPECT_EQ(OleDate::FromLocal(1970, 1, 1), 25569.0);
    EXPECT_EQ(OleDate::FromLocal(2000, 1, 1, 12), 36526.5);
    EXPECT_EQ(OleDate::FromLocal(2024, 2, 29, 18), 45351.75);
    EXPECT_DOUBLE_EQ(OleDate::FromLocal(2026, 12, 23, 6, 30, 15.5),
                     46379.0 + (6 * 3600 + 30 * 60 + 15.5) / 86400.0);
}

// Sets the process's time zone for one scope.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // An unset TZ leaves previous_ empty.
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set is removed again, because an empty TZ is not the same as
        // none. tzset then makes the C library read the restored value.
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> previous_;
};

TEST(OleDateTest, MomentsAreTakenOnTheLocalClock) {
    using namespace std::chrono;
    const system_clock::time_point epoch{};
    {
        ScopedTimeZone utc("UTC0");
        EXPECT_EQ(OleDate::FromTimePoint(epoch), 25569.0);
        EXPECT_DOUBLE_EQ(OleDate::FromTimePoint(epoch + milliseconds(1500)),
                         25569.0 + 1.5 / 86400.0);
    }
    {
        // POSIX zone strings count hours west of UTC as positive, so "-2" is a clock two hours
        // ahead.
        ScopedTimeZone twoHoursEast("XYZ-2");
        EXPECT_DOUBLE_EQ(OleDate::FromTimePoint(epoch), 25569.0 + 2.0 / 24.0);
    }
}

TEST(OleDateTest, NowFollowsTheDeviceClockUnlessATestSetsIt) {
    const double before = OleDate::FromTimePoint(std::chrono::system_clock::now());
    const double now = OleDate::Now();
    const double after = OleDate::FromTimePoint(std::chrono::system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    {
        ScopedOleClock clock(45000.5);
        EXPECT_EQ(OleDate::Now(), 45000.5);
        clock.AdvanceSeconds(3600);
        EXPECT_DOUBLE_EQ(OleDate::Now(), 45000.5 + 1.0 / 24);
    }
    // 46000 lies above the 45000.5 set in the scope, so an override that outlived it would fail
    // here.
    EXPECT_GT(OleDate::Now(), 46000.0);  // back on the device clock
}

TEST(OleDateTest, Arithmetic) {
    const double start = OleDate::FromLocal(2026, 12, 31, 23, 45);
    EXPECT_DOUBLE_EQ(OleDate::AddMinutes(start, 30), OleDate::FromLocal(2027, 1, 1, 0, 15));
    EXPECT_DOUBLE_EQ(OleDate::AddSeconds(start, -90), OleDate::FromLocal(2026, 12, 31, 23, 43, 30));
    // Doubles of this size are about 6e-7 seconds apart, so a difference of two can't be exact to
    // the last digit.
    EXPECT_NEAR(OleDate::SecondsBetween(start, OleDate::AddMinutes(start, 70)), 4200.0, 1e-4);
    EXPECT_NEAR(OleDate::SecondsBetween(OleDate::AddMinutes(start, 70), start), -4200.0, 1e-4);
}

}  // namespace
}  // namespace hexaflip
