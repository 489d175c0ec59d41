/*
 * Works out where nodes are, on demand. Setters go through Change, which marks the node and its
 * subtree stale; Placed rebuilds the cached placement from the parent's when it is next asked for.
 * World setters convert through the parent and end in the local ones. WorldScale and Rotation
 * instead walk up the parents at each call.
 */
#include "engine/scene/Node.h"

namespace engine {

// A stale node has only stale descendants, which lets the walk stop early.
void Node::Invalidate() {
    if (stale) {
        return;
    }
    stale = true;
    for (const auto& child : children) {
        child->Invalidate();
    }
}

const Node::Placement& Node::Placed() const {
    if (!stale) {
        return placement;
    }
    // This refreshes the parent first, so a fresh node has no stale ancestor, as Invalidate
    // assumes.
    const Placement outer = parent ? parent->Placed() : Placement{};
    // Local coordinates start at the pivot. Along x, a parent 200 wide with pivot 0.5 has its
    // corner at -100; anchors 0.25 and 0.75 span 100, and the node's own pivot 0.5 puts the anchor
    // point at -100 + 50 + 50 = 0.
    const Vec2 outerCorner = parent ? -parent->pivot * outer.size : Vec2(0, 0);
    const Vec2 span = (anchorMax - anchorMin) * outer.size;
    placement.size = span + sizeDelta;
    placement.anchorPoint = outerCorner + anchorMin * outer.size + span * pivot;
    placement.toWorld = outer.toWorld * Affine::Compose(placement.anchorPoint + anchoredPosition, rotation,
                                                        Vec2(scale.x, scale.y) * feedbackScale);
    placement.z = outer.z + z * outer.zScale;
    placement.zScale = outer.zScale * scale.z;
    stale = false;
    return placement;
}

template <class T>
void Node::Change(T& field, T value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
}

Vec3 Node::LocalPosition() const {
    return {Placed().anchorPoint + anchoredPosition, z};
}

void Node::SetLocalPosition(Vec3 value) {
    SetLocalPosition(Vec2(value.x, value.y));
    SetLocalZ(value.z);
}

void Node::SetLocalPosition(Vec2 value) {
    SetAnchoredPosition(value - Placed().anchorPoint);
}

void Node::SetLocalZ(float value) {
    Change(z, value);
}

void Node::SetLocalScale(Vec3 value) {
    Change(scale, value);
}

void Node::SetLocalRotation(float degrees) {
    Change(rotation, degrees);
}

void Node::SetFeedbackScale(Vec2 value) {
    Change(feedbackScale, value);
}

Vec3 Node::Position() const {
    const Placement& placed = Placed();
    return {placed.toWorld.origin, placed.z};
}

void Node::SetPosition(Vec3 value) {
    SetPosition(Vec2(value.x, value.y));
    const Placement outer = parent ? parent->Placed() : Placement{};
    // Under a zero depth scale no local z could reach the value, so z stays.
    if (outer.zScale != 0) {
        SetLocalZ((value.z - outer.z) / outer.zScale);
    }
}

void Node::SetPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}

// Leaves out the feedback scale, which ToWorld includes.
Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

float Node::Rotation() const {
    return parent ? parent->Rotation() + rotation : rotation;
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void Node::SetPivot(Vec2 value) {
    Change(pivot, value);
}

void Node::SetAnchoredPosition(Vec2 value) {
    Change(anchoredPosition, value);
}

void Node::SetSizeDelta(Vec2 value) {
    Change(sizeDelta, value);
}

void Node::SetSize(Vec2 value) {
    // With anchors 0 and 1 in a parent 200 wide, size 150 gives a delta of -50.
    SetSizeDelta(parent ? value - (anchorMax - anchorMin) * parent->Size() : value);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta just set: offsets 10 and -10 give -20, and with pivot 0.5 the position
    // is 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
