#pragma once

#include "engine/data/Math.h"

namespace engine {

// A 2D transform: where the unit axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine Compose(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }

    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    // A transform that is scaled to nothing has no inverse; then everything maps to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace engine
