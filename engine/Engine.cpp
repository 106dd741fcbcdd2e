/*
 * Drives the game frame by frame and splits an object's end in two: DestroyNow runs the last hooks
 * and marks the object and its components destroyed, and ReleaseDestroyed frees their memory later
 * in the frame. Pointers held during a pass therefore stay valid, and the loops test destroyed_
 * instead. New components enter through Register, wake at once or when the outermost build scope
 * closes, and get their Start from RunStarts. Loops over components go by index because hooks may
 * append to the list. Frame fixes the order of these steps and makes this engine current while it
 * runs.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/PointerRouter.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Ids are unique for the whole process, across engines, so tables keyed by them never mix up
// an object with an earlier one.
uint64_t g_nextObjectId = 1;
}  // namespace

Engine* Engine::current() {
    return g_current;
}

Engine::Engine(Backend& backend, EngineSettings settings)
    : backend_(backend),
      settings_(std::move(settings)),
      renderer_(std::make_unique<Renderer>(*this)),
      pointer_(std::make_unique<PointerRouter>(*this)),
      previous_(g_current) {
    // Time, Input and Focus are shared by the whole process, so a new engine resets what an
    // earlier one left there.
    g_current = this;
    Time::Reset();
    Input::Reset();
    ui::Focus::Reset();
}

Engine::~Engine() {
    // Hooks that run during the teardown look up the current engine, so it must be this one even
    // if another was made later.
    g_current = this;
    Resources::ClearCache();
    // Components see a live engine while they go.
    for (GameObject* root : roots())
        DestroyNow(root);
    objects_.clear();
    components_.clear();
    // Their textures go while this engine's backend is there.
    texts_.Clear();
    keptSprites_.clear();
    g_current = previous_;
}

void Engine::RegisterScene(const std::string& name, std::function<void()> build) {
    scenes_[name] = std::move(build);
}

bool Engine::LoadScene(const std::string& name) {
    if (scenes_.count(name) == 0)
        return false;
    requestedScene_ = name;
    return true;
}

void Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end())
        throw std::invalid_argument("unknown scene: " + name);
    // The name is looked up before this, so an unknown scene throws while the old objects are
    // still untouched. roots() returns a copy, which stays intact as objects are detached.
    for (GameObject* root : roots()) {
        if (!root->keepOnLoad_)
            DestroyNow(root);
    }
    activeScene_ = name;
    BeginBuild();
    try {
        it->second();
    } catch (...) {
        // The scope must close on failure too: with buildDepth_ left above zero, components made
        // later would wait for their Awake without end.
        EndBuild();
        throw;
    }
    EndBuild();
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->id_ = g_nextObjectId++;
    objects_.push_back(std::move(owned));
    byId_[object->id_] = object;
    if (parent)
        object->transform->SetParent(parent, false);
    return object;
}

void Engine::Register(Component* component) {
    component->serial_ = nextSerial_++;
    components_.push_back(component);
    // Inside a build scope the component only queues, so the builder can still set its fields;
    // outside one, Awake and OnEnable run before Register returns.
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(component);
    } else {
        WakeComponent(component);
    }
}

// Scopes nest and only the outermost wakes the queue: a depth of 2 drops to 1 and returns. An
// Awake may open and close a scope of its own, which walks this same queue from the start and
// clears it; the flags in WakeComponent keep a component from waking twice.
void Engine::EndBuild() {
    if (--buildDepth_ > 0)
        return;
    // Awake may create further components; they wake in the same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i)
        WakeComponent(pendingAwake_[i]);
    pendingAwake_.clear();
}

// Awake runs once the object is active; OnEnable follows while the component is enabled.
void Engine::WakeComponent(Component* c) {
    // A component on an inactive object stays unawoken here; ActivityChanged brings it back when
    // the object becomes active.
    if (c->destroyed_ || !c->gameObject->activeInHierarchy())
        return;
    if (!c->awoken_) {
        // Set before the call, so that a hook which leads back here does not run Awake again. An
        // Awake that throws still counts as done.
        c->awoken_ = true;
        Guard([c] { c->Awake(); });
    }
    // Checked afresh because Awake itself may have destroyed, disabled or deactivated the
    // component or its object.
    if (!c->destroyed_ && c->enabled && !c->enabledCalled_ && c->gameObject->activeInHierarchy()) {
        c->enabledCalled_ = true;
        Guard([c] { c->OnEnable(); });
    }
}

void Engine::ActivityChanged(GameObject* object, bool active) {
    // Only objects whose own flag is on change with their parent.
    std::vector<GameObject*> affected;
    // The affected objects are gathered before any hook runs, since hooks may change the
    // hierarchy. A child whose own flag is off is skipped with its whole subtree, because its
    // effective state did not change.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        affected.push_back(o);
        for (Transform* child : o->transform->children()) {
            if (child->gameObject->activeSelf_)
                stack.push_back(child->gameObject);
        }
    }
    for (GameObject* o : affected) {
        std::vector<Component*> list;
        // A copy, as a hook may add components to the object being walked.
        for (const auto& c : o->components_)
            list.push_back(c.get());
        for (Component* c : list) {
            if (active) {
                if (buildDepth_ > 0 && !c->awoken_)
                    continue;  // wakes when the build ends
                WakeComponent(c);
            } else if (c->enabledCalled_ && !c->destroyed_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_)
        return;
    if (delay > 0) {
        // Asked again every frame by some objects: only the earliest request counts.
        double due = Time::time + delay;
        // emplace leaves an existing entry alone and returns it: with 5.0 stored, a request due at
        // 4.0 lowers it to 4.0, and one due at 6.0 changes nothing.
        auto [entry, added] = delayedDestroys_.emplace(object->id_, due);
        if (!added)
            entry->second = std::min(entry->second, due);
        return;
    }
    DestroyNow(object);
}

void Engine::DestroyNow(GameObject* object) {
    if (object->destroyed_)
        return;
    // Children go first, so that a child never outlives its parent's behaviour.
    std::vector<Transform*> children = object->transform->children();
    // Walks a copy of the child list, because each destroyed child detaches itself from this
    // parent.
    for (Transform* child : children)
        DestroyNow(child->gameObject);
    std::vector<Component*> list;
    for (const auto& c : object->components_)
        list.push_back(c.get());
    // All components are disabled before any OnDestroy, so no OnDestroy meets a sibling that still
    // counts as enabled.
    for (Component* c : list) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    for (Component* c : list) {
        // A component that did not reach Awake has nothing to undo and gets no OnDestroy.
        if (c->awoken_)
            c->OnDestroy();
        c->destroyed_ = true;
        // Only marked, since the destroy may come from inside one of these sequences; RunSequences
        // releases the frames once none is running.
        for (auto& running : c->sequences_)
            running.stopped = true;
    }
    object->destroyed_ = true;
    object->transform->Detach();
    // From here FindById gives null for this id, although the object's memory lasts until
    // ReleaseDestroyed.
    byId_.erase(object->id_);
    delayedDestroys_.erase(object->id_);
}

void Engine::KeepOnLoad(GameObject* object) {
    if (!object || object->destroyed_)
        return;
    // The flag goes on the root because LoadSceneNow looks only at roots, so keeping one child
    // keeps its whole tree.
    object->transform->root()->gameObject->keepOnLoad_ = true;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && !o->transform->parent())
            found.push_back(o.get());
    }
    return found;
}

GameObject* Engine::FindObject(const std::string& name) const {
    // Objects are searched in creation order, inactive ones included, so among equal names the
    // oldest live object is found.
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->name == name)
            return o.get();
    }
    return nullptr;
}

GameObject* Engine::FindById(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void Engine::Broadcast(const std::function<void(Component&)>& call) {
    // The size is read again on each turn, so components added by a call are reached too. Disabled
    // and inactive components also hear it, as long as they are awake.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->destroyed_ && c->awoken_)
            Guard([&] { call(*c); });
    }
}

void Engine::Failed(const std::string& what) {
    ++failureCount_;
    lastFailure_ = what;
    // A failure while the components hear of one is not announced again.
    if (reportingFailure_)
        return;
    reportingFailure_ = true;
    Broadcast([](Component& c) { c.OnFailure(); });
    reportingFailure_ = false;
}

void Engine::HandleEvents() {
    Input::BeginFrame();
    events_.clear();
    backend_.PollEvents(events_);
    for (const InputEvent& event : events_) {
        switch (event.type) {
            case InputEventType::PointerDown:
                PointerDown(event.x, event.y);
                break;
            case InputEventType::PointerMove:
                PointerMove(event.x, event.y);
                break;
            case InputEventType::PointerUp:
                PointerUp(event.x, event.y);
                break;
            case InputEventType::KeyUp:
                Input::KeyReleased(event.key);
                break;
            case InputEventType::Text:
                Input::Typed(event.text);
                break;
            case InputEventType::Quit:
                if (!quitRequested_)
                    Broadcast([](Component& c) { c.OnApplicationQuit(); });
                quitRequested_ = true;
                break;
            case InputEventType::Pause:
                // Only a change of state is announced: Pause, Pause, Resume gives one call with
                // true and one with false.
                if (!paused_)
                    Broadcast([](Component& c) { c.OnApplicationPause(true); });
                paused_ = true;
                break;
            case InputEventType::Resume:
                if (paused_)
                    Broadcast([](Component& c) { c.OnApplicationPause(false); });
                paused_ = false;
                break;
            case InputEventType::Resized:
                break;
        }
    }
}

void Engine::RunStarts() {
    // Components made by a Start also start in this pass.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component that is disabled or inactive now is tried again each frame until it can
        // start.
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            Guard([c] { c->Start(); });
        }
    }
}

template <class Hook>
void Engine::ForEachRunning(Hook hook) {
    // Components created during the pass wait for their Start in the next frame.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled())
            Guard([&] { hook(*c); });
    }
}

void Engine::RunSequences() {
    size_t count = components_.size();
    // The outer count is fixed, but a sequence that starts another on its own component appends to
    // the list being walked, so the new one is ticked in this same pass.
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        for (auto it = c->sequences_.begin(); it != c->sequences_.end();) {
            // A sequence that throws is marked stopped, so it is not resumed again.
            if (!it->stopped && !c->destroyed_ && !Guard([&] { it->sequence.Tick(); }))
                it->stopped = true;
            ++it;
        }
    }
    // No sequence runs now, so finished and stopped ones can be released.
    for (Component* c : components_) {
        c->sequences_.remove_if(
            [](const Component::RunningSequence& r) { return r.stopped || r.sequence.Done(); });
    }
}

void Engine::RunDelayedDestroys() {
    std::vector<uint64_t> due;
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        // The small margin absorbs rounding in the summed clock: an object due at 2.0 goes at
        // 1.9999995 and does not wait another frame.
        if (it->second <= Time::time + 1e-6) {
            due.push_back(it->first);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Done after the scan because DestroyNow erases from the same map. The ids are looked up again
    // since destroying a parent may already have taken a later one with it.
    for (uint64_t id : due) {
        if (GameObject* object = FindById(id))
            DestroyNow(object);
    }
}

void Engine::LoadRequestedScene() {
    if (requestedScene_.empty())
        return;
    // The request is cleared before loading, so a LoadScene call made by the new scene's own hooks
    // survives for the next frame.
    std::string name = std::exchange(requestedScene_, {});
    LoadSceneNow(name);
}

void Engine::ReleaseDestroyed() {
    // The raw component pointers go first: their destroyed_ flags can only be read while the
    // owning objects exist.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void Engine::Frame(float realSeconds) {
    Engine* outer = g_current;
    g_current = this;
    Time::Advance(realSeconds);
    HandleEvents();
    RunStarts();
    ForEachRunning([](Component& c) { c.Update(); });
    RunSequences();
    ForEachRunning([](Component& c) { c.LateUpdate(); });
    RunDelayedDestroys();
    // A scene loaded here is drawn in this same frame, after its Awake and OnEnable but before any
    // Start.
    LoadRequestedScene();
    ReleaseDestroyed();
    renderer_->Render();
    // Saved after Render, so the picture shows the frame in which it was requested.
    for (const std::string& path : screenshots_)
        backend_.SaveFrame(path);
    screenshots_.clear();
    g_current = outer ? outer : this;
}

GameObject* Engine::PressScreen(float x, float y) {
    // Input is updated before the router, so that press handlers reading the pointer see it held
    // at this point.
    Input::PointerAt({x, y}, true);
    GameObject* hit = pointer_->Down({x, y});
    Input::PointerAt({x, y}, false);
    pointer_->Up({x, y});
    return hit;
}

bool Engine::Press(GameObject* object) {
    if (!object || !object->activeInHierarchy())
        return false;
    Vector2 p = ScreenPointOf(object);
    ui::UiFrame frame;
    if (ui::FrameOf(*object->transform, frame) || pointer_->UiObjectAt(p)) {
        // UI, or a scene object under UI: the press takes the pointer's real way.
        GameObject* hit = PressScreen(p.x, p.y);
        // Something lying on top may take the press instead; the result is then false unless what
        // was hit belongs to this object.
        return hit && hit->transform->IsChildOf(object->transform);
    }
    // A scene object is pressed directly, even where a neighbour's picture overlaps it, as
    // long as it (or a child) shows a picture that catches presses.
    bool pressable = false;
    for (SpriteRenderer* sr : object->GetComponentsInChildren<SpriteRenderer>()) {
        pressable |= sr->isActiveAndEnabled() && sr->sprite.valid() &&
                     sr->hitArea != SpriteRenderer::HitArea::None;
    }
    if (!pressable)
        return false;
    Input::PointerAt(p, true);
    PointerRouter::DeliverPress(object);
    Input::PointerAt(p, false);
    return true;
}

void Engine::PointerDown(float x, float y) {
    Input::PointerAt({x, y}, true);
    pointer_->Down({x, y});
}

void Engine::PointerMove(float x, float y) {
    Input::PointerAt({x, y}, Input::pointerHeld());
    pointer_->Move({x, y});
}

void Engine::PointerUp(float x, float y) {
    Input::PointerAt({x, y}, false);
    pointer_->Up({x, y});
}

void Engine::Drag(float fromX, float fromY, float toX, float toY, int steps) {
    if (steps < 1)
        steps = 1;
    PointerDown(fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        // The last step has t = 1 and lands on the target: five steps from 0 to 100 move to 20,
        // 40, 60, 80 and 100.
        float t = static_cast<float>(i) / steps;
        PointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    PointerUp(toX, toY);
}

Vector2 Engine::ScreenPointOf(const GameObject* object) const {
    ui::UiFrame frame;
    const ui::Canvas* canvas = nullptr;
    if (ui::FrameOf(*object->transform, frame, &canvas)) {
        return ui::ToScreen(*canvas, frame.CanvasRect()).center();
    }
    // Outside the UI the point is the transform's position as the main camera sees it, or a
    // default Vector2 without a camera.
    Camera* camera = Camera::main();
    if (!camera)
        return {};
    return camera->WorldToScreenPoint(object->transform->position());
}

}  // namespace engine
