/*
 * Provides the small value types and helpers for 2D geometry, with angles in degrees at the
 * interface and radians only inside the trigonometric calls. Vec2 is the base: Box is a pair of
 * corners, and Affine is three vectors that map points, directions, boxes and other maps.
 * Operations return new values, apart from the compound assignments. Box expects min not to exceed
 * max, and nothing enforces it.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }
/// Extrapolates when `t` is outside 0..1.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  // Works for any type with +, - and a float factor, such as Vec2. Mix(10.f, 20.f, 1.5f) gives 25.
  return from + (to - from) * t;
}
/// Clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) { return Mix(from, to, Clamp01(t)); }
// Stops at `to` instead of overshooting: with a step of 3 towards 10, 0 becomes 3 and 9 becomes
// 10. The step must not be negative, as std::clamp needs its bounds in order.
constexpr float MoveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Multiplies component by component and is no dot product: (2, 3) * (4, 5) is (8, 15).
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  /// Length 1, or zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
  }
  /// Anticlockwise from +x, in -180..180.
  float Degrees() const { return std::atan2(y, x) * kDegreesPerRadian; }
  static Vec2 FromDegrees(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  }
};

/// A position with its drawing depth: a smaller z is in front.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Explicit, so that a Vec2 does not silently become a Vec3 at depth 0.
  constexpr explicit Vec3(Vec2 plane, float z = 0) : x(plane.x), y(plane.y), z(z) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec3&) const = default;
  // Depth counts like the other axes: (3, 4, 12) has length 13, not 5. For a distance in the
  // plane, take xy() first.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return Mix(from, to, Clamp01(t)); }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return Mix(from, to, Clamp01(t)); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

/// An upright rectangle.
struct Box {
  Vec2 min, max;

  // A centre of (5, 5) and a size of (4, 2) give the corners (3, 4) and (7, 6).
  static constexpr Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Box& other) const {
    // Edges belong to the box, here as in Contains, so boxes that merely touch overlap.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  constexpr Box Union(const Box& other) const {
    // A default Box is the point at the origin, so a union begun from one always takes in the
    // origin; begin from the first real box instead.
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  /// Has a negative size when the two do not overlap.
  constexpr Box Intersection(const Box& other) const {
    // Spans 0..4 and 6..9 give min 6 and max 4, a size of -2; boxes that only touch give 0.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Box&) const = default;
};

/// Maps a local space into its parent's: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    // Skips the trigonometry, so an unturned map has exact zeros off the diagonal.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 turn = Vec2::FromDegrees(degrees);
    // Scales first, then turns, then moves. The y axis is the turned x axis a further quarter turn
    // anticlockwise. With 90 degrees, scale (2, 3) and position (10, 0), the axes are about (0, 2)
    // and (-3, 0), and the point (1, 0) lands at (10, 2).
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }
  // Leaves out the origin, so it suits offsets and sizes; use operator* for points.
  constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    // Applies `inner` first: (outer * inner) * p equals outer * (inner * p). The axes are
    // directions, so only the origin is mapped as a point.
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  /// The upright box around the mapped one.
  Box operator*(const Box& box) const {
    const Vec2 size = box.size();
    // The mapped shape stays symmetric about its mapped centre, so summing the absolute reach of
    // both axes gives the extent. A 4 by 2 box turned by 90 degrees becomes 2 by 4.
    return Box::Around(*this * box.centre(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                              std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
  /// A collapsed space maps everything back to its origin.
  constexpr Affine Inverse() const {
    // The determinant: the signed area spanned by the axes, negative for a mirrored space.
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // Needs the inverse axes set just above. For a scale of 2 and origin (10, 0), the axes become
    // 0.5 and the origin (-5, 0), which takes (12, 0) back to (1, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace engine
