#pragma once

// Behaviour attached to a game object. The engine calls, in this order:
//   Awake        once, when the component is created (or when its object first becomes active)
//   OnEnable     whenever its object becomes active
//   Start        once, before the component's first Update
//   Update       every frame, then the frame's sequences run, then
//   LateUpdate   every frame, after every Update of the frame
//   OnDisable, OnDestroy
// plus OnPointerDown when the object (or one of its children) is pressed, and the application
// hooks. A disabled component (enabled = false) gets no Start, Update or pointer events.

#include <cstdint>
#include <functional>
#include <list>

#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;
namespace ui {
class Graphic;
}

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    bool enabled = true;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    // After a failure in some component's hook, press handler or sequence, which the engine
    // abandoned to keep the game going: the moment to save what must not be lost.
    virtual void OnFailure() {}

    // The component as a UI graphic, or null: the UI draws every frame through this, cheaper
    // than a dynamic_cast per component.
    virtual ui::Graphic* AsGraphic() { return nullptr; }

    // Runs the sequence's first step now; the engine resumes it at frame boundaries until it
    // ends or this component is destroyed. Sequences and delayed calls go on while the object
    // is inactive.
    void StartSequence(Sequence sequence);
    void StopAllSequences();
    int runningSequences() const;
    // Calls `action` after `seconds` of game time, unless this component is destroyed first.
    void Invoke(std::function<void()> action, float seconds);

    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

  private:
    friend class Engine;
    friend class GameObject;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    uint64_t serial_ = 0;         // creation order, for stable draw order
    struct RunningSequence {
        Sequence sequence;
        bool stopped = false;
    };
    // A list, so that sequences started from inside a running one never move it.
    std::list<RunningSequence> sequences_;
};

}  // namespace engine

// Components always need their object's interface; GameObject.h defines GetComponent above.
#include "engine/GameObject.h"
