// A failure inside the game's code: the engine abandons the failing call, goes on with the
// frame and the next ones, and lets every component know, so that the game can save.

#include <stdexcept>
#include <string>

#include "EngineTestFixture.h"
#include "engine/SpriteRenderer.h"

namespace {

using engine::Component;
using engine::GameObject;
using enginetest::EngineTest;

// Throws from the one hook named by `failIn`, and counts what it lived through.
class Failing : public Component {
  public:
    std::string failIn;
    int updates = 0;
    int lateUpdates = 0;
    int sequenceSteps = 0;

    void Start() override { Fail("Start"); }
    void Update() override {
        ++updates;
        Fail("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Fail("LateUpdate");
    }
    void OnPointerDown() override { Fail("Press"); }
    void OnApplicationPause(bool) override { Fail("Pause"); }

    engine::Sequence Steps() {
        for (;;) {
            ++sequenceSteps;
            if (sequenceSteps == 2)
                Fail("Sequence");
            co_await engine::NextFrame{};
        }
    }

  private:
    void Fail(const char* hook) {
        if (failIn == hook)
            throw std::runtime_error(std::string("failed in ") + hook);
    }
};

class Listener : public Component {
  public:
    int updates = 0;
    int failuresHeard = 0;
    void Update() override { ++updates; }
    void OnFailure() override { ++failuresHeard; }
};

class EngineFailureTest : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EngineFailureTest, TheFailingCallIsAbandonedAndTheGameGoesOn) {
    const std::string hook = GetParam();
    AddCamera();
    auto* failingObject = GameObject::Create("Failing");
    auto* renderer = failingObject->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Square();
    auto* failing = failingObject->AddComponent<Failing>();
    failing->failIn = hook;
    failing->StartSequence(failing->Steps());
    auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();

    RunFrames(3);
    engine.PressScreen(540, 960);
    backend.QueueEvent(engine::InputEvent{engine::InputEventType::Pause});
    RunFrames(2);

    // Exactly the named hook failed, once or at each of its calls, and was heard each time.
    EXPECT_GE(engine.failureCount(), 1);
    EXPECT_EQ(engine.lastFailure(), "failed in " + hook);
    EXPECT_EQ(listener->failuresHeard, engine.failureCount());
    // Everything else ran on: the frames, the other components, the failing component's other
    // hooks.
    EXPECT_EQ(listener->updates, 5);
    EXPECT_EQ(failing->updates, 5);
    EXPECT_EQ(failing->lateUpdates, 5);
    // A failing sequence ends; any other keeps going.
    EXPECT_EQ(failing->sequenceSteps, hook == "Sequence" ? 2 : 6);
}

INSTANTIATE_TEST_SUITE_P(Hooks, EngineFailureTest,
                         ::testing::Values("Start", "Update", "LateUpdate", "Sequence", "Press",
                                           "Pause"));

TEST_F(EngineTest, AFailureWhileTheComponentsHearOfOneIsCountedButNotAnnouncedAgain) {
    class FailsOnFailure : public Component {
      public:
        int heard = 0;
        void Update() override { throw std::logic_error("update"); }
        void OnFailure() override {
            ++heard;
            throw std::logic_error("while hearing");
        }
    };
    auto* component = GameObject::Create("Twice")->AddComponent<FailsOnFailure>();
    RunFrames(2);
    EXPECT_EQ(component->heard, 2);
    EXPECT_EQ(engine.failureCount(), 4);
}

}  // namespace
