#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A shape in the world that follows its node. It lets the node take the pointer, and answers questions about
// points; nothing collides. Disabled or hidden, it contains no point, but still has its bounds.
class Collider : public Component {
public:
    // The upright rectangle around the shape, in world units.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;

    // Every collider of the scene that contains the point, the one in front first.
    static std::vector<Ref<Collider>> AllAt(Vec2 worldPoint);

protected:
    virtual Rect LocalBounds() const = 0;
    virtual bool ContainsLocal(Vec2 point) const = 0;
};

// Layout: "size" and "offset", in the node's own units.
class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    Vec2 Offset() const { return offset; }

protected:
    void Configure(Settings& settings) override;
    Rect LocalBounds() const override { return Rect::FromCenter(offset, size); }
    bool ContainsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }

private:
    Vec2 size{1, 1};
    Vec2 offset;
};

// A box whose two short sides are half circles. With equal sides it is a circle.
class CapsuleCollider final : public BoxCollider {
protected:
    bool ContainsLocal(Vec2 point) const override;
};

// The drawn pixels of whatever the SpriteRenderer on the same node shows at the moment.
class OutlineCollider final : public Collider {
protected:
    Rect LocalBounds() const override;
    bool ContainsLocal(Vec2 point) const override;
};

}  // namespace engine
