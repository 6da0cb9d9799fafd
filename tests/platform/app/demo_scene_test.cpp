// A small scene made the way the game makes its screens: a world template and a menu template on the sample
// world's art and a theme, drawn with no display. It leaves a screenshot to look at.
#include <gtest/gtest.h>

#include "platform/graphics/particles.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/component_types.h"
#include "platform/ui/image.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

using Testing::TestApp;

class DemoMenu : public Component {
 public:
  Handle<Node> Panel;
  int opened = 0;
  static constexpr auto Fields() { return std::tuple{Field{"panel", &DemoMenu::Panel}}; }

  void OpenChest() {
    ++opened;
    Node* chest = GetScene().FindNode("World/Chests/Epic");
    chest->Find<SpriteView>()->Picture = Application::Current()->GetAssets().LoadSprite("chest_epic_open");
    chest->FindChild("Sparkles")->Find<ParticleEmitter>()->Play();
  }
};

TEST(DemoScene, MenuAndWorldDrawFromTemplatesAndTheMenuOpensTheChest) {
  TestApp app({.Width = 1280,
               .Height = 720,
               .Resources = {ORRINDEL_PLATFORM_FIXTURES, std::filesystem::path(ORRINDEL_PROJECT_CONTENT)}});
  ComponentTypes::Add<DemoMenu>("DemoMenu").Method("OpenChest", &DemoMenu::OpenChest);
  app.GetAssets().SetTheme("default");
  app.GetAssets().Spawn(app.GetScene(), "demo/world");
  Node& menu = app.GetAssets().Spawn(app.GetScene(), "demo/menu");
  auto* demo = menu.Find<DemoMenu>();
  ASSERT_TRUE(demo && demo->Panel);

  app.Step();
  // Held, the button shows the theme's pressed frame; released, its own again.
  Node* play = app.FindControl("PlayButton");
  auto* face = play->Find<Image>();
  auto normal = face->Picture;
  app.Press(app.ScreenPointOf(*play));
  EXPECT_EQ(face->Picture, app.GetAssets().ThemeFrame("button_green_pressed"));
  app.Release(app.ScreenPointOf(*play));
  EXPECT_EQ(face->Picture, normal);
  EXPECT_EQ(demo->opened, 1);
  app.Tap("OPEN");  // found by what its label shows; the label passes the tap to its button
  EXPECT_EQ(demo->opened, 2);
  auto* sparkles = app.GetScene().FindNode("World/Chests/Epic/Sparkles")->Find<ParticleEmitter>();
  EXPECT_TRUE(app.WaitUntil([&] { return sparkles->Alive() >= 12; }));
  app.SaveScreenshot("platform_demo");
}

}  // namespace
}  // namespace Orrindel::Platform
