// Geometry and colour as small value types. Positions are doubles, so that a depth bias of a millionth survives
// at any distance; the renderer narrows to floats only for the vertices it sends to the GPU.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Orrindel::Platform {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegrees = 180.0 / kPi;

struct Vec2 {
  double X = 0, Y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
  constexpr Vec2 operator*(double s) const { return {X * s, Y * s}; }
  constexpr Vec2 operator/(double s) const { return {X / s, Y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  double Length() const { return std::hypot(X, Y); }
};

struct Vec3 {
  double X = 0, Y = 0, Z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(double x, double y, double z = 0) : X(x), Y(y), Z(z) {}
  constexpr Vec3(Vec2 v) : X(v.X), Y(v.Y) {}
  constexpr Vec3 operator+(Vec3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
  constexpr Vec3 operator*(double s) const { return {X * s, Y * s, Z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {X, Y}; }
  double Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
};

// An axis-aligned rectangle: its lower-left corner and its size, y up.
struct Rect {
  double X = 0, Y = 0, Width = 0, Height = 0;
  constexpr double Right() const { return X + Width; }
  constexpr double Top() const { return Y + Height; }
  constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X <= Right() && p.Y >= Y && p.Y <= Top(); }
  constexpr bool operator==(const Rect&) const = default;
  Rect Intersect(const Rect& o) const {
    double x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
    double x1 = std::min(Right(), o.Right()), y1 = std::min(Top(), o.Top());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
};

// World-space bounds of what a node draws or hits.
struct Bounds {
  Vec3 Min, Max;
  constexpr Vec3 Center() const { return {(Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2, (Min.Z + Max.Z) / 2}; }
  constexpr Vec3 Size() const { return Max - Min; }
  void Encapsulate(Vec3 p) {
    Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y), std::min(Min.Z, p.Z)};
    Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y), std::max(Max.Z, p.Z)};
  }
};

// Linear RGBA, each 0 to 1, straight (not premultiplied) alpha.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;
  constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float a) const { return {R, G, B, a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBBAA.
  static constexpr Color FromHex(uint32_t rgba) {
    return {float((rgba >> 24) & 0xFF) / 255.f, float((rgba >> 16) & 0xFF) / 255.f, float((rgba >> 8) & 0xFF) / 255.f,
            float(rgba & 0xFF) / 255.f};
  }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// A 4x4 affine matrix, row-major, acting on column vectors: p' = M * p.
struct Mat4 {
  std::array<std::array<double, 4>, 4> M{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(Vec3 t);
  static Mat4 Scale(Vec3 s);
  // Degrees about x, then y, then z (R = Rz * Ry * Rx).
  static Mat4 Rotation(Vec3 eulerDegrees);
  static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s) { return Translation(t) * Rotation(eulerDegrees) * Scale(s); }
  static Mat4 Ortho(double left, double right, double bottom, double top, double near, double far);

  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformVector(Vec3 v) const;
  Mat4 Inverse() const;
  Vec3 TranslationPart() const { return {M[0][3], M[1][3], M[2][3]}; }
  // Splits into translation, Euler angles and scale; a mirrored matrix gives a negative x scale.
  void Decompose(Vec3& translation, Vec3& eulerDegrees, Vec3& scale) const;
};

}  // namespace Orrindel::Platform
