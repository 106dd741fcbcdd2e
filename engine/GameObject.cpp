/*
 * Links an object, its transform and its components, and passes their changes on to the current
 * engine. Activity is worked out by walking up the parents, and the engine hears only of changes
 * in that result. Creating or attaching without an engine throws, while Destroy and
 * DontDestroyOnLoad then do nothing.
 */
#include "engine/GameObject.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

namespace {
Engine& RequireEngine() {
    Engine* e = Engine::current();
    if (!e)
        throw std::logic_error("no engine is running");
    return *e;
}
}  // namespace

GameObject::GameObject(std::string objectName)
    : name(std::move(objectName)), transform(&transformStorage_), transformStorage_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return RequireEngine().CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform; t; t = t->parent()) {
        if (!t->gameObject->activeSelf_)
            return false;
    }
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_)
        return;
    // Must be read before the flag changes. Under an inactive parent both states are false, so the
    // flag is stored but the engine is not told.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    HierarchyActivityChanged(wasActive);
}

void GameObject::HierarchyActivityChanged(bool wasActive) {
    bool isActive = activeInHierarchy();
    if (wasActive == isActive)
        return;
    if (Engine* e = Engine::current())
        e->ActivityChanged(this, isActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The back pointers are set and the component is stored before Register, because its Awake may
    // run from there when no build scope is open.
    component->gameObject = this;
    component->transform = transform;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    RequireEngine().Register(raw);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab)
        return nullptr;
    Engine& e = RequireEngine();
    e.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = prefab();
        if (root && parent)
            root->transform->SetParent(parent, false);
    } catch (...) {
        // The scope must close on failure too, or buildDepth_ would stay raised and later
        // components would never get their Awake.
        e.EndBuild();
        throw;
    }
    e.EndBuild();
    return root;
}

void Destroy(GameObject* object, float delay) {
    if (Engine* e = Engine::current())
        e->Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (Engine* e = Engine::current())
        e->KeepOnLoad(object);
}

}  // namespace engine
