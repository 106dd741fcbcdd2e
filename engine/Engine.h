#pragma once

// The engine: owns the scene objects, runs frames, routes input and draws through a backend.
// Everything runs on one thread. One engine is current at a time; the free functions of the
// engine (Destroy, Instantiate, SceneManager, Resources, ...) act on it.
//
// One frame, Frame(dt): clock, input events (presses), Start of new components, Update,
// sequences and delayed calls, LateUpdate, delayed destroys, a requested scene load, release of
// destroyed objects, UI layout and drawing.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineSettings.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TextCache.h"
#include "engine/platform/Backend.h"

namespace engine {

class Renderer;
class PointerRouter;

class Engine {
  public:
    explicit Engine(Backend& backend, EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    Backend& backend() { return backend_; }
    const EngineSettings& settings() const { return settings_; }

    // Scenes: a builder makes the objects of a scene. LoadScene takes effect at the end of the
    // frame; a name that is not registered changes nothing and gives false. LoadSceneNow builds
    // at once (for the first scene, before any frame) and throws for an unknown name.
    void RegisterScene(const std::string& name, std::function<void()> build);
    bool LoadScene(const std::string& name);
    void LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // One frame; the program's main loop (app/) measures the time and calls it.
    void Frame(float realSeconds);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Pointer helpers for tests and tools: a press is a pointer down and up at once.
    bool Press(GameObject* object);             // true when the press reached the object
    GameObject* PressScreen(float x, float y);  // the object that took the press, or null
    void Drag(float fromX, float fromY, float toX, float toY, int steps = 5);
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    // Centre of the object on screen: its UI rectangle, else its sprite, else its position.
    Vector2 ScreenPointOf(const GameObject* object) const;

    std::vector<GameObject*> roots() const;
    GameObject* FindObject(const std::string& name) const;  // for tests; game code holds fields
    GameObject* FindById(uint64_t id) const;                // null once destroyed
    int liveObjectCount() const { return static_cast<int>(byId_.size()); }

    // Called by the engine's own classes.
    GameObject* CreateObject(std::string name, Transform* parent);
    void Register(Component* component);
    void Destroy(GameObject* object, float delay);
    void KeepOnLoad(GameObject* object);
    void ActivityChanged(GameObject* object, bool active);
    void RequestScreenshot(const std::string& path) { screenshots_.push_back(path); }
    Renderer& renderer() { return *renderer_; }
    TextCache& texts() { return texts_; }
    // Sprites drawn once and kept for the engine's life by name (the widget kit's pictures), so
    // that their textures and what the renderer keeps of them outlive a scene.
    std::map<std::string, Sprite>& keptSprites() { return keptSprites_; }
    const Renderer& renderer() const { return *renderer_; }
    // While a scope is open, Awake of new components waits until the scope closes, so that a
    // builder can set their fields first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    const std::vector<Component*>& liveComponents() const { return components_; }

    // Runs a call of the game's code. A failure (an exception) abandons that one call and the
    // game goes on; every component then hears OnFailure. A failing sequence ends.
    template <class Call>
    bool Guard(Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            Failed(error.what());
        } catch (...) {
            Failed("an unknown failure");
        }
        return false;
    }
    int failureCount() const { return failureCount_; }
    const std::string& lastFailure() const { return lastFailure_; }

  private:
    void WakeComponent(Component* component);
    void HandleEvents();
    void RunStarts();
    template <class Hook>
    void ForEachRunning(Hook hook);
    void RunSequences();
    void RunDelayedDestroys();
    void LoadRequestedScene();
    void ReleaseDestroyed();
    void DestroyNow(GameObject* object);
    void Broadcast(const std::function<void(Component&)>& call);
    void Failed(const std::string& what);

    Backend& backend_;
    EngineSettings settings_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::map<uint64_t, GameObject*> byId_;
    std::vector<Component*> components_;  // creation order; destroyed ones are dropped at frame end
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;
    uint64_t nextSerial_ = 1;
    std::map<uint64_t, double> delayedDestroys_;  // object id -> earliest due game time
    std::map<std::string, std::function<void()>> scenes_;
    std::string requestedScene_;
    std::string activeScene_;
    bool quitRequested_ = false;
    bool paused_ = false;
    int failureCount_ = 0;
    std::string lastFailure_;
    bool reportingFailure_ = false;
    std::vector<std::string> screenshots_;
    std::vector<InputEvent> events_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PointerRouter> pointer_;
    TextCache texts_;
    std::map<std::string, Sprite> keptSprites_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
