/*
 * Plain value types whose operators work component by component and return new values, with a
 * clamped blend and the two angle factors.
 */
#pragma once

// Small vector types and blends in single precision, as game code uses them.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    // Compares exactly, with no tolerance, so results of different calculations may differ in the
    // last bits.
    bool operator==(const Vector2&) const = default;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Not a dot product: {2, 3} * {4, 5} gives {8, 15}.
    Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Linear blend with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    // Beyond the range the result stays at an end: Lerp(10, 20, 1.5) clamps t to 1 and gives 20,
    // while t = 0.25 gives 12.5.
    return a + (b - a) * Clamp01(t);
}

inline constexpr float RAD_TO_DEG = 57.29578f;
inline constexpr float DEG_TO_RAD = 1.0f / 57.29578f;

}  // namespace engine
