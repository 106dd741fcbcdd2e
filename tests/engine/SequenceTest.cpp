/*
 * Checks coroutine sequences run by a component: when their steps resume, how waits follow scaled
 * time, how one sequence awaits another, and how stopping or destroying ends them. Host supplies
 * the sequences and writes a log entry at its steps, so the tests compare the log after a chosen
 * number of frames. StartSequence runs a sequence up to its first wait before it returns;
 * RunFrames then moves it on. Invoke, the delayed call, is tested on the same component.
 */
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/Time.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::NextFrame;
using engine::Seconds;
using engine::Sequence;
using enginetest::EngineTest;

class Host : public Component {
  public:
    std::vector<std::string> log;

    Sequence Steps() {
        log.push_back("first");
        co_await NextFrame{};
        log.push_back("second");
        co_await NextFrame{};
        log.push_back("third");
    }

    // The tag is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary string would dangle after the first wait.
    Sequence Wait(float seconds, std::string tag) {
        co_await Seconds{seconds};
        log.push_back(tag);
    }

    Sequence Child() {
        log.push_back("child begins");
        co_await Seconds{0.5f};
        log.push_back("child ends");
    }

    Sequence Parent() {
        log.push_back("parent begins");
        co_await Child();
        log.push_back("parent after child");
        co_await NextFrame{};
        log.push_back("parent ends");
    }

    Sequence Quick() {
        log.push_back("quick");
        // With no co_await in the body, this co_return is what makes the function a coroutine.
        co_return;
    }

    Sequence AwaitsQuick() {
        co_await Quick();
        log.push_back("after quick");
    }

    Sequence StopsItself() {
        log.push_back("stopping");
        // The call returns into the running body, which goes on to the next co_await and is not
        // resumed from there.
        StopAllSequences();
        co_await NextFrame{};
        log.push_back("never");
    }

    Sequence DestroysItsObject() {
        engine::Destroy(gameObject);
        co_await NextFrame{};
        log.push_back("never");
    }

    bool startInUpdate = false;
    void Update() override {
        if (!startInUpdate)
            return;
        // Cleared first, so that a later frame does not start a second sequence.
        startInUpdate = false;
        StartSequence(Steps());
    }
};

class SequenceTest : public EngineTest {
  protected:
    // Initialised after the EngineTest base is constructed, so the engine is ready when the object
    // is made.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(SequenceTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
    host->StartSequence(host->Steps());
    EXPECT_EQ(host->log, (std::vector<std::string>{"first"}));
    RunFrames(1);
    EXPECT_EQ(host->log.back(), "second");
    RunFrames(1);
    EXPECT_EQ(host->log.back(), "third");
    EXPECT_EQ(host->runningSequences(), 0);
}

TEST_F(SequenceTest, SequenceStartedInUpdateResumesInTheNextFrame) {
    host->startInUpdate = true;
    RunFrames(1);
    // The sequence began during this frame's Update and must not take its second step in the same
    // frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"first"}));
    RunFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"first", "second"}));
}

struct TimedWaitCase {
    float wait;
    float timeScale;
    float frameTime;
    int framesUntilDone;  // the frame in which the wait ends
};

class TimedWaitTest : public SequenceTest, public ::testing::WithParamInterface<TimedWaitCase> {};

TEST_P(TimedWaitTest, WaitEndsInTheFrameThatReachesItsScaledTime) {
    const TimedWaitCase& c = GetParam();
    engine::Time::timeScale = c.timeScale;
    host->StartSequence(host->Wait(c.wait, "done"));
    // Runs up to one frame before the expected end, so the test fails both when the wait ends
    // early and when it ends late.
    RunFrames(c.framesUntilDone - 1, c.frameTime);
    EXPECT_TRUE(host->log.empty());
    RunFrames(1, c.frameTime);
    EXPECT_EQ(host->log, (std::vector<std::string>{"done"}));
}

// The frame count is the wait divided by timeScale times frameTime, rounded up, and at least 1. A
// wait of 1.5 with scale 10 and 0.1 s frames advances 1.0 a frame: not done after one, done after
// two. A wait of 0 still takes a frame, and 0.05 at 1/60 ends on reaching its time in frame 3,
// without needing to exceed it.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{1.5f, 1, 0.1f, 15},
                                           TimedWaitCase{1.5f, 10, 0.01f, 15},  // 0.15 s real
                                           TimedWaitCase{1.5f, 10, 0.1f, 2},
                                           TimedWaitCase{0.5f, 1, 1.0f, 1},  // a long frame
                                           TimedWaitCase{0, 1, 0.1f, 1},
                                           TimedWaitCase{0.05f, 1, 1.0f / 60, 3}));

TEST_F(SequenceTest, UnscaledTimeAndFrameCountFollowRealFrames) {
    engine::Time::timeScale = 10;
    RunFrames(3, 0.02f);
    EXPECT_EQ(engine::Time::frameCount, 3);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.2f);
    // The totals are sums over frames, 3 x 0.2 and 3 x 0.02, so they are compared with a
    // tolerance.
    EXPECT_NEAR(engine::Time::time, 0.6, 1e-5);
    EXPECT_NEAR(engine::Time::unscaledTime, 0.06, 1e-6);
}

TEST_F(SequenceTest, InvokeCallsOnceAfterItsDelay) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 2.0f);
    // 19 frames make 1.9 s, just short of the delay; the next one reaches 2.0.
    RunFrames(19, 0.1f);
    EXPECT_EQ(calls, 0);
    RunFrames(1, 0.1f);
    EXPECT_EQ(calls, 1);
    RunFrames(30, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, InvokeEndsWithItsComponent) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.5f);
    engine::Destroy(host->gameObject);
    // One second in total, well past the 0.5 s at which the call was due.
    RunFrames(10, 0.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, AwaitedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
    host->StartSequence(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begins", "child begins"}));
    RunFrames(4, 0.1f);
    EXPECT_EQ(host->log.size(), 2u);
    // The fifth frame reaches the child's 0.5 s. The parent goes on in that same frame, and its
    // own NextFrame then holds it until the sixth.
    RunFrames(1, 0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                                   "parent after child"}));
    RunFrames(1, 0.1f);
    EXPECT_EQ(host->log.back(), "parent ends");
}

TEST_F(SequenceTest, AwaitingASequenceThatEndsAtOnceDoesNotWait) {
    host->StartSequence(host->AwaitsQuick());
    // No frame has run yet: awaiting a finished sequence continues straight on.
    EXPECT_EQ(host->log, (std::vector<std::string>{"quick", "after quick"}));
}

TEST_F(SequenceTest, StopAllSequencesEndsEveryRunningOne) {
    host->StartSequence(host->Steps());
    host->StartSequence(host->Wait(0.1f, "waited"));
    host->StopAllSequences();
    RunFrames(10, 0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"first"}));
    host->StartSequence(host->Wait(0.1f, "after stop"));
    RunFrames(1, 0.1f);
    EXPECT_EQ(host->log.back(), "after stop") << "stopping does not block later sequences";
}

TEST_F(SequenceTest, SequenceMayStopItselfOrDestroyItsObject) {
    host->StartSequence(host->StopsItself());
    RunFrames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"stopping"}));
    host->StartSequence(host->DestroysItsObject());
    RunFrames(3);
    // The log went with the host, so the object count is checked instead. Zero also shows that a
    // sequence suspended inside the destroyed object does not keep it alive.
    EXPECT_EQ(engine.liveObjectCount(), 0);
}

}  // namespace
