#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include <GLES3/gl3.h>

#include "platform/assets/asset_error.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/graphics/sprite_view.h"
#include "platform/graphics/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

using Testing::TestApp;
using Rgb = std::array<int, 3>;

struct RenderTest : ::testing::Test {
  TestApp app{{.Width = 320, .Height = 240, .Resources = {ORRINDEL_PLATFORM_FIXTURES}}};
  Scene& scene = app.GetScene();
  Camera& camera = scene.CreateNode("Camera").AddComponent<Camera>();

  void SetUp() override {
    camera.HalfHeight = 120;  // one world unit a pixel
    camera.Background = {0, 0, 0, 1};
  }
  SpriteView& Place(const char* picture, Vec3 at, Vec2 size = {64, 64}) {
    auto& view = scene.CreateNode(picture).AddComponent<SpriteView>();
    view.Picture = app.GetAssets().LoadSprite(std::string("test/") + picture);
    view.Size = size;
    view.GetNode().SetLocalPosition(at);
    return view;
  }
  // The pixel at screen point (x, y), y up from the lower left.
  Rgb Pixel(int x, int y) {
    auto pixels = app.App().GetDisplay().ReadPixels();
    size_t i = (size_t(239 - y) * 320 + size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static bool Near(const Rgb& a, const Rgb& b, int tolerance = 6) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[size_t(i)] - b[size_t(i)]) > tolerance) return false;
    return true;
  }
};

#define EXPECT_PIXEL(x, y, ...)                                                                                      \
  do {                                                                                                               \
    Rgb got = Pixel(x, y), want = __VA_ARGS__;                                                                       \
    EXPECT_TRUE(Near(got, want)) << "at (" << x << ", " << y << ") got " << got[0] << "," << got[1] << "," << got[2] \
                                 << " want " << want[0] << "," << want[1] << "," << want[2];                         \
  } while (0)

TEST_F(RenderTest, SpritesDrawFarToNearAndAMillionthOfDepthDecides) {
  Place("red", {0, 0, 5});
  Place("blue", {0, 0, 5 - 1e-6});  // nearer by a hair, so in front although made later... and earlier below
  Place("green", {100, 0, 0}).DepthBias = 1e-6;  // made first in its pair but pushed back
  Place("white", {100, 0, 0});
  auto& mirrored = Place("red", {-100, 0, 0});
  mirrored.GetNode().SetLocalScale({-1, 1, 1});
  app.Step();
  EXPECT_PIXEL(160, 120, {0, 0, 255});
  EXPECT_PIXEL(260, 120, {255, 255, 255});
  EXPECT_PIXEL(60, 120, {255, 0, 0});
  EXPECT_PIXEL(5, 5, {0, 0, 0});
}

TEST_F(RenderTest, LayerCullingGreyOutAndTint) {
  auto& hidden = Place("white", {-80, 0, 0});
  hidden.GetNode().SetLayer(Layers::Named("Hidden"));
  camera.CullingMask &= ~Layers::Bit(Layers::Named("Hidden"));
  auto& tinted = Place("white", {80, 0, 0});
  tinted.Colour = {1, 0.5f, 0, 1};
  app.Step();
  EXPECT_PIXEL(80, 120, {0, 0, 0});
  EXPECT_PIXEL(240, 120, {255, 128, 0});
  camera.Grey = 1;
  app.Step();
  int grey = static_cast<int>(std::lround(0.299 * 255 + 0.587 * 128));
  EXPECT_PIXEL(240, 120, {grey, grey, grey});
}

TEST_F(RenderTest, RenderTexturesKeepAlphaAndSeveralDrawInOneFrame) {
  auto first = std::make_shared<RenderTexture>(64, 64), second = std::make_shared<RenderTexture>(64, 64);
  int offscreen = Layers::Named("Offscreen");
  camera.CullingMask &= ~Layers::Bit(offscreen);
  auto makeCamera = [&](const char* name, std::shared_ptr<RenderTexture> target, const char* picture, double x) {
    auto& c = scene.CreateNode(name).AddComponent<Camera>();
    c.HalfHeight = 32;
    c.Background = Color::Clear();
    c.CullingMask = Layers::Bit(offscreen);
    c.Target = std::move(target);
    c.GetNode().SetLocalPosition({x, 1000, 0});
    auto& s = Place(picture, {x, 1000, 0}, {32, 64});  // covers the left half of its texture
    s.GetNode().SetLayer(offscreen);
    s.GetNode().SetLocalPosition({x - 16, 1000, 0});
  };
  makeCamera("A", first, "half", 0);
  makeCamera("B", second, "green", 500);
  Node& canvasNode = scene.CreateNode("Canvas");
  auto& canvas = canvasNode.AddComponent<Canvas>();
  canvas.ReferenceSize = {320, 240};
  for (auto [texture, x] : {std::pair{first, -80.0}, std::pair{second, 80.0}}) {
    Node& n = scene.CreateNode("Raw", &canvasNode);
    auto& rect = n.AddComponent<UiRect>();
    rect.Size = {128, 128};
    rect.Offset = {x, 0};
    n.AddComponent<RawImage>().Source = texture;
  }
  Place("white", {0, 0, 10}, {320, 240});  // the world behind the canvas
  app.Step();
  // Half-transparent red over white; the texture's transparent half shows the white world.
  EXPECT_PIXEL(56, 120, {255, 128, 128});
  EXPECT_PIXEL(120, 120, {255, 255, 255});
  EXPECT_PIXEL(216, 120, {0, 255, 0});
  EXPECT_PIXEL(280, 120, {255, 255, 255});
  auto pixels = first->ReadPixels();
  EXPECT_NEAR(pixels[(32 * 64 + 8) * 4 + 3], 128, 3);  // alpha kept in the texture
  EXPECT_EQ(pixels[(32 * 64 + 56) * 4 + 3], 0);
}

TEST_F(RenderTest, CanvasImagesSliceFillMaskAndFadeWithTheirGroup) {
  Node& canvasNode = scene.CreateNode("Canvas");
  canvasNode.AddComponent<Canvas>().ReferenceSize = {320, 240};
  auto image = [&](Node& parent, Vec2 offset, Vec2 size) -> Image& {
    Node& n = scene.CreateNode("Image", &parent);
    auto& rect = n.AddComponent<UiRect>();
    rect.Size = size;
    rect.Offset = offset;
    return n.AddComponent<Image>();
  };
  // A sliced frame keeps its 8-unit black border at any size and stretches the white middle.
  Image& frame = image(canvasNode, {-100, 60}, {100, 80});
  frame.Picture = app.GetAssets().LoadSprite("test/frame");
  auto bordered = std::make_shared<Sprite>(*frame.Picture);
  bordered->Border = {8, 8, 8, 8};
  frame.Picture = bordered;
  frame.Mode = ImageMode::Sliced;
  // A clock sweep half way shows the right half only.
  Image& sweep = image(canvasNode, {60, 60}, {80, 80});
  sweep.Picture = app.GetAssets().LoadSprite("test/green");
  sweep.Mode = ImageMode::Filled;
  sweep.Fill = FillMethod::Radial;
  sweep.FillAmount = 0.5;
  // A mask clips its child; a group at half alpha fades what is under it.
  Image& maskImage = image(canvasNode, {-100, -60}, {40, 40});
  maskImage.GetNode().AddComponent<Mask>().ShowGraphic = false;
  image(maskImage.GetNode(), {0, 0}, {120, 120}).Colour = {1, 0, 0, 1};
  Image& faded = image(canvasNode, {60, -60}, {60, 60});
  faded.GetNode().AddComponent<UiGroup>().Alpha = 0.5f;
  app.Step();
  EXPECT_PIXEL(160 - 100 - 46, 120 + 60, {0, 0, 0});  // inside the left border
  EXPECT_PIXEL(160 - 100 - 30, 120 + 60, {255, 255, 255});
  EXPECT_PIXEL(160 + 60 + 20, 120 + 60, {0, 255, 0});
  EXPECT_PIXEL(160 + 60 - 20, 120 + 60, {0, 0, 0});
  EXPECT_PIXEL(160 - 100, 120 - 60, {255, 0, 0});
  EXPECT_PIXEL(160 - 100 - 30, 120 - 60, {0, 0, 0});  // outside the mask
  EXPECT_PIXEL(160 + 60, 120 - 60, {128, 128, 128});
}

TEST_F(RenderTest, NestedCanvasesThatOverrideSortingDrawInTheirOwnOrderAndFadesTakeTime) {
  auto layer = [&](const char* name, int order, Node* parent) -> Canvas& {
    Node& n = scene.CreateNode(name, parent);
    auto& canvas = n.AddComponent<Canvas>();
    canvas.ReferenceSize = {320, 240};
    canvas.SortOrder = order;
    if (parent) {
      n.AddComponent<UiRect>().Stretch();
      canvas.OverrideSorting = true;
    }
    return canvas;
  };
  auto fill = [&](Canvas& canvas, Color colour) -> Image& {
    Node& n = scene.CreateNode("Fill", &canvas.GetNode());
    n.AddComponent<UiRect>().Size = {100, 100};
    auto& image = n.AddComponent<Image>();
    image.Colour = colour;
    return image;
  };
  Canvas& back = layer("Back", 0, nullptr);
  Canvas& popup = layer("Popup", 10, &back.GetNode());  // nested, yet drawn above the canvas made after it
  Canvas& middle = layer("Middle", 5, nullptr);
  fill(back, {1, 0, 0, 1});
  Image& top = fill(popup, {0, 0, 1, 1});
  fill(middle, {0, 1, 0, 1});
  app.Step();
  EXPECT_PIXEL(160, 120, {0, 0, 255});
  top.CrossFadeAlpha(0, 0.5);
  app.Step(15);  // a quarter second: half way
  EXPECT_PIXEL(160, 120, {0, 128, 128});
  EXPECT_TRUE(app.WaitUntil([&] { return top.Tint().A == 0; }));
  app.Step();
  EXPECT_PIXEL(160, 120, {0, 255, 0});
}

TEST_F(RenderTest, TheCanvasScalerKeepsTheSideItMatchesOnEveryLandscapeShape) {
  Node& n = scene.CreateNode("Canvas");
  auto& canvas = n.AddComponent<Canvas>();
  canvas.ReferenceSize = {1920, 1080};
  struct Shape {
    int Width, Height;
  };
  for (double match : {0.0, 1.0}) {
    canvas.MatchHeight = match;
    for (Shape shape : {Shape{1024, 768}, Shape{1280, 720}, Shape{2400, 1080}}) {
      app.App().GetDisplay().Resize(shape.Width, shape.Height);
      app.Step();
      double aspect = double(shape.Width) / shape.Height;
      Rect root = canvas.RootRect();
      if (match == 0) {
        EXPECT_NEAR(root.Width, 1920, 1e-9) << shape.Width << "x" << shape.Height;
        EXPECT_NEAR(root.Height, 1920 / aspect, 1e-9) << shape.Width << "x" << shape.Height;
      } else {
        EXPECT_NEAR(root.Height, 1080, 1e-9) << shape.Width << "x" << shape.Height;
        EXPECT_NEAR(root.Width, 1080 * aspect, 1e-9) << shape.Width << "x" << shape.Height;
      }
      EXPECT_EQ(app.App().GetDisplay().ReadPixels().size(), size_t(shape.Width) * size_t(shape.Height) * 4);
    }
  }
}

TEST_F(RenderTest, CameraAndCanvasConversionsAgree) {
  camera.GetNode().SetLocalPosition({1000, 500, -10});
  camera.HalfHeight = 60;              // two pixels a world unit
  camera.Viewport = {0.5, 0, 0.5, 1};  // the right half of the screen
  Vec2 screen = camera.WorldToScreen({1010, 490, 3});
  EXPECT_NEAR(screen.X, 240 + 20, 1e-9);
  EXPECT_NEAR(screen.Y, 120 - 20, 1e-9);
  Vec2 viewport = camera.ScreenToViewport(screen);
  EXPECT_NEAR(viewport.X, 0.5 + 20.0 / 160, 1e-9);
  Vec3 back = camera.ScreenToWorld(screen, 3);
  EXPECT_NEAR(back.X, 1010, 1e-9);
  EXPECT_NEAR(back.Y, 490, 1e-9);
  EXPECT_EQ(back.Z, 3);
  // In a canvas that halves the design size, the overlay's local point is half the screen's.
  Node& canvasNode = scene.CreateNode("Canvas");
  auto& canvas = canvasNode.AddComponent<Canvas>();
  canvas.ReferenceSize = {640, 480};
  canvas.Layout();
  Vec2 local = canvas.WorldToLocal(camera, {1010, 490, 3}, canvasNode);
  EXPECT_NEAR(local.X, 260 * 2, 1e-9);
  EXPECT_NEAR(local.Y, 100 * 2, 1e-9);
}

TEST_F(RenderTest, TheBatcherJoinsQuadsOfATextureWhereNothingBetweenOverlapsThem) {
  const uint8_t redPixel[4] = {255, 0, 0, 255}, bluePixel[4] = {0, 0, 255, 255};
  Texture red(1, 1, redPixel), blue(1, 1, bluePixel);
  SpriteAtlas atlas;
  SpriteBatch batch;
  struct Square {
    const Texture* Look;
    double X, Y;
  };
  auto draw = [&](std::initializer_list<Square> squares) {
    DrawList list(atlas);
    double order = 0;
    for (const Square& s : squares) {
      list.BeginItem(0, order++);
      DrawTexture(list, *s.Look, Mat4::Identity(), {s.X, s.Y, 40, 40}, {0, 0, 1, 1}, Color::White());
    }
    list.Sort();
    batch.ResetCounters();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 320, 240);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.Draw(list, Mat4::Ortho(0, 320, 0, 240, -1, 1), 0);
  };
  // Apart from each other, alternating textures take one draw each.
  draw({{&red, 0, 0}, {&blue, 50, 0}, {&red, 100, 0}, {&blue, 150, 0}, {&red, 200, 0}});
  EXPECT_EQ(batch.DrawCallsLastFrame(), 2);
  EXPECT_PIXEL(120, 20, {255, 0, 0});
  EXPECT_PIXEL(170, 20, {0, 0, 255});
  // Each overlapping the one before: every later square stays on top of the earlier.
  draw({{&red, 0, 0}, {&blue, 20, 0}, {&red, 40, 0}, {&blue, 200, 100}, {&red, 210, 110}});
  EXPECT_EQ(batch.DrawCallsLastFrame(), 3) << "the second red one sits on a blue one: it cannot join the first";
  EXPECT_PIXEL(30, 20, {0, 0, 255});
  EXPECT_PIXEL(50, 20, {255, 0, 0});
  EXPECT_PIXEL(215, 115, {255, 0, 0});
  EXPECT_PIXEL(205, 105, {0, 0, 255});
}

TEST_F(RenderTest, AnSvgTakesTheSizeItsRootDeclaresAndOnlyASizeThatRasterisesIsAccepted) {
  struct Case {
    const char* Root;
    int Width, Height;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64">)", 96, 64},
      {R"(<svg stroke-width="3" width='40px' height = "20" viewBox="0 0 80 40">)", 40, 20},
      {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 12">)", 30, 12},
  };
  for (const Case& c : cases) {
    auto picture = Picture::Decode("case", std::string(c.Root) + R"(<rect width="8" height="8"/></svg>)");
    EXPECT_EQ(picture->Width(), c.Width) << c.Root;
    EXPECT_EQ(picture->Height(), c.Height) << c.Root;
    EXPECT_TRUE(picture->IsVector());
  }
  EXPECT_THROW(Picture::Decode("empty", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"></svg>)"),
               AssetError);
  // Decoded without a raster, it still draws at the size asked.
  auto picture = app.GetAssets().LoadSprite("test/red")->Source;
  Raster raster = picture->Rasterise(16, 16);
  EXPECT_EQ(raster.Width, 16);
  EXPECT_EQ(raster.Height, 16);
  ASSERT_FALSE(raster.Empty());
  EXPECT_GE(raster.RowLength, 16);
  EXPECT_EQ(raster.Pixels[0], 255);
  EXPECT_EQ(raster.Pixels[1], 0);
}

std::shared_ptr<const Picture> Box(int width, int height) {
  std::string w = std::to_string(width), h = std::to_string(height);
  return Picture::Decode("box", R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height=")" + h +
                                    R"("><rect width=")" + w + R"(" height=")" + h + R"(" fill="#00ff00"/></svg>)");
}

TEST_F(RenderTest, TheAtlasSharesARasterAmongSizesThatGiveItAndKeepsAShelfOpenForWhatStillFitsIt) {
  SpriteAtlas atlas;
  auto wide = Box(400, 100);
  AtlasRegion first = atlas.Find(*wide, 400, 100), taller = atlas.Find(*wide, 400, 300);
  EXPECT_EQ(taller.Page, first.Page);
  EXPECT_EQ(taller.U0, first.U0);
  EXPECT_EQ(taller.V1, first.V1) << "asked taller than its proportions allow, it rasterises the same";
  // One that needs a page of its own leaves the first page's shelf open for a small one that the new page
  // has no room for.
  AtlasRegion big = atlas.Find(*Box(2000, 2000), 2000, 2000);
  EXPECT_NE(big.Page, first.Page);
  AtlasRegion small = atlas.Find(*Box(40, 80), 40, 80);
  EXPECT_EQ(small.Page, first.Page);
  EXPECT_EQ(small.V0, first.V0) << "it went on a new shelf";
  EXPECT_EQ(atlas.PageCount(), 2u);
}

TEST_F(RenderTest, RastersMadeOneAfterAnotherShareAPageRatherThanFillingGapsOfOlderOnes) {
  SpriteAtlas atlas;
  AtlasRegion first = atlas.Find(*Box(400, 100), 400, 100);
  AtlasRegion big = atlas.Find(*Box(2000, 1960), 2000, 1960);
  ASSERT_NE(big.Page, first.Page);
  // The first page has room for both, but the page that took the last raster has too, and the pictures made
  // together (the parts of a character as it first shows) draw together.
  AtlasRegion arm = atlas.Find(*Box(16, 30), 16, 30), head = atlas.Find(*Box(30, 24), 30, 24);
  EXPECT_EQ(arm.Page, big.Page);
  EXPECT_EQ(head.Page, big.Page);
  // What that page cannot take goes into the room left on the others before a page is added.
  AtlasRegion body = atlas.Find(*Box(90, 120), 90, 120);
  EXPECT_EQ(body.Page, first.Page);
  EXPECT_EQ(atlas.PageCount(), 2u);
}

TEST_F(RenderTest, ReleasingUnusedRastersLetsAPageGoWhoseRastersInUseAreCopiedToAnother) {
  SpriteAtlas& atlas = app.App().GetRenderer().Atlas();
  auto gone = Box(2000, 1500), preloaded = Box(2000, 1500);
  atlas.Find(*gone, 2000, 1500);
  Place("red", {-60, 0, 0});
  app.Step();  // the red sprite goes on the first page, below the raster that nothing draws again
  atlas.Preload(*preloaded, 2000, 1500);
  ASSERT_EQ(atlas.PageCount(), 2u);
  for (int frame = 0; frame < 4; ++frame) app.Step();
  EXPECT_EQ(atlas.PageCount(), 2u) << "released before it was asked to";

  atlas.ReleaseUnused();
  EXPECT_EQ(atlas.PageCount(), 2u) << "released before a frame was drawn after the request";
  // Let go as soon as that frame is drawn, before the next update preloads what the next place shows.
  app.Step();
  EXPECT_EQ(atlas.PageCount(), 1u);
  EXPECT_PIXEL(100, 120, {255, 0, 0});
  atlas.Find(*preloaded, 2000, 1500);
  EXPECT_EQ(atlas.PageCount(), 1u) << "the preloaded raster, not drawn yet, was let go and made again";
}

TEST_F(RenderTest, APreloadedRasterOnceDrawnGoesWithThePlaceThatDrewIt) {
  SpriteAtlas& atlas = app.App().GetRenderer().Atlas();
  AtlasRegion first = atlas.Find(*Box(2000, 1500), 2000, 1500);
  Place("red", {-60, 0, 0});
  app.Step();
  auto backdrop = Box(2000, 1500);
  atlas.Preload(*backdrop, 2000, 1500);
  atlas.Find(*backdrop, 2000, 1500);  // the place's one frame with it
  ASSERT_EQ(atlas.PageCount(), 2u);
  // The place is left a frame later, long before a preload's hold would have run out.
  app.Step();
  atlas.ReleaseUnused();
  app.Step();
  app.Step();
  ASSERT_EQ(atlas.PageCount(), 1u);
  EXPECT_PIXEL(100, 120, {255, 0, 0});
  // Let go too, the first raster, which nothing drew again, left its room to the next.
  AtlasRegion again = atlas.Find(*backdrop, 2000, 1500);
  EXPECT_EQ(again.Page, first.Page) << "the raster drawn and then left was kept on its page";
  EXPECT_EQ(atlas.PageCount(), 1u);
}

TEST_F(RenderTest, APictureKeepsToTheRastersItHasWhereTheyServe) {
  SpriteAtlas atlas;
  auto sprite = Box(200, 100);
  AtlasRegion drawn = atlas.Find(*sprite, 160, 80);
  struct Case {
    const char* What;
    double Width, Height;
    bool Preload, SameRaster;
  };
  for (const Case& c :
       {Case{"a preload takes the raster drawn, not one at the picture's own size", 200, 100, true, true},
        Case{"a draw a little smaller takes the larger raster", 136, 68, false, true},
        Case{"a draw much smaller has its own", 96, 48, false, false},
        Case{"a draw larger has its own", 200, 100, false, false}}) {
    AtlasRegion region = c.Preload ? atlas.Preload(*sprite, c.Width, c.Height) : atlas.Find(*sprite, c.Width, c.Height);
    EXPECT_EQ(region.U0 == drawn.U0 && region.V0 == drawn.V0 && region.U1 == drawn.U1, c.SameRaster) << c.What;
  }
}

TEST_F(RenderTest, RoomLetGoIsTakenByRastersOfOtherHeightsBeforeAPageIsAdded) {
  SpriteAtlas atlas;
  auto kept = Box(40, 40);
  atlas.Find(*Box(2000, 900), 2000, 900);
  atlas.Find(*Box(2000, 900), 2000, 900);
  atlas.Find(*kept, 40, 40);  // on a shelf of its own below the two
  ASSERT_EQ(atlas.PageCount(), 1u);
  // A frame that draws only the small one, after a request to let go of the rest.
  atlas.ReleaseUnused();
  atlas.BeginFrame();
  atlas.Find(*kept, 40, 40);
  atlas.EndFrame();
  // The two shelves let go make one band: a shorter raster takes its top, and a taller one than either shelf
  // was takes the rest.
  AtlasRegion shorter = atlas.Find(*Box(2000, 600), 2000, 600), taller = atlas.Find(*Box(2000, 1100), 2000, 1100);
  EXPECT_EQ(shorter.Page, taller.Page);
  EXPECT_LT(shorter.V1, taller.V0);
  EXPECT_EQ(atlas.PageCount(), 1u);
}

TEST_F(RenderTest, AReleasedPagesTextureServesTheNextPageWantedUpToABound) {
  SpriteAtlas atlas;
  std::set<const Texture*> textures;
  for (int i = 0; i < 4; ++i) textures.insert(atlas.Find(*Box(2000, 1500), 2000, 1500).Page);
  ASSERT_EQ(atlas.PageCount(), 4u);
  atlas.ReleaseUnused();
  atlas.BeginFrame();
  atlas.EndFrame();
  EXPECT_EQ(atlas.PageCount(), 1u);
  EXPECT_EQ(atlas.PageCount() + atlas.KeptTextureCount(), SpriteAtlas::kKeptTextures)
      << "textures beyond the bound are deleted";
  // The next pages wanted take the kept textures rather than new ones.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(textures.contains(atlas.Find(*Box(2000, 1500), 2000, 1500).Page));
  EXPECT_EQ(atlas.KeptTextureCount(), 0u);
}

// Two coverage texels, full and a quarter, across a 100 x 50 rectangle in the label orange.
class CoverageStrip final : public Drawable {
 public:
  void Draw(DrawList& list) override {
    static const uint8_t coverage[2] = {255, 64};
    if (!texture) texture = Texture::Coverage(2, 1, coverage);
    DrawTexture(list, *texture, GetNode().WorldMatrix(), {0, 0, 100, 50}, {0, 0, 1, 1}, {1, 0.5f, 0, 1});
  }
  Bounds GetBounds() const override { return {{0, 0, 0}, {100, 50, 0}}; }

 private:
  std::unique_ptr<Texture> texture;
};

TEST_F(RenderTest, ACoverageTextureDrawsAsItsColourWithTheCoverageForAlpha) {
  scene.CreateNode("Strip").AddComponent<CoverageStrip>();
  app.Step();
  EXPECT_PIXEL(160 + 25, 120 + 25, {255, 128, 0});
  EXPECT_PIXEL(160 + 75, 120 + 25, {64, 32, 0});  // a quarter of the colour, over black
  EXPECT_PIXEL(160 - 10, 120 + 25, {0, 0, 0});
}

TEST_F(RenderTest, ScreenshotsArePngFilesInTheScreenshotFolder) {
  Place("green", {0, 0, 0});
  app.Step();
  auto file = app.SaveScreenshot("platform_render_test");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
}  // namespace Orrindel::Platform
