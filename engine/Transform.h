#pragma once

// Placement of a game object in its parent's space: position, scale and a rotation about z.
// World placement composes scale, then rotation, then translation, up the parent chain.

#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;

    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    float localRotation = 0;  // degrees about z, counter-clockwise with y up

    Vector3 position() const;  // world position
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;  // world scale (product of the local scales)
    float rotation() const;      // world rotation in degrees

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // With keepWorldPlacement the object stays where it is on screen; otherwise its local values
    // are kept and it moves with its new parent.
    void SetParent(Transform* newParent, bool keepWorldPlacement = true);

    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    Transform* root();

  private:
    friend class Engine;
    void Detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
