#include "platform/ui/text/text_drawing.h"

#include "platform/graphics/sprite_mesh.h"
#include "platform/text/font_library.h"
#include "platform/ui/text/glyph_textures.h"

namespace Orrindel::Platform {

void DrawTextLayout(DrawList& list, const TextLayout& layout, const Mat4& m, const Rect& r, const Color& tint,
                    const SpriteFinderFunction& sprites) {
  FontLibrary& fonts = FontLibrary::Default();
  auto corner = [&m](double x, double y) { return m.TransformPoint({x, y, 0}).XY(); };
  for (const TextQuad& q : layout.Quads) {
    Color colour = q.Color * tint;
    Rect at{r.X + q.X, r.Y + q.Y, q.Width, q.Height};
    if (q.Type == TextQuad::Kind::Sprite) {
      if (auto sprite = sprites ? sprites(q.Sprite) : nullptr)
        DrawSimple(list, *sprite, m, at, SpriteLook{Color{1, 1, 1, colour.A}, false, false});
      continue;
    }
    const Texture& page = GlyphTextures::Default().Page(fonts.Atlas(), q.Page);
    constexpr double size = GlyphAtlas::kPageSize;
    double u0 = q.AtlasX / size, v0 = q.AtlasY / size;
    double u1 = (q.AtlasX + q.AtlasWidth) / size, v1 = (q.AtlasY + q.AtlasHeight) / size;
    list.AddQuad(page,
                 {corner(at.X, at.Y), corner(at.Right(), at.Y), corner(at.Right(), at.Top()), corner(at.X, at.Top())},
                 {Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u1, v0}, Vec2{u0, v0}}, colour);
  }
}

}  // namespace Orrindel::Platform
