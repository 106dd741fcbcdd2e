// Hearts: the three changes of the count, the display, the refill timer and the check at the
// start of the game scene.

#include <cmath>
#include <limits>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "session/HeartSystem.h"
#include "tests/game/GameManagerTestFixture.h"

namespace gametest {
namespace {

using hexaflip::HeartSystem;
using hexaflip::OleDate;

// A started application (record loaded, start-up scene still open) with a hearts display.
class HeartSystemTest : public GameManagerTest {
  public:
    hexaflip::GameState* state = nullptr;
    HeartSystem* hearts = nullptr;

    void SetUp() override {
        StartApplication();
        RunFrames(1);
        state = &*Manager().GameState;
        hearts = MakeHeartSystem("Hearts");
    }

    // The labels first, so that a display refused by the single-instance rule takes them along.
    static HeartSystem* MakeHeartSystem(const char* name) {
        auto* object = engine::GameObject::Create(name);
        auto* count = engine::GameObject::Create("Count", object->transform)
                          ->AddComponent<engine::ui::Label>();
        auto* countdown = engine::GameObject::Create("Countdown", object->transform)
                              ->AddComponent<engine::ui::Label>();
        auto* fill = engine::GameObject::Create("Fill", object->transform)
                         ->AddComponent<engine::ui::Image>();
        auto* system = object->AddComponent<HeartSystem>();
        system->NoOfHearts = count;
        system->TimeToRefill = countdown;
        system->HeartFill = fill;
        return system;
    }

    double MinutesFromNow(double minutes) const {
        return OleDate::AddMinutes(clock.now(), minutes);
    }
    // Where the due time lies, in minutes from now.
    double DueInMinutes() const {
        return OleDate::SecondsBetween(clock.now(), state->TimeToRefill) / 60.0;
    }
    const std::string& Countdown() const { return hearts->TimeToRefill->text; }
    const std::string& Count() const { return hearts->NoOfHearts->text; }
};

constexpr double MINUTE_TOLERANCE = 1e-4;  // a few milliseconds, for OLE date rounding

TEST_F(HeartSystemTest, FreshRecordShowsFullHeartsWithoutACountdown) {
    hearts->UpdateHeartAmount();
    EXPECT_EQ(Count(), "3");
    EXPECT_FLOAT_EQ(hearts->HeartFill->fillAmount, 1.0f);
    RunFrames(3);
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(state->Hearts, 3);
}

TEST_F(HeartSystemTest, FillIsTheShareOfHeartsInSinglePrecision) {
    for (int count : {0, 1, 2}) {
        state->Hearts = count;
        hearts->UpdateHeartAmount();
        EXPECT_EQ(Count(), std::to_string(count));
        EXPECT_EQ(hearts->HeartFill->fillAmount, (100.0f / 3) * count / 100);
    }
}

// --- The three changes of the count -------------------------------------------------------

TEST_F(HeartSystemTest, HeartsAddCapsAtTheMaximum) {
    state->Hearts = 2;
    Manager().HeartsAdd(2);
    EXPECT_EQ(state->Hearts, 3);
    EXPECT_EQ(Count(), "3");
    state->Hearts = 0;
    Manager().HeartsAdd(1);
    EXPECT_EQ(state->Hearts, 1);
    EXPECT_EQ(Count(), "1");
}

TEST_F(HeartSystemTest, HeartsRemoveKeepsADueTimeStillAhead) {
    // The last heart came 10 minutes ago, so the timer set the next due time 20 minutes ahead.
    state->TimeToRefill = MinutesFromNow(20);
    Manager().HeartsRemove();
    EXPECT_EQ(state->Hearts, 2);
    EXPECT_NEAR(DueInMinutes(), 20, MINUTE_TOLERANCE);
    EXPECT_EQ(Count(), "2");
}

TEST_F(HeartSystemTest, HeartsRemoveStartsAFullPeriodWhenTheDueTimeHasPassed) {
    state->TimeToRefill = MinutesFromNow(-10);
    Manager().HeartsRemove();
    EXPECT_EQ(state->Hearts, 2);
    EXPECT_NEAR(DueInMinutes(), 30, MINUTE_TOLERANCE);
}

TEST_F(HeartSystemTest, HeartsRemoveAtZeroTakesNothingButStillUpdatesTheDisplay) {
    state->Hearts = 0;
    state->TimeToRefill = MinutesFromNow(-10);
    hearts->NoOfHearts->text = "stale";
    Manager().HeartsRemove();
    EXPECT_EQ(state->Hearts, 0);
    EXPECT_NEAR(DueInMinutes(), -10, MINUTE_TOLERANCE);
    EXPECT_EQ(Count(), "0");
}

TEST_F(HeartSystemTest, HeartsRefillFillsAndLeavesTheDueTime) {
    state->Hearts = 1;
    state->TimeToRefill = MinutesFromNow(12);
    Manager().HeartsRefill();
    EXPECT_EQ(state->Hearts, 3);
    EXPECT_NEAR(DueInMinutes(), 12, MINUTE_TOLERANCE);
    EXPECT_EQ(Count(), "3");
}

TEST_F(HeartSystemTest, HeartChangesWithoutADisplayChangeOnlyTheRecord) {
    engine::Destroy(hearts->gameObject);
    RunFrames(1);  // the display is released at the end of the frame
    Manager().HeartsRemove();
    Manager().HeartsAdd(1);
    Manager().HeartsRemove();
    EXPECT_EQ(state->Hearts, 2);
}

// --- The timer ----------------------------------------------------------------------------

TEST(HeartCountdown, RoundsHalvesToEvenAndStaysWithin32Bits) {
    struct Case {
        double remaining, frame;
        int32_t seconds;
    };
    const Case cases[] = {
        {0.5, 0, 0},
        {1.5, 0, 2},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-0.5, 0, 0},
        {1.49, 0, 1},
        {1799.6, 0.02, 1800},
        {3720, 0.02, 3720},
        {1e12, 0, std::numeric_limits<int32_t>::max()},
        {-1e12, 0, std::numeric_limits<int32_t>::min()},
        {std::nan(""), 0.02, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeartSystem::SecondsToShow(c.remaining, c.frame), c.seconds)
            << "remaining " << c.remaining << ", frame " << c.frame;
    }
}

TEST(HeartCountdown, ShowsMinutesOfTheHourAndSecondsInTwoDigits) {
    EXPECT_EQ(HeartSystem::FormatCountdown(29 * 60 + 5), "29:05");
    EXPECT_EQ(HeartSystem::FormatCountdown(59), "00:59");
    EXPECT_EQ(HeartSystem::FormatCountdown(3600 + 125), "02:05");
    EXPECT_EQ(HeartSystem::FormatCountdown(1800), "30:00");
}

struct CountdownCase {
    const char* name;
    double remainingSeconds;
    float frameSeconds;
    const char* shown;
};

class HeartTimerTest : public HeartSystemTest,
                       public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(HeartTimerTest, ShowsTheRoundedTimeToTheNextHeart) {
    state->Hearts = 2;
    state->TimeToRefill = OleDate::AddSeconds(clock.now(), GetParam().remainingSeconds);
    RunFrames(1, GetParam().frameSeconds);
    EXPECT_EQ(Countdown(), GetParam().shown);
    EXPECT_EQ(state->Hearts, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Remaining, HeartTimerTest,
    ::testing::Values(CountdownCase{"JustUnderThirtyMinutes", 29 * 60 + 59.6, 0.02f, "30:00"},
                      CountdownCase{"OverAnHour", 3600 + 120, 0.02f, "02:00"},
                      CountdownCase{"TwentyNineMinutes", 29 * 60 + 5.3, 0.02f, "29:05"},
                      CountdownCase{"LastSecond", 0.535, 0.02f, "00:01"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HeartSystemTest, TimerGrantsTheHeartHalfASecondAndAFrameEarly) {
    state->Hearts = 2;
    state->TimeToRefill = OleDate::AddSeconds(clock.now(), 0.515);
    RunFrames(1, 0.02f);
    EXPECT_EQ(state->Hearts, 3);
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Countdown(), "");
    // The next period starts at the grant, not at the due time.
    EXPECT_NEAR(DueInMinutes(), 30, MINUTE_TOLERANCE);
}

TEST_F(HeartSystemTest, TimerGrantsOneHeartPerFrameAfterALongPause) {
    // Two hours in the background with the game scene open: only the timer catches up.
    state->Hearts = 1;
    state->TimeToRefill = MinutesFromNow(-120);
    RunFrames(1);
    EXPECT_EQ(state->Hearts, 2);
    EXPECT_NEAR(DueInMinutes(), 30, MINUTE_TOLERANCE);
    RunFrames(1);
    EXPECT_EQ(state->Hearts, 2);
    EXPECT_EQ(Countdown(), "30:00");

    clock.AdvanceSeconds(30 * 60);
    RunFrames(1);
    EXPECT_EQ(state->Hearts, 3);
    EXPECT_EQ(Countdown(), "");
}

TEST_F(HeartSystemTest, TimerFollowsTheManagersPeriod) {
    Manager().MinutesToGetNewHeart = 5;
    state->Hearts = 0;
    state->TimeToRefill = MinutesFromNow(-1);
    RunFrames(1);
    EXPECT_EQ(state->Hearts, 1);
    EXPECT_NEAR(DueInMinutes(), 5, MINUTE_TOLERANCE);
}

// --- The check at the start of the game scene ----------------------------------------------

struct CheckCase {
    const char* name;
    int hearts;
    double dueMinutes;  // from now
    bool gameStarted;
    double startedMinutes;  // the left game's last move, from now
    int expectedHearts;
    double expectedDueMinutes;
};

class HeartCheckTest : public HeartSystemTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(HeartCheckTest, CreditsTheHeartsEarnedAndTakesTheHeartOfALeftGame) {
    const CheckCase& c = GetParam();
    state->Hearts = c.hearts;
    state->TimeToRefill = MinutesFromNow(c.dueMinutes);
    state->GameStarted = c.gameStarted;
    state->GameStartedTime = MinutesFromNow(c.startedMinutes);

    hearts->CheckTime();

    EXPECT_EQ(state->Hearts, c.expectedHearts);
    EXPECT_NEAR(DueInMinutes(), c.expectedDueMinutes, MINUTE_TOLERANCE);
    EXPECT_FALSE(state->GameStarted);
    EXPECT_EQ(Count(), std::to_string(c.expectedHearts));
    EXPECT_EQ(Countdown(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeartCheckTest,
    ::testing::Values(
        // 70 minutes past due: one for the due time and two whole periods: full, due kept.
        CheckCase{"FilledWhileAway", 0, -70, false, 0, 3, -70},
        CheckCase{"OneEarnedNextInTwenty", 1, -10, false, 0, 2, 20},
        // One period and 10 minutes: two hearts, the next keeps the rhythm of the missed ones.
        CheckCase{"TwoEarnedRhythmKept", 0, -40, false, 0, 2, 20},
        CheckCase{"DueExactlyNow", 2, 0, false, 0, 3, 0},
        // Not yet due: nothing earned and the due time must not move.
        CheckCase{"NotYetDue", 1, 10, false, 0, 1, 10},
        CheckCase{"FullHeartsNothingEarned", 3, -500, false, 0, 3, -500},
        CheckCase{"LeftGameWithNoHearts", 0, 10, true, -5, 0, 10},
        CheckCase{"LeftGameDueAheadIsKept", 2, 15, true, -1, 1, 15},
        // The refill counts from the left game's last move, 2 hours ago: already overdue.
        CheckCase{"LeftGameTwoHoursAgoWithFullHearts", 3, -150, true, -120, 2, -90},
        // Hearts earned first, then the left game's heart taken from the new count.
        CheckCase{"EarnedThenLeftGameTaken", 1, -10, true, -3, 1, 20}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HeartSystemTest, HeartOfAGameLeftLongAgoComesBackInTheNextFrame) {
    state->TimeToRefill = MinutesFromNow(-150);
    state->GameStarted = true;
    state->GameStartedTime = MinutesFromNow(-120);
    hearts->CheckTime();
    ASSERT_EQ(state->Hearts, 2);

    RunFrames(1);
    EXPECT_EQ(state->Hearts, 3);
    EXPECT_NEAR(DueInMinutes(), 30, MINUTE_TOLERANCE);
}

// --- Single instance ----------------------------------------------------------------------

TEST_F(HeartSystemTest, ASecondDisplayRemovesItsOwnObject) {
    HeartSystem* second = MakeHeartSystem("Second Hearts");
    EXPECT_EQ(HeartSystem::instance, hearts);
    EXPECT_TRUE(second->gameObject->IsDestroyed());
}

TEST_F(HeartSystemTest, EachLoadOfTheGameSceneBringsANewDisplay) {
    engine::Destroy(hearts->gameObject);
    gameSceneObjects = [] { MakeHeartSystem("Game Hearts"); };
    RunSeconds(2.5);
    ASSERT_EQ(engine->activeScene(), "Game");
    HeartSystem* first = HeartSystem::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject->name, "Game Hearts");

    engine->LoadScene("Game");
    RunFrames(1);
    ASSERT_NE(HeartSystem::instance, nullptr);
    EXPECT_FALSE(HeartSystem::instance->IsDestroyed());
    EXPECT_NE(engine->FindObject("Game Hearts"), nullptr);
    // The new display runs the timer.
    state->Hearts = 1;
    state->TimeToRefill = MinutesFromNow(10);
    RunFrames(1);
    EXPECT_EQ(HeartSystem::instance->TimeToRefill->text, "10:00");
}

}  // namespace
}  // namespace gametest
