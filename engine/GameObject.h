#pragma once

// A named object in the scene tree: a transform, an active flag and its components.
// Objects are created through GameObject::Create and owned by the engine; Destroy removes one
// from the scene at once, and its memory is released at the end of the frame, so pointers held
// during the frame stay valid.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class GameObject {
  public:
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    Transform* const transform;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    bool IsDestroyed() const { return destroyed_; }
    uint64_t id() const { return id_; }

    // Arguments go to T's constructor: the references a component needs from its first moment.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_)
                continue;
            // A final type is matched by its exact type: the UI walk asks every object for a
            // few of them each frame, and a failing dynamic_cast costs far more.
            if constexpr (std::is_final_v<T>) {
                const Component& component = *c;
                if (typeid(component) == typeid(T))
                    return static_cast<T*>(c.get());
            } else if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform; t; t = t->parent()) {
            if (T* c = t->gameObject->GetComponent<T>())
                return c;
        }
        return nullptr;
    }

    // Depth first, this object included; inactive objects too.
    template <class T>
    T* GetComponentInChildren() const {
        auto found = GetComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Depth first, this object included; inactive objects too.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        CollectInChildren<T>(found);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called by Transform when the parent changes; `wasActive` is the state before.
    void HierarchyActivityChanged(bool wasActive);

  private:
    friend class Engine;
    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& found) const {
        for (const auto& c : components_) {
            if (c->destroyed_)
                continue;
            if (auto* typed = dynamic_cast<T*>(c.get()))
                found.push_back(typed);
        }
        for (Transform* child : transform->children()) {
            child->gameObject->CollectInChildren<T>(found);
        }
    }

    Transform transformStorage_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool keepOnLoad_ = false;
    uint64_t id_ = 0;
};

// A template: a function that builds an object tree and returns its root.
using Prefab = std::function<GameObject*()>;

// Builds a copy of the template; its components wake once the whole tree exists.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

// Removes the object and its children from the scene at once, or `delay` seconds of game
// time later. Destroying twice does nothing.
void Destroy(GameObject* object, float delay = 0);

// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

}  // namespace engine
