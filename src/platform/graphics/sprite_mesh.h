// The quads of a sprite in a rectangle, shared by world sprites and UI images: simple (stretched), sliced
// (corners kept, edges and middle stretched), filled (a bar or a clock sweep showing part of it) and tiled-free
// raw texture quads. Rectangles are in the node's local space; `toSpace` maps them into the DrawList's space.
#pragma once

#include "platform/assets/picture.h"
#include "platform/graphics/draw_list.h"

namespace Orrindel::Platform {

enum class FillMethod { Horizontal, Vertical, Radial };
enum class FillOrigin { Start, End };  // left or bottom for bars; for the sweep, from the top going clockwise or back

struct SpriteLook {
  Color Colour;
  bool FlipX = false, FlipY = false;
};

void DrawSimple(DrawList& list, const Sprite& sprite, const Mat4& toSpace, const Rect& rect, const SpriteLook& look);
void DrawSliced(DrawList& list, const Sprite& sprite, const Mat4& toSpace, const Rect& rect, const SpriteLook& look,
                double borderScale = 1);
void DrawFilled(DrawList& list, const Sprite& sprite, const Mat4& toSpace, const Rect& rect, const SpriteLook& look,
                FillMethod method, FillOrigin origin, double amount);
void DrawTexture(DrawList& list, const Texture& texture, const Mat4& toSpace, const Rect& rect, const Rect& uv,
                 const Color& colour);
// A plain tinted rectangle.
void DrawRect(DrawList& list, const Mat4& toSpace, const Rect& rect, const Color& colour);

}  // namespace Orrindel::Platform
