/*
 * Places a sprite through its node's world matrix: one local rectangle, set by pivot and size,
 * feeds both the drawing and the bounds, so the two agree.
 */
#include "platform/graphics/sprite_view.h"

#include "platform/scene/node.h"

namespace Orrindel::Platform {

Rect SpriteView::LocalRect() const {
  if (!Picture) return {};
  // One positive axis is enough for Size to replace the sprite's size on both.
  Vec2 size = Size.X > 0 || Size.Y > 0 ? Size : Picture->Size;
  return {-Picture->Pivot.X * size.X, -Picture->Pivot.Y * size.Y, size.X, size.Y};
}

void SpriteView::Draw(DrawList& list) {
  if (!Picture) return;
  SpriteLook look{Colour, FlipX, FlipY};
  if (Sliced)
    DrawSliced(list, *Picture, GetNode().WorldMatrix(), LocalRect(), look);
  else
    DrawSimple(list, *Picture, GetNode().WorldMatrix(), LocalRect(), look);
}

Bounds SpriteView::GetBounds() const {
  Rect r = LocalRect();
  const Mat4& m = GetNode().WorldMatrix();
  Vec3 first = m.TransformPoint({r.X, r.Y, 0});
  Bounds b{first, first};
  // Under rotation any corner may be the extreme one, so all four are mapped.
  for (Vec3 p : {Vec3{r.Right(), r.Y}, Vec3{r.Right(), r.Top()}, Vec3{r.X, r.Top()}})
    b.Encapsulate(m.TransformPoint(p));
  return b;
}

}  // namespace Orrindel::Platform
