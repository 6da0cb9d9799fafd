/*
 * Cuts a local rectangle into textured quads and appends them to a DrawList. The sprite routines
 * first work out how large the picture comes out in the list's pixels and ask the list for an
 * atlas region of that size. Corners then go through the matrix, while fractions of the sprite go
 * through the region's texture coordinates. Stretched, sliced and bar-filled pieces share one
 * helper that drops empty ones; the radial sweep and raw textures add their quads directly.
 * Nothing is kept here between calls.
 */
#include "platform/graphics/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orrindel::Platform {
namespace {

// The length of the column's x and y parts, so rotation does not change it: scale 2 turned by 90
// degrees gives the column (0, 2) and still 2.
double AxisScale(const Mat4& m, int column) { return std::hypot(m.M[0][size_t(column)], m.M[1][size_t(column)]); }

Vec2 Map(const Mat4& m, double x, double y) { return m.TransformPoint({x, y, 0}).XY(); }

// Texture coordinates of a point given as fractions of the sprite (x right, y up).
Vec2 Uv(const AtlasRegion& r, double fx, double fy, const SpriteLook& look) {
  // A flip mirrors the fractions and leaves the corners alone, so the picture turns over inside an
  // unmoved rectangle.
  if (look.FlipX) fx = 1 - fx;
  if (look.FlipY) fy = 1 - fy;
  // V0 is the top of the region and V1 the bottom, so fy = 0 must give V1.
  return {r.U0 + fx * (r.U1 - r.U0), r.V1 - fy * (r.V1 - r.V0)};
}

AtlasRegion Region(DrawList& list, const Sprite& sprite, double pixelWidth, double pixelHeight) {
  return list.Resolve(*sprite.Source, pixelWidth, pixelHeight);
}

// One quad of the rectangle [x0,x1]x[y0,y1] showing the sprite fractions [f0,f1]x[g0,g1].
void Patch(DrawList& list, const AtlasRegion& r, const Mat4& m, const SpriteLook& look, double x0, double y0, double x1,
           double y1, double f0, double g0, double f1, double g1) {
  // Borders of zero width and middles squeezed to nothing arrive here as empty cells and add no
  // quad.
  if (x1 <= x0 || y1 <= y0) return;
  list.AddQuad(*r.Page, {Map(m, x0, y0), Map(m, x1, y0), Map(m, x1, y1), Map(m, x0, y1)},
               {Uv(r, f0, g0, look), Uv(r, f1, g0, look), Uv(r, f1, g1, look), Uv(r, f0, g1, look)}, look.Colour);
}

}  // namespace

void DrawSimple(DrawList& list, const Sprite& sprite, const Mat4& m, const Rect& rect, const SpriteLook& look) {
  double ppu = list.PixelsPerUnit();
  auto region = Region(list, sprite, rect.Width * AxisScale(m, 0) * ppu, rect.Height * AxisScale(m, 1) * ppu);
  Patch(list, region, m, look, rect.X, rect.Y, rect.Right(), rect.Top(), 0, 0, 1, 1);
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Mat4& m, const Rect& rect, const SpriteLook& look,
                double borderScale) {
  if (!sprite.HasBorder()) return DrawSimple(list, sprite, m, rect, look);
  // Rasterised so that the borders come out at their drawn size, sharp; the middle stretches.
  double ppu = list.PixelsPerUnit() * borderScale;
  auto region = Region(list, sprite, sprite.Size.X * AxisScale(m, 0) * ppu, sprite.Size.Y * AxisScale(m, 1) * ppu);
  // Borders are in sprite units, in the order left, bottom, right, top.
  double l = sprite.Border[0] * borderScale, b = sprite.Border[1] * borderScale;
  double r = sprite.Border[2] * borderScale, t = sprite.Border[3] * borderScale;
  // A rectangle smaller than its borders shrinks them in proportion.
  double sx = std::min(1.0, rect.Width / std::max(1e-9, l + r)),
         sy = std::min(1.0, rect.Height / std::max(1e-9, b + t));
  // Borders of 30 and 30 in a rectangle 40 wide get sx = 40/60 and become 20 each, leaving the
  // middle column no width. The 1e-9 floor above keeps an axis without borders from dividing by
  // zero.
  l *= sx, r *= sx, b *= sy, t *= sy;
  double xs[4] = {rect.X, rect.X + l, rect.Right() - r, rect.Right()};
  double ys[4] = {rect.Y, rect.Y + b, rect.Top() - t, rect.Top()};
  // Fractions come from the unscaled borders, so a shrunken corner still shows its whole art: a
  // border of 10 on a sprite 40 wide cuts at 0.25.
  double fs[4] = {0, sprite.Border[0] / sprite.Size.X, 1 - sprite.Border[2] / sprite.Size.X, 1};
  double gs[4] = {0, sprite.Border[1] / sprite.Size.Y, 1 - sprite.Border[3] / sprite.Size.Y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      Patch(list, region, m, look, xs[i], ys[j], xs[i + 1], ys[j + 1], fs[i], gs[j], fs[i + 1], gs[j + 1]);
}

void DrawFilled(DrawList& list, const Sprite& sprite, const Mat4& m, const Rect& rect, const SpriteLook& look,
                FillMethod method, FillOrigin origin, double amount) {
  amount = std::clamp(amount, 0.0, 1.0);
  if (amount <= 0) return;
  double ppu = list.PixelsPerUnit();
  auto region = Region(list, sprite, rect.Width * AxisScale(m, 0) * ppu, rect.Height * AxisScale(m, 1) * ppu);
  bool fromEnd = origin == FillOrigin::End;
  if (method == FillMethod::Horizontal) {
    // The same fractions cut both rectangle and picture, so the art is uncovered, not squeezed:
    // 0.3 from the end shows 0.7 to 1.
    double f0 = fromEnd ? 1 - amount : 0, f1 = fromEnd ? 1 : amount;
    Patch(list, region, m, look, rect.X + f0 * rect.Width, rect.Y, rect.X + f1 * rect.Width, rect.Top(), f0, 0, f1, 1);
    return;
  }
  if (method == FillMethod::Vertical) {
    double g0 = fromEnd ? 1 - amount : 0, g1 = fromEnd ? 1 : amount;
    Patch(list, region, m, look, rect.X, rect.Y + g0 * rect.Height, rect.Right(), rect.Y + g1 * rect.Height, 0, g0, 1,
          g1);
    return;
  }
  // A sweep from twelve o'clock, clockwise (or back from the end), as a fan of triangles.
  Vec2 c = rect.Center();
  double hw = rect.Width / 2, hh = rect.Height / 2;
  // Where a ray from the centre leaves the rectangle, the angle running clockwise from straight
  // up. The nearer of the side and the top or bottom wins; 1e300 stands for an edge the ray runs
  // parallel to.
  auto edge = [&](double angle) {
    double dx = std::sin(angle) * (fromEnd ? -1 : 1), dy = std::cos(angle);
    double k =
        std::min(std::abs(dx) > 1e-12 ? hw / std::abs(dx) : 1e300, std::abs(dy) > 1e-12 ? hh / std::abs(dy) : 1e300);
    return Vec2{c.X + dx * k, c.Y + dy * k};
  };
  // The sweep also stops at each corner it passes, or a triangle would cut that corner off. For a
  // square at 0.5, end is pi and the angles are 0, pi/4, 3pi/4 and pi: three triangles.
  double end = amount * 2 * kPi, corner = std::atan2(hw, hh);
  std::vector<double> angles{0};
  for (double a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  auto uvAt = [&](Vec2 p) { return Uv(region, (p.X - rect.X) / rect.Width, (p.Y - rect.Y) / rect.Height, look); };
  Vec2 mc = Map(m, c.X, c.Y);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 a = edge(angles[i]), b = edge(angles[i + 1]);
    Vec2 ma = Map(m, a.X, a.Y), mb = Map(m, b.X, b.Y);
    // Repeating the last corner makes the quad's second triangle empty, so one quad carries one
    // triangle of the fan.
    list.AddQuad(*region.Page, {mc, ma, mb, mb}, {uvAt(c), uvAt(a), uvAt(b), uvAt(b)}, look.Colour);
  }
}

void DrawTexture(DrawList& list, const Texture& texture, const Mat4& m, const Rect& rect, const Rect& uv,
                 const Color& colour) {
  // uv is given y up (0 at the bottom of the picture), as a raw image's rectangle is.
  list.AddQuad(
      texture,
      {Map(m, rect.X, rect.Y), Map(m, rect.Right(), rect.Y), Map(m, rect.Right(), rect.Top()),
       Map(m, rect.X, rect.Top())},
      {Vec2{uv.X, 1 - uv.Y}, Vec2{uv.Right(), 1 - uv.Y}, Vec2{uv.Right(), 1 - uv.Top()}, Vec2{uv.X, 1 - uv.Top()}},
      colour);
}

void DrawRect(DrawList& list, const Mat4& m, const Rect& rect, const Color& colour) {
  // A white texture leaves the tint as the colour drawn.
  DrawTexture(list, list.White(), m, rect, {0, 0, 1, 1}, colour);
}

}  // namespace Orrindel::Platform
