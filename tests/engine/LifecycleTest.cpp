/*
 * Checks the order in which the engine calls a component's lifecycle methods, and when destroyed
 * objects and replaced scenes really go. A recording component appends a line to one shared log on
 * each callback; the tests run whole frames and compare the complete log, so a missing, extra or
 * misplaced call fails. Later tests register a scene with a singleton in it, to tell an immediate
 * load from one that waits for the end of the frame.
 */
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"

namespace {

using engine::Component;
using engine::GameObject;
using enginetest::EngineTest;

// Global so that any component can reach it without knowing the test. It outlives a single test,
// so the fixture has to clear it.
std::vector<std::string> g_log;

// The tag has to be set before Awake runs, or the first entries would read just ".Awake" and
// ".OnEnable".
class Recorder : public Component {
  public:
    std::string tag;
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        g_log.push_back(tag + (paused ? ".Pause" : ".Resume"));
    }
    void OnApplicationQuit() override { g_log.push_back(tag + ".Quit"); }
};

Recorder* MakeRecorder(const std::string& tag, engine::Transform* parent = nullptr) {
    auto* object = GameObject::Create(tag, parent);
    // Built inside a scope, so that Awake sees the tag.
    engine::Engine::current()->BeginBuild();
    auto* r = object->AddComponent<Recorder>();
    // AddComponent has returned but the scope is still open, so Awake has not run yet. It follows
    // when the scope ends, or, under an inactive parent, once that parent is activated.
    r->tag = tag;
    engine::Engine::current()->EndBuild();
    return r;
}

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(LifecycleTest, StartPrecedesFirstUpdateAndLateUpdateFollowsAllUpdates) {
    MakeRecorder("a");
    MakeRecorder("b");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_log.clear();
    RunFrames(2);
    // Both Starts come before the first Update, and neither is repeated in the second frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate", "a.Update",
                                               "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsForTheBuilderToSetFields) {
    // The builder opens no scope of its own and sets each tag after AddComponent. That the log
    // shows the tags proves that Instantiate holds Awake back until the tree is built, then wakes
    // parents before children.
    engine::Prefab prefab = [] {
        auto* root = GameObject::Create("Root");
        auto* r = root->AddComponent<Recorder>();
        r->tag = "root";
        auto* child = GameObject::Create("Child", root->transform);
        child->AddComponent<Recorder>()->tag = "child";
        return root;
    };
    auto* parent = GameObject::Create("Parent");
    GameObject* copy = engine::Instantiate(prefab, parent->transform);
    EXPECT_EQ(copy->transform->parent(), parent->transform);
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                               "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAndStartsOnlyOnceActivated) {
    auto* parent = GameObject::Create("Parent");
    // Done before the recorder exists, so the recorder is created under an inactive parent and
    // must not wake.
    parent->SetActive(false);
    Recorder* r = MakeRecorder("r", parent->transform);
    RunFrames(2);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(r->gameObject->activeInHierarchy());
    // The object's own flag stays on; it is the parent that makes it inactive in the hierarchy.
    EXPECT_TRUE(r->gameObject->activeSelf());

    parent->SetActive(true);
    RunFrames(1);
    parent->SetActive(false);
    RunFrames(1);
    parent->SetActive(true);
    RunFrames(1);
    // Switching on a second time repeats OnEnable but neither Awake nor Start, and the frame spent
    // inactive adds no entry.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                               "r.LateUpdate", "r.OnDisable", "r.OnEnable",
                                               "r.Update", "r.LateUpdate"}));
}

// Creates a recorder from inside Update, while the engine is going through its components. The
// flag limits this to one.
class Spawner : public Component {
  public:
    bool spawned = false;
    void Update() override {
        g_log.push_back("spawner.Update");
        if (spawned)
            return;
        spawned = true;
        MakeRecorder("late", transform);
    }
};

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsInTheNextFrame) {
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    RunFrames(1);
    // The new component wakes at once, but has no Start, Update or LateUpdate in this frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner.Update", "late.Awake", "late.OnEnable"}))
        << "a component made during Update gets LateUpdate only after its Start";
}

// Destroys its target and then its own object while its Update is still running, so neither may be
// freed on the spot.
class Destroyer : public Component {
  public:
    GameObject* target = nullptr;
    void Update() override {
        g_log.push_back("destroyer.Update");
        engine::Destroy(target);
        engine::Destroy(gameObject);
    }
};

TEST_F(LifecycleTest, DestroyDuringUpdateStopsTheRestOfTheFrameAndFreesLater) {
    // Made before the victim so that its Update comes first; the victim has then had its Start but
    // must get no Update.
    auto* destroyer = GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    Recorder* victim = MakeRecorder("victim");
    GameObject* child = GameObject::Create("Child", victim->transform);
    destroyer->target = victim->gameObject;
    // The id is read now because the object will be freed, after which only a lookup by id is
    // possible.
    uint64_t childId = child->id();
    RunFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"victim.Awake", "victim.OnEnable", "victim.Start",
                                               "destroyer.Update", "victim.OnDisable",
                                               "victim.OnDestroy"}));
    EXPECT_EQ(engine.FindById(childId), nullptr) << "children go with their parent";
    // Zero because the destroyer removed itself as well.
    EXPECT_EQ(engine.liveObjectCount(), 0);
    // One more frame, to run the engine after the objects have been freed.
    RunFrames(1);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    engine::Time::timeScale = 2;
    auto* object = GameObject::Create("Splatter");
    uint64_t id = object->id();
    engine::Destroy(object, 3.0f);
    engine::Destroy(object, 0.5f);  // the earlier request wins
    // 4 frames * 0.05 s * scale 2 = 0.4 s, still short of the 0.5 s asked for. The fifth frame
    // reaches it.
    RunFrames(4, 0.05f);            // 0.4 s of game time
    EXPECT_NE(engine.FindById(id), nullptr);
    RunFrames(1, 0.05f);  // 0.5 s
    EXPECT_EQ(engine.FindById(id), nullptr);
    // Another 4 s of game time brings the clock to 4.5 s, past the first request at 3 s.
    RunFrames(40, 0.05f);  // the later request finds nothing
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryAwokenComponent) {
    MakeRecorder("a");
    g_log.clear();
    backend.QueueEvent({engine::InputEventType::Pause});
    backend.QueueEvent({engine::InputEventType::Pause});
    backend.QueueEvent({engine::InputEventType::Resume});
    backend.QueueEvent({engine::InputEventType::Quit});
    RunFrames(1);
    // The second Pause in a row is not passed on. Events arrive before Start, and a Quit still
    // lets the frame run to its end.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit", "a.Start",
                                               "a.Update", "a.LateUpdate"}));
    EXPECT_TRUE(engine.quitRequested());
}

class Manager : public engine::Singleton<Manager> {};

TEST_F(LifecycleTest, SecondManagerDestroysItsOwnObject) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    auto* secondObject = GameObject::Create("Second");
    secondObject->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, first);
    // The mark is set as soon as the second manager wakes, while the object can still be read
    // because no frame has freed it yet.
    EXPECT_TRUE(secondObject->IsDestroyed());
    engine::Destroy(first->gameObject);
    RunFrames(1);
    EXPECT_EQ(Manager::instance, nullptr);
}

class SceneTest : public LifecycleTest {
  protected:
    // Counts runs of the scene's builder, which tells a load that happened from one that was
    // merely asked for.
    int builds = 0;
    void SetUp() override {
        LifecycleTest::SetUp();
        engine.RegisterScene("Game", [this] {
            ++builds;
            GameObject::Create("Board");
            auto* managerObject = GameObject::Create("Manager");
            managerObject->AddComponent<Manager>();
            // This manager comes second, so it destroys its own object, and marking the keeper to
            // survive loads does not save it.
            auto* keeper = GameObject::Create("Keeper");
            keeper->AddComponent<Manager>();
            engine::DontDestroyOnLoad(keeper);
        });
    }
};

TEST_F(SceneTest, ReloadKeepsKeptObjectsAndRebuildsTheRest) {
    engine.LoadSceneNow("Game");
    Manager* manager = Manager::instance;
    // Kept as an id because the board itself is freed by the reload.
    uint64_t boardId = engine.FindObject("Board")->id();
    EXPECT_EQ(engine.FindObject("Keeper"), nullptr) << "the second manager destroys itself";

    engine::SceneManager::LoadScene("Game");
    EXPECT_EQ(builds, 1) << "the load waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), "Game");
    EXPECT_EQ(engine.FindById(boardId), nullptr);
    ASSERT_NE(engine.FindObject("Board"), nullptr);
    // The old manager must have let go of the instance before the scene is rebuilt; otherwise the
    // new one would count as second and destroy itself.
    EXPECT_NE(Manager::instance, nullptr);
    EXPECT_NE(Manager::instance, manager);
    EXPECT_FALSE(Manager::instance->IsDestroyed());
}

class Persistent : public Component {};

TEST_F(SceneTest, ObjectMarkedToSurviveKeepsItsComponentsAcrossLoads) {
    engine.LoadSceneNow("Game");
    auto* root = GameObject::Create("Music");
    auto* child = GameObject::Create("Source", root->transform);
    auto* component = child->AddComponent<Persistent>();
    engine::DontDestroyOnLoad(child);  // marks the whole tree through its root
    engine.LoadScene("Game");
    // The load happens at the end of the first frame, and the second runs with the new scene in
    // place.
    RunFrames(2);
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_EQ(child->GetComponent<Persistent>(), component);
    EXPECT_EQ(engine.roots().size(), 3u);  // Board, Manager and Music; the keeper lost again
}

TEST_F(SceneTest, UnknownSceneChangesNothing) {
    // The immediate load throws on an unknown name, while the deferred one below returns false and
    // leaves nothing waiting, so the board is still there after a frame.
    EXPECT_THROW(engine.LoadSceneNow("Nowhere"), std::invalid_argument);
    engine.LoadSceneNow("Game");
    uint64_t boardId = engine.FindObject("Board")->id();
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    RunFrames(1);
    EXPECT_NE(engine.FindById(boardId), nullptr);
    EXPECT_EQ(engine.activeScene(), "Game");
    EXPECT_EQ(builds, 1);
}

}  // namespace
