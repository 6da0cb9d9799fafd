/*
 * Builds, multiplies, inverts and splits the affine matrices that place nodes. The builders start
 * from the identity and fill in only what differs. A product applies its right operand first, so a
 * world matrix is the parent's times the local one. Inverse and Decompose ignore the last row,
 * which must be 0, 0, 0, 1.
 */
#include "platform/scene/math.h"

namespace Orrindel::Platform {

Mat4 Mat4::Translation(Vec3 t) {
  Mat4 m;
  m.M[0][3] = t.X;
  m.M[1][3] = t.Y;
  m.M[2][3] = t.Z;
  return m;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 m;
  m.M[0][0] = s.X;
  m.M[1][1] = s.Y;
  m.M[2][2] = s.Z;
  return m;
}

Mat4 Mat4::Rotation(Vec3 e) {
  // kDegrees is the number of degrees in a radian, so dividing by it gives radians.
  double a = e.X / kDegrees, b = e.Y / kDegrees, c = e.Z / kDegrees;
  double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c), sc = std::sin(c);
  Mat4 m;
  m.M[0] = {cc * cb, cc * sb * sa - sc * ca, cc * sb * ca + sc * sa, 0};
  m.M[1] = {sc * cb, sc * sb * sa + cc * ca, sc * sb * ca - cc * sa, 0};
  m.M[2] = {-sb, cb * sa, cb * ca, 0};
  return m;
}

Mat4 Mat4::Ortho(double l, double r, double b, double t, double n, double f) {
  Mat4 m;
  // Maps l to -1 and r to 1: with 0 and 800 the factor is 0.0025 and the offset -1, so 400 lands
  // on 0. Opposite bounds must differ, or this divides by zero.
  m.M[0] = {2 / (r - l), 0, 0, -(r + l) / (r - l)};
  m.M[1] = {0, 2 / (t - b), 0, -(t + b) / (t - b)};
  m.M[2] = {0, 0, -2 / (f - n), -(f + n) / (f - n)};
  return m;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += M[i][k] * o.M[k][j];
      r.M[i][j] = s;
    }
  return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {M[0][0] * p.X + M[0][1] * p.Y + M[0][2] * p.Z + M[0][3],
          M[1][0] * p.X + M[1][1] * p.Y + M[1][2] * p.Z + M[1][3],
          M[2][0] * p.X + M[2][1] * p.Y + M[2][2] * p.Z + M[2][3]};
}

// Leaves out the translation, as suits directions and offsets.
Vec3 Mat4::TransformVector(Vec3 v) const {
  return {M[0][0] * v.X + M[0][1] * v.Y + M[0][2] * v.Z, M[1][0] * v.X + M[1][1] * v.Y + M[1][2] * v.Z,
          M[2][0] * v.X + M[2][1] * v.Y + M[2][2] * v.Z};
}

Mat4 Mat4::Inverse() const {
  // Affine inverse: invert the 3x3 part, then the translation.
  const auto& a = M;
  double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Mat4 r;
  if (det == 0) {
    // A zero scale collapses the space; mapping every point to the origin is the least surprising answer.
    r.M[0][0] = r.M[1][1] = r.M[2][2] = 0;
    return r;
  }
  double inv = 1 / det;
  r.M[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  r.M[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.M[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.M[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  r.M[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.M[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.M[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  r.M[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.M[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  // The inverse of p' = A * p + t has translation -(A inverse * t). With scale 2 and t.X = 10 that
  // is -5, so 14 goes back to 7 - 5 = 2.
  Vec3 t = r.TransformVector(TranslationPart());
  r.M[0][3] = -t.X;
  r.M[1][3] = -t.Y;
  r.M[2][3] = -t.Z;
  return r;
}

void Mat4::Decompose(Vec3& translation, Vec3& euler, Vec3& scale) const {
  translation = TranslationPart();
  // Each column is a rotated axis multiplied by its scale, so its length gives the scale without
  // the sign.
  Vec3 cx{M[0][0], M[1][0], M[2][0]}, cy{M[0][1], M[1][1], M[2][1]}, cz{M[0][2], M[1][2], M[2][2]};
  scale = {cx.Length(), cy.Length(), cz.Length()};
  double det = M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
               M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
  // The determinant shows a mirroring but not its axis, so x takes the sign. A scale of (1, -1, 1)
  // comes back as (-1, 1, 1) with a half turn about z.
  if (det < 0) scale.X = -scale.X;
  // A column of zero scale is divided by 1 and stays zero instead of becoming NaN.
  auto safe = [](double s) { return s == 0 ? 1.0 : s; };
  cx = cx * (1 / safe(scale.X));
  cy = cy * (1 / safe(scale.Y));
  cz = cz * (1 / safe(scale.Z));
  // Columns of R = Rz * Ry * Rx: r20 = -sin(b), r21 = cos(b) sin(a), r22 = cos(b) cos(a).
  double r20 = std::clamp(cx.Z, -1.0, 1.0);
  double b = std::asin(-r20), a, c;
  if (std::abs(r20) < 0.9999999) {
    a = std::atan2(cy.Z, cz.Z);
    c = std::atan2(cx.Y, cx.X);
  } else {
    // With b at 90 or -90 degrees, x and z turn about the same axis, so only their combination is
    // known. All of it goes to z: (30, 90, 50) comes back as (0, 90, 20).
    a = 0;
    c = std::atan2(-cy.X, cy.Y);
  }
  auto clean = [](double degrees) { return std::abs(degrees) < 1e-9 ? 0.0 : degrees; };
  euler = {clean(a * kDegrees), clean(b * kDegrees), clean(c * kDegrees)};
}

}  // namespace Orrindel::Platform
