/*
 * Small value types for positions, colours and 2D transforms, plus the degree and radian
 * conversions that the transforms rely on. Callers give and read angles in degrees; radians appear
 * only around the trigonometry. Transforms compose right to left, so parent * child takes a
 * child-local point to the parent's outer space.
 */
#pragma once
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec2 xy() const { return {x, y}; }
    bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

constexpr float kPi = 3.14159265358979f;
inline float degToRad(float d) { return d * kPi / 180.0f; }
inline float radToDeg(float r) { return r * 180.0f / kPi; }

// 2D affine transform: world = m * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
    // Scales first, then rotates, then moves. With t = (10, 0), 90 degrees and s = (2, 1), the
    // point (1, 0) lands on (10, 2).
    static Affine trs(Vec2 t, float rotDeg, Vec2 s) {
        float r = degToRad(rotDeg), cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const {
        float det = a * d - b * c;
        // A zero scale on either axis cannot be undone; the identity comes back instead of a
        // division by zero.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    float rotationDeg() const { return radToDeg(std::atan2(b, a)); }
    // Column lengths, so the sign of a mirrored axis is lost: -2 reads as 2.
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace eng
