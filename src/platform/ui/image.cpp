/*
 * Turns a node's rectangle, sprite and colour into draw calls, placed by the node's world matrix.
 * An Image first settles its rectangle in DrawnRect, then draws by Mode, or as a flat colour when
 * it has no sprite.
 */
#include "platform/ui/image.h"

#include "platform/scene/node.h"

namespace Orrindel::Platform {

Rect Image::DrawnRect() const {
  UiRect* rect = GetRect();
  if (!rect) return {};
  Rect r = rect->LocalRect();
  if (!PreserveAspect || !Picture || Picture->Size.X <= 0 || Picture->Size.Y <= 0) return r;
  double aspect = Picture->Size.X / Picture->Size.Y;
  double w = r.Width, h = r.Height;
  // The comparison flips when covering. For aspect 2 in a 100 x 100 rectangle, fitting keeps the
  // width and gives 100 x 50, while covering keeps the height and gives 200 x 100.
  if ((w / h > aspect) != CoverRect)
    w = h * aspect;
  else
    h = w / aspect;
  // The pivot shares out the difference; a covering width of 200 in 100 at pivot 0.5 starts 50 to
  // the left.
  return {r.X + (r.Width - w) * rect->Pivot.X, r.Y + (r.Height - h) * rect->Pivot.Y, w, h};
}

void Image::Draw(DrawList& list) {
  if (!GetRect()) return;
  const Mat4& m = GetNode().WorldMatrix();
  Rect r = DrawnRect();
  SpriteLook look{DrawColour(), FlipX, false};
  if (!Picture) {
    if (Mode == ImageMode::Filled) {
      double a = std::clamp(FillAmount, 0.0, 1.0);
      if (Fill == FillMethod::Vertical)
        r = {r.X, Origin == FillOrigin::End ? r.Top() - r.Height * a : r.Y, r.Width, r.Height * a};
      else
        r = {Origin == FillOrigin::End ? r.Right() - r.Width * a : r.X, r.Y, r.Width * a, r.Height};
    }
    return DrawRect(list, m, r, look.Colour);
  }
  switch (Mode) {
    case ImageMode::Simple: return DrawSimple(list, *Picture, m, r, look);
    case ImageMode::Sliced: return DrawSliced(list, *Picture, m, r, look, BorderScale);
    case ImageMode::Filled: return DrawFilled(list, *Picture, m, r, look, Fill, Origin, FillAmount);
  }
}

void RawImage::Draw(DrawList& list) {
  UiRect* rect = GetRect();
  if (!rect || !Source) return;
  DrawTexture(list, *Source, GetNode().WorldMatrix(), rect->LocalRect(), UvRect, DrawColour());
}

}  // namespace Orrindel::Platform
