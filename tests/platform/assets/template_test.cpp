/*
 * Covers how the asset store turns JSON templates, sounds and zip bundles into nodes and shared
 * assets. The suite registers its test components once, and each test gets its own store and
 * scene. Spawning a template fills the components' declared fields before their creation hooks run
 * and binds button actions to methods. The test screen records what is called on it, so the tests
 * can compare both the calls and their order. Asynchronous loads settle as the store is stepped,
 * and failed loads are checked through the error text.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "base/log.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_source.h"

namespace Orrindel::Platform {
namespace {

class TestLabel : public Component, public TextSource {
 public:
  std::string Text;
  static constexpr auto Fields() { return std::tuple{Field{"text", &TestLabel::Text}}; }
  std::string ShownText() const override { return Text; }
};

enum class Mood { Calm, Cheerful };
constexpr auto EnumEntries(Mood) {
  return std::array{EnumEntry{Mood::Calm, "Calm"}, EnumEntry{Mood::Cheerful, "Cheerful"}};
}

struct Settings {
  double Volume = 1;
  bool Muted = false;
  static constexpr auto Fields() {
    return std::tuple{Field{"volume", &Settings::Volume}, Field{"muted", &Settings::Muted}};
  }
};

// Holds fields of many kinds at once: handles to components, shared assets, an enum, a list, a
// nested object and a colour. The call log and the creation flag are left out of Fields, so a
// template cannot set them.
class TestScreen : public Component {
 public:
  Handle<TestLabel> Title;
  Handle<Button> Ok;
  std::shared_ptr<const Sprite> Icon;
  std::shared_ptr<const Template> Next;
  Mood Feeling = Mood::Calm;
  std::vector<std::string> Tags;
  Settings Options;
  Color Ink;
  std::vector<std::string> calls;
  bool enabledWhenCreated = false;

  static constexpr auto Fields() {
    using T = TestScreen;
    // The strings are the names used in templates and need not match the members: "mood" fills
    // Feeling and "settings" fills Options.
    return std::tuple{Field{"title", &T::Title},      Field{"ok", &T::Ok},        Field{"icon", &T::Icon},
                      Field{"next", &T::Next},        Field{"mood", &T::Feeling}, Field{"tags", &T::Tags},
                      Field{"settings", &T::Options}, Field{"ink", &T::Ink}};
  }
  void Select(int index) { calls.push_back("Select " + std::to_string(index)); }
  void Say(const std::string& text) { calls.push_back("Say " + text); }

 protected:
  // Fields are filled before any hook runs.
  void OnCreated() override { enabledWhenCreated = Title && Ok && Icon; }
};

struct TemplateTest : ::testing::Test {
  // Component types are registered through static calls, so once for the suite is enough, and it
  // has to happen before the first spawn looks a component up by name.
  static void SetUpTestSuite() {
    RegisterPlatformComponents();
    ComponentTypes::Add<TestLabel>("TestLabel");
    ComponentTypes::Add<TestScreen>("TestScreen").Method("Select", &TestScreen::Select).Method("Say", &TestScreen::Say);
  }
  std::filesystem::path fixtures = ORRINDEL_PLATFORM_FIXTURES;
  std::filesystem::path bundles = std::filesystem::path(testing::TempDir()) / "orrindel_bundles";
  // Built from the two paths above, so they must be declared first. The scene comes after and is
  // therefore destroyed before the assets its nodes use.
  Assets assets{fixtures, bundles};
  Scene scene;
  void SetUp() override { assets.SetTheme("test"); }
};

TEST_F(TemplateTest, IncludesOverridesThemeReferencesAndActionsComeThroughTheSpawn) {
  Node& dialog = assets.Spawn(scene, "ui/dialog");
  EXPECT_EQ(dialog.Name(), "Dialog");
  EXPECT_EQ(dialog.Layer(), Layers::kUi);  // from the included panel
  EXPECT_EQ(dialog.LocalPosition().Z, 5);
  auto* screen = dialog.Find<TestScreen>();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->enabledWhenCreated);
  EXPECT_EQ(screen->Title->Text, "Choose");  // the include's default, overridden by "set"
  EXPECT_EQ(&screen->Ok->GetNode(), dialog.FindChild("Ok"));
  EXPECT_EQ(screen->Icon->Size, (Vec2{64, 64}));
  EXPECT_EQ(screen->Next->Path(), "ui/panel");
  EXPECT_EQ(screen->Feeling, Mood::Cheerful);
  EXPECT_EQ(screen->Tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(screen->Options.Volume, 0.5);
  EXPECT_TRUE(screen->Options.Muted);
  EXPECT_EQ(screen->Ink, *ParseHexColour("#102030"));
  auto* panel = dialog.Find<Image>();
  EXPECT_EQ(panel->Colour, *ParseHexColour("#FFCC00"));
  EXPECT_EQ(panel->Picture->Border, (std::array<double, 4>{8, 8, 8, 8}));
  EXPECT_FALSE(dialog.FindChild("Hidden")->ActiveSelf());

  // One tap runs two actions in order, each with the argument set in the template: the number
  // reaches Select as 2 and the text reaches Say.
  screen->Ok->Tap();
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"Select 2", "Say hello"}));
  // Actions hold their target by handle: once it is gone the tap does nothing.
  screen->Destroy();
  dialog.FindChild("Ok")->Find<Button>()->Tap();
}

TEST_F(TemplateTest, NodeMethodsAreCalledByNameAsAnimationEventsDo) {
  Node& dialog = assets.Spawn(scene, "ui/dialog");
  ActionArgument three{3};
  EXPECT_TRUE(dialog.Invoke("Select", three));
  // An unknown method name gives false, not an exception, and the log below still holds just the
  // one call.
  EXPECT_FALSE(dialog.Invoke("Unknown", {}));
  EXPECT_EQ(dialog.Find<TestScreen>()->calls, (std::vector<std::string>{"Select 3"}));
}

TEST_F(TemplateTest, EveryBrokenTemplateFailsWithItsFileAndPathAndLeavesNothingBehind) {
  struct Case {
    const char* Template;
    std::vector<std::string> Mentions;
  };
  // The fragments cover the file, the path inside it and the reason.
  // "/Go/components/Button.onTap[0].method" leads to the child Go, its Button, the first onTap
  // action and that action's method; the cycle case expects both files of the loop in one message.
  const Case cases[] = {
      {"broken/unknown_component",
       {"templates/broken/unknown_component.json", "components/Sparkle", "unknown component"}},
      {"broken/unknown_field", {"unknown_field.json", "components/Image.colur", "names no field"}},
      {"broken/unknown_action",
       {"unknown_action.json", "/Go/components/Button.onTap[0].method", "unknown action \"Nope\""}},
      {"broken/missing_sprite", {"missing_sprite.json", "components/Image.sprite", "No picture \"test/nothing\""}},
      {"broken/broken_picture", {"broken_picture.json", "components/Image.sprite", "art/test/broken.svg"}},
      {"broken/missing_include", {"missing_include.json", "/Y/include", "No template \"ui/none\""}},
      {"broken/cycle_a", {"cycle_a.json: /include", "cycle_b.json: /include", "includes itself"}},
      {"broken/bad_json", {"templates/broken/bad_json.json", "line 2"}},
      {"broken/bad_reference", {"bad_reference.json", "TestScreen.title", "\"Nowhere\" names no node"}},
      {"broken/bad_set_path", {"bad_set_path.json", "set/Nope", "names no node in ui/panel"}},
      {"broken/unknown_node_member", {"unknown_node_member.json", "colour", "not a member of a node"}},
      {"broken/bad_enum", {"bad_enum.json", "Image.mode", "Wavy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Template);
    try {
      assets.Spawn(scene, c.Template);
      ADD_FAILURE() << "spawned";
    } catch (const AssetError& e) {
      for (const auto& mention : c.Mentions)
        EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
    }
    // The scene is shared by the cases, so nodes left by a spawn that failed halfway would show up
    // here.
    EXPECT_TRUE(scene.Roots().empty());
  }
}

TEST_F(TemplateTest, LoadsOverFramesSettleOnALaterStep) {
  auto good = assets.LoadTemplateAsync("ui/panel");
  auto bad = assets.LoadTemplateAsync("ui/none");
  EXPECT_TRUE(good.IsPending() && bad.IsPending());
  // The first step settles only the first request; the second waits for the next step, which
  // spreads loading over frames.
  assets.Step();
  EXPECT_TRUE(good.IsResolved());
  EXPECT_TRUE(bad.IsPending());
  assets.Step();
  EXPECT_TRUE(bad.IsRejected());
  bad.Catch([](std::exception_ptr) {});
}

void WriteZip(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::filesystem::create_directories(file.parent_path());
  int error = 0;
  zip_t* zip = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_TRUE(zip);
  for (const auto& [name, text] : entries) {
    // libzip does not copy the buffer and reads it only when the archive is closed, so the entries
    // must stay alive until then. The final 0 leaves their memory with the caller.
    zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
    zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  ASSERT_EQ(zip_close(zip), 0);
}

TEST_F(TemplateTest, BundlesServeAssetsByNameAndTheirAssetsOutliveAnUnload) {
  WriteZip(
      bundles / "heroes.zip",
      {{"templates/characters/knight.json",
        R"({"name": "Knight", "components": {"SpriteView": {"sprite": "characters/knight_body"}},
                 "children": [{"include": "ui/button", "name": "Badge"}]})"},
       {"art/characters/knight_body.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="40"><rect width="20" height="40" fill="#808080"/></svg>)"}});
  auto bundle = assets.Bundles().Load("heroes");
  EXPECT_TRUE(bundle->Contains("knight"));
  // Assets are found by bare file name, without folder or extension and ignoring case: this
  // matches art/characters/knight_body.svg.
  EXPECT_TRUE(bundle->Contains("Knight_Body"));
  EXPECT_FALSE(bundle->Contains("dragon"));
  EXPECT_EQ(bundle->LoadTemplate("dragon"), nullptr);
  auto knight = bundle->LoadTemplate("knight");
  ASSERT_TRUE(knight);
  auto sprite = bundle->LoadSprite("knight_body");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Size, (Vec2{20, 40}));
  EXPECT_EQ(assets.Bundles().Load("heroes"), bundle);  // cached

  assets.Bundles().Unload("heroes");
  EXPECT_EQ(assets.Bundles().Find("heroes"), nullptr);
  // With the cache entry and this pointer gone, only what the template and sprite hold themselves
  // can keep the bundle's contents usable.
  bundle.reset();
  // The template came from the bundle and still spawns, finding its picture there and its include in the resources.
  Node& spawned = assets.Spawn(scene, *knight);
  EXPECT_TRUE(spawned.FindChild("Badge"));
  EXPECT_EQ(sprite->Source->Width(), 20);
}

TEST_F(TemplateTest, AMissingOrDamagedBundleNamesItself) {
  std::filesystem::create_directories(bundles);
  std::ofstream(bundles / "damaged.zip") << "this is not an archive";
  for (const char* name : {"damaged", "absent"}) {
    try {
      assets.Bundles().Load(name);
      ADD_FAILURE() << name;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(assets.Bundles().Load("../escape"), AssetError);
  // An asynchronous load reports the missing bundle by rejecting on a step, not by throwing from
  // this call.
  auto later = assets.Bundles().LoadAsync("absent");
  assets.Step();
  EXPECT_TRUE(later.IsRejected());
  later.Catch([](std::exception_ptr) {});
}

TEST_F(TemplateTest, SoundsStayCachedButALongOneOnlyWhileItIsInUse) {
  auto folder = std::filesystem::path(testing::TempDir()) / "orrindel_sounds";
  std::filesystem::create_directories(folder / "sound");
  std::ofstream(folder / "sound/tap.wav", std::ios::binary) << std::string(1000, 'a');
  // One byte over the limit makes this a long sound. The contents are plain letters, which is
  // enough since loading keeps the bytes and does not decode them.
  std::ofstream(folder / "sound/track.wav", std::ios::binary) << std::string(Assets::kLargeSoundBytes + 1, 'b');
  assets.AddResourceFolder(folder);
  // Weak pointers do not keep the clips alive, so after this statement whatever still exists is
  // held by the cache.
  std::weak_ptr<const SoundClip> tap = assets.LoadSound("tap"), track = assets.LoadSound("track");
  EXPECT_FALSE(tap.expired()) << "a short sound stays cached";
  EXPECT_TRUE(track.expired()) << "a long one goes once nothing holds it";
  auto playing = assets.LoadSound("track");
  ASSERT_TRUE(playing);
  EXPECT_EQ(playing->Bytes.size(), Assets::kLargeSoundBytes + 1);
  EXPECT_EQ(assets.LoadSound("track"), playing) << "while it is held it is shared";
}

}  // namespace
}  // namespace Orrindel::Platform
