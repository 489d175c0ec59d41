/*
 * Builds, bounds and inverts 2D transforms, each held as two axes and an origin.
 */
#include "engine/scene/Affine.h"

#include <cmath>

namespace engine {

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float radians = degrees * DEG_TO_RAD;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Each side adds up what both axes reach in that direction, so a quarter turn makes a 4 by 2
    // rectangle 2 by 4.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Also catches infinite, NaN and denormal determinants.
    if (!std::isnormal(determinant)) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Needs the inverted axes first, and makes the old origin map to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
