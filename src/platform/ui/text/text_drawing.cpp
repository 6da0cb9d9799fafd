#include "platform/ui/text/text_drawing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/display.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/text/font_library.h"
#include "platform/ui/text/glyph_textures.h"

namespace Orrindel::Platform {
namespace {

// Alphas from here up draw the text as it is: opaque to the eye.
constexpr float kOpaqueAlpha = 254.5f / 255;
// The largest picture a text composes into, in pixels a side; a larger text draws quad by quad.
constexpr int kLargestPicture = 2048;
// Pictures grow in steps of this many pixels, so that a text that changes a little keeps its texture.
constexpr int kPictureStep = 64;
// A pixel of transparent margin around the composed text, so that filtering at its edges reads nothing else.
constexpr int kPictureMargin = 1;

// The batcher that composes pictures, one for each display's context, as glyph textures are.
SpriteBatch& PictureBatch() {
  static std::unique_ptr<SpriteBatch> batch;
  static std::vector<std::unique_ptr<SpriteBatch>> stale;  // of contexts that have gone; their names may be reused
  static uint64_t display = 0;
  if (!batch || display != Display::Generation()) {
    if (batch) stale.push_back(std::move(batch));
    batch = std::make_unique<SpriteBatch>();
    display = Display::Generation();
  }
  return *batch;
}

void DrawQuads(DrawList& list, const TextLayout& layout, const Mat4& m, const Rect& r, const Color& tint,
               float alphaFactor, const SpriteFinderFunction& sprites) {
  FontLibrary& fonts = FontLibrary::Default();
  auto corner = [&m](double x, double y) { return m.TransformPoint({x, y, 0}).XY(); };
  for (const TextQuad& q : layout.Quads) {
    Color colour = q.Color * tint;
    colour.A *= alphaFactor;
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

// Composes the text opaque (its most opaque quad, of alpha `mostOpaque`, at full alpha) into the picture and
// draws the picture at the text's alpha. False when the text is too large for a picture.
bool DrawComposed(DrawList& list, const TextLayout& layout, const Mat4& m, const Rect& r, const Color& tint,
                  float mostOpaque, const SpriteFinderFunction& sprites, TextPicture& picture) {
  Rect bounds;
  bool first = true;
  for (const TextQuad& q : layout.Quads) {
    Rect at{r.X + q.X, r.Y + q.Y, q.Width, q.Height};
    if (first) {
      bounds = at;
      first = false;
      continue;
    }
    double x0 = std::min(bounds.X, at.X), y0 = std::min(bounds.Y, at.Y);
    bounds = {x0, y0, std::max(bounds.Right(), at.Right()) - x0, std::max(bounds.Top(), at.Top()) - y0};
  }
  // Pixels of the picture a unit of the text: those of the screen, so that it is composed at the size it shows.
  Vec3 axis = m.TransformVector({1, 0, 0});
  double scale = std::hypot(axis.X, axis.Y) * list.PixelsPerUnit();
  if (first || !(scale > 0)) return true;
  double margin = kPictureMargin / scale;
  bounds = {bounds.X - margin, bounds.Y - margin, bounds.Width + 2 * margin, bounds.Height + 2 * margin};
  int width = static_cast<int>(std::ceil(bounds.Width * scale)),
      height = static_cast<int>(std::ceil(bounds.Height * scale));
  if (width > kLargestPicture || height > kLargestPicture) return false;
  bounds.Width = width / scale;
  bounds.Height = height / scale;

  RenderTexture& target = picture.Target(width, height);
  DrawList composed(list.Atlas());
  composed.SetPixelsPerUnit(scale);
  DrawQuads(composed, layout, Mat4::Identity(), r, Color{tint.R, tint.G, tint.B, 1}, 1 / mostOpaque, sprites);
  GLint framebuffer = 0, viewport[4] = {};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  PictureBatch().Draw(composed, Mat4::Ortho(bounds.X, bounds.Right(), bounds.Y, bounds.Top(), -1, 1), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  // The picture fills the lower left of the texture; uvs count from its top, which the texture flips.
  double u = double(width) / target.Width(), v = 1 - double(height) / target.Height();
  auto corner = [&m](double x, double y) { return m.TransformPoint({x, y, 0}).XY(); };
  list.AddQuad(target,
               {corner(bounds.X, bounds.Y), corner(bounds.Right(), bounds.Y), corner(bounds.Right(), bounds.Top()),
                corner(bounds.X, bounds.Top())},
               {Vec2{0, 1}, Vec2{u, 1}, Vec2{u, v}, Vec2{0, v}}, Color{1, 1, 1, mostOpaque * tint.A});
  return true;
}

}  // namespace

TextPicture::~TextPicture() {
  // A texture of a context that has gone is forgotten, not deleted: its name may belong to another now.
  if (pixels && display != Display::Generation()) (void)pixels.release();  // NOLINT(bugprone-unused-return-value)
}

RenderTexture& TextPicture::Target(int width, int height) {
  if (pixels && display != Display::Generation()) (void)pixels.release();  // NOLINT(bugprone-unused-return-value)
  if (!pixels || pixels->Width() < width || pixels->Height() < height) {
    auto step = [](int pixels) { return (pixels + kPictureStep - 1) / kPictureStep * kPictureStep; };
    int w = std::max(step(width), pixels ? pixels->Width() : 0),
        h = std::max(step(height), pixels ? pixels->Height() : 0);
    pixels = std::make_unique<RenderTexture>(w, h);
    display = Display::Generation();
  }
  return *pixels;
}

void DrawTextLayout(DrawList& list, const TextLayout& layout, const Mat4& m, const Rect& r, const Color& tint,
                    const SpriteFinderFunction& sprites, TextPicture* picture) {
  float mostOpaque = 0;
  bool outlined = false;
  for (const TextQuad& q : layout.Quads) {
    mostOpaque = std::max(mostOpaque, q.Color.A);
    outlined = outlined || q.Type == TextQuad::Kind::Outline;
  }
  float textAlpha = mostOpaque * tint.A;
  if (picture && outlined && textAlpha * list.AlphaScale() < kOpaqueAlpha) {
    if (textAlpha <= 0) return;
    if (DrawComposed(list, layout, m, r, tint, mostOpaque, sprites, *picture)) return;
  }
  DrawQuads(list, layout, m, r, tint, 1, sprites);
}

}  // namespace Orrindel::Platform
