// A point or an offset on a dungeon's plane, in world units: x grows to the right, y upwards on the screen (depth
// on the ground). Reach and area tests measure with the ground distance, in which the vertical offset counts
// double; movement and the nearest-target choice use the plain distance.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "base/fields.h"

namespace Orrindel::Common {

struct Vector {
  double X = 0;
  double Y = 0;

  constexpr Vector() = default;
  constexpr Vector(double x, double y) : X(x), Y(y) {}

  // "No location": the lowest finite double in both components.
  static constexpr Vector InvalidVector() {
    return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
  }

  constexpr Vector operator+(Vector o) const { return {X + o.X, Y + o.Y}; }
  constexpr Vector operator-(Vector o) const { return {X - o.X, Y - o.Y}; }
  constexpr Vector operator*(double d) const { return {X * d, Y * d}; }
  constexpr Vector operator/(double d) const { return {X / d, Y / d}; }
  constexpr Vector operator-() const { return {-X, -Y}; }

  static constexpr Vector Max(Vector a, Vector b) { return {a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y}; }
  static constexpr Vector Min(Vector a, Vector b) { return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y}; }
  // Not limited to t in [0, 1].
  static constexpr Vector Lerp(Vector a, Vector b, double t) { return a + (b - a) * t; }

  double GetMagnitude() const { return std::sqrt(X * X + Y * Y); }
  double GetDistance(Vector other) const { return (other - *this).GetMagnitude(); }
  // The zero vector gives NaN components; callers normalise non-zero offsets only.
  Vector Normalize() const { return *this / GetMagnitude(); }
  // The length of the offset with its vertical part doubled.
  double GroundMagnitude() const { return std::sqrt(X * X + 4 * Y * Y); }

  // Exact, except that NaN equals NaN (and 0.0 equals -0.0): arrival tests compare positions exactly.
  friend constexpr bool operator==(Vector a, Vector b) { return Same(a.X, b.X) && Same(a.Y, b.Y); }

  size_t Hash() const;
  std::string ToString() const;

 private:
  static constexpr bool Same(double a, double b) { return a == b || (a != a && b != b); }
};

}  // namespace Orrindel::Common

namespace Orrindel {

// {"X": x, "Y": y}; a JSON null reads as the invalid vector.
template <>
struct JsonConverter<Common::Vector> {
  static void Read(const Json& json, Common::Vector& out, const JsonReadOptions& options);
  static Json Write(const Common::Vector& value);
};

}  // namespace Orrindel

template <>
struct std::hash<Orrindel::Common::Vector> {
  size_t operator()(const Orrindel::Common::Vector& v) const { return v.Hash(); }
};
