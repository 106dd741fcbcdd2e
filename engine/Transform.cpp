/*
 * Converts between local and world space by walking the parent chain, and moves transforms within
 * that tree. Only local values are stored, so a change to a parent shows in its descendants at the
 * next query. Detach and SetParent change the parent pointer and the child list together, which
 * keeps both directions in agreement.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Turns v about z, counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    float c = std::cos(degrees * DEG_TO_RAD), s = std::sin(degrees * DEG_TO_RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale has no inverse; 0 replaces the infinity or NaN that would otherwise spread into
// positions.
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = Rotate(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the steps in reverse, outermost ancestor first: with localPosition x 10, scale 2 and
    // no rotation or parent, world x 14 becomes 2.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition, -localRotation);
    return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
            SafeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::position() const {
    // The object's own scale and rotation do not move its origin, so only the parent's transform
    // applies.
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    }
    return s;
}

float Transform::rotation() const {
    float r = localRotation;
    for (Transform* p = parent_; p; p = p->parent_)
        r += p->localRotation;
    return r;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

void Transform::Detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
    if (newParent == parent_ || newParent == this)
        return;
    if (newParent && newParent->IsChildOf(this))
        return;  // would make a cycle
    // The old state is read before the links change, since the world values are computed through
    // the old parent.
    bool wasActive = gameObject->activeInHierarchy();
    Vector3 worldPosition = position();
    Vector3 worldScale = lossyScale();
    float worldRotation = rotation();

    Detach();
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(this);

    if (keepWorldPlacement) {
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
        // World scale 1 under a parent of scale 2 gives local scale 0.5.
        localScale = {SafeDivide(worldScale.x, parentScale.x),
                      SafeDivide(worldScale.y, parentScale.y),
                      SafeDivide(worldScale.z, parentScale.z)};
        localRotation = worldRotation - (newParent ? newParent->rotation() : 0.0f);
        // Converts through parent_, so the new link must already be set.
        SetPosition(worldPosition);
    }
    gameObject->HierarchyActivityChanged(wasActive);
}

}  // namespace engine
