#pragma once

// glm is included through this header alone, so that every vector in the program starts at zero.
#ifndef GLM_FORCE_CTOR_INIT
#ifdef GLM_VERSION
#error "Include engine/data/Math.h before any glm header."
#endif
#define GLM_FORCE_CTOR_INIT
#endif

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include <cmath>
#include <concepts>

namespace engine {

// Beware that `Vec2{1}` sets every component. `Vec2(v3)` drops z, and `Vec3(v2, z)` adds it.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float PI = 3.14159265358979F;
inline constexpr float DEG_TO_RAD = PI / 180;

// Unlike std::clamp, crossed bounds are harmless: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// Lerp stops at its ends; LerpUnclamped carries on past them, as overshooting easings need.
constexpr float LerpUnclamped(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1. Equal ends give 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0F : 1.0F;
}

// Steps towards the target and lands on it exactly.
inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// Wraps into [0, length], negative values too.
inline float Repeat(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// The shortest turn between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6F * std::fmax(1.0F, std::fmax(std::abs(a), std::abs(b)));
}

// The conversions to int are defined for every input: they saturate, and NaN gives 0.
constexpr int TruncateToInt(double value) {
    constexpr double LARGEST = 2147483647.0;
    return value != value ? 0 : static_cast<int>(Clamp(value, -LARGEST - 1, LARGEST));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

template <class V>
concept Vector = std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>;

template <Vector V>
float Dot(V a, V b) {
    float sum = 0;
    for (int i = 0; i < V::length(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}
template <Vector V>
float Length(V vector) {
    return std::sqrt(Dot(vector, vector));
}
template <Vector V>
float Distance(V a, V b) {
    return Length(b - a);
}
// A vector too short to have a direction gives zero.
template <Vector V>
V Normalized(V vector) {
    const float length = Length(vector);
    return length > 1e-5F ? vector / length : V{};
}
template <Vector V>
V LerpUnclamped(V from, V to, float t) {
    return from * (1 - t) + to * t;
}
template <Vector V>
V Lerp(V from, V to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <Vector V>
V MoveTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

// Turns anticlockwise about the origin.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(degrees * DEG_TO_RAD);
    const float cosine = std::cos(degrees * DEG_TO_RAD);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size / 2.0F, center + size / 2.0F); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    Vec2 Size() const { return {width, height}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The low edges are inside and the high ones outside, so neighbours never share a point.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Touching is not overlapping.
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    // Empty when they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min{std::fmax(x, other.x), std::fmax(y, other.y)};
        const Vec2 max{std::fmin(Max().x, other.Max().x), std::fmin(Max().y, other.Max().y)};
        return {min.x, min.y, std::fmax(max.x - min.x, 0.0F), std::fmax(max.y - min.y, 0.0F)};
    }
    // The smallest rectangle around both.
    Rect Union(const Rect& other) const {
        return FromMinMax({std::fmin(x, other.x), std::fmin(y, other.y)},
                          {std::fmax(Max().x, other.Max().x), std::fmax(Max().y, other.Max().y)});
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
