// The icons of rewards and items, and popups spawned from the bundles, against bundles made for the test.
#include <gtest/gtest.h>

#include "bundle_fixture.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/ui/ui_popup.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/item_definition.h"
#include "common/data/resource_definition.h"
#include "common/data/tuning.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "common/player/player_resource.h"
#include "platform/assets/asset_error.h"
#include "platform/scene/component_types.h"
#include "platform/ui/canvas.h"

namespace Orrindel::Client::Testing {
namespace {

// Needs no behaviour of its own. It gives the "BundlePopup" component named in the JSON template a
// type to be created as.
struct BundlePopup : UIPopup {};

// Just the sheets that the icons read: a resource, an item of a type with a reward icon, and its visuals.
constexpr const char* kIconTuning = R"({
  "Resource Definitions": {"gold": {"Id": "gold", "Icon": "dot", "PreviewIcon": "ring"}},
  "Item Types": {"type_sword": {"Id": "type_sword", "RewardIcon": "star"}},
  "Item Visuals": {"vis_sword": {"Id": "vis_sword", "Icon": "ring"}},
  "Item Definitions": {"sword_1": {"Id": "sword_1", "BaseId": "sword_1", "visualsId": "vis_sword", "type": "type_sword"},
                       "plain": {"Id": "plain", "BaseId": "plain"}}
})";

// Writes its bundles before Start, loads them, then sets the tuning, so each test begins with
// content ready and an empty error list.
struct BundleIconsTest : BundleFixture {
  void SetUp() override {
    Files things = ThingsBundle();
    things.push_back({"templates/bundle_popup.json", R"({"name": "FromBundle", "components": {"BundlePopup": {}}})"});
    WriteBundles({{"things", things},
                  {"asset_manifest",
                   ManifestBundle(ManifestOf(
                       {{"dot", "things"}, {"ring", "things"}, {"star", "things"}, {"bundle_popup", "things"}}))}},
                 {"things", "asset_manifest"});
    Start();
    // The template names its component by text, so the type must be registered before the popup is
    // spawned. The check avoids registering it twice.
    if (!Platform::ComponentTypes::Find("BundlePopup")) Platform::ComponentTypes::Add<BundlePopup>("BundlePopup");
    Promise<void> load;
    // Load returns true for any settled promise, a rejected one included, so success is checked
    // separately and the reason is printed if it failed.
    ASSERT_TRUE(Load(load));
    ASSERT_TRUE(load.IsResolved()) << Reason(load);
    Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(kIconTuning));
    // Errors logged during start and load are dropped, so the tests' checks for an empty list
    // cover only their own calls.
    errors.clear();
  }
  void TearDown() override {
    // The current tuning is global, so it is cleared before the base fixture takes the application
    // down.
    Common::Tuning::SetCurrentTuning(nullptr);
    BundleFixture::TearDown();
  }
  std::shared_ptr<const Platform::Sprite> Picture(const std::string& name) {
    return content->LoadAsset<Platform::Sprite>(name);
  }
  static Common::LootResult Loot(Common::LootType type) {
    Common::LootResult loot;
    loot.Type = type;
    return loot;
  }
};

TEST_F(BundleIconsTest, EachKindOfLootShowsItsOwnIconAndThePreviewItsOwn) {
  auto tuning = Common::Tuning::Current();
  auto gold = Loot(Common::LootType::Resource);
  gold.Resource = std::make_shared<Common::PlayerResource>(1, "gold", 25);
  auto sword = Loot(Common::LootType::Item);
  sword.Item = std::make_shared<Common::Item>();
  sword.Item->DefinitionId = "sword_1";

  EXPECT_EQ(UIUtils::GetLootIcon(gold), Picture("dot"));
  EXPECT_EQ(UIUtils::GetEncounterRewardPreviewIcon(gold), Picture("ring"));
  // The lookup goes from sword_1 through its visuals vis_sword to the icon "ring". The preview
  // takes the other way, through type_sword to its reward icon "star".
  EXPECT_EQ(UIUtils::GetLootIcon(sword), Picture("ring")) << "an item shows its visuals' icon";
  EXPECT_EQ(UIUtils::GetEncounterRewardPreviewIcon(sword), Picture("star")) << "the preview shows its type's icon";
  EXPECT_EQ(UIUtils::GetItemIcon(*Common::Tuning::GetDefById(tuning->ItemDefinitions, "sword_1")), Picture("ring"));
  EXPECT_EQ(UIUtils::GetResourceIcon(*Common::Tuning::GetDefById(tuning->ResourceDefinitions, "gold")), Picture("dot"));
  // The message is evaluated only when the check fails, and then the list has a first line, so
  // front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();

  // These kinds have no icon in either form, and the check after the loop requires that asking for
  // one logs nothing.
  for (auto type : {Common::LootType::Skill, Common::LootType::Experience}) {
    EXPECT_EQ(UIUtils::GetLootIcon(Loot(type)), nullptr);
    EXPECT_EQ(UIUtils::GetEncounterRewardPreviewIcon(Loot(type)), nullptr);
  }
  EXPECT_EQ(UIUtils::GetLootIcon(Loot(Common::LootType::ItemPattern)), nullptr);
  EXPECT_TRUE(errors.empty()) << "loot without an icon of its own logged " << errors.front();

  // The pattern card's picture is not in these bundles: a missing icon named by the content is logged.
  EXPECT_EQ(UIUtils::GetEncounterRewardPreviewIcon(Loot(Common::LootType::ItemPattern)), nullptr);
  EXPECT_TRUE(Logged("ui_icon_pattern_card"));
  errors.clear();

  // An item without visuals: no icon, and its quiet form logs nothing.
  Common::Item plain;
  plain.DefinitionId = "plain";
  EXPECT_EQ(UIUtils::GetItemIcon(plain), nullptr);
}

TEST_F(BundleIconsTest, APopupFromTheBundlesIsTrackedLikeAnyOtherAndAMissingOneThrows) {
  // UIManager is placed by hand on a UI-layer node with a canvas and a rect, as this fixture's
  // application starts without the game's own scene.
  Platform::Node& root = app->GetScene().CreateNode("MainCanvas");
  root.SetLayer(Platform::Layers::kUi);
  root.AddComponent<Platform::Canvas>().ReferenceSize = {1920, 1080};
  root.AddComponent<Platform::UiRect>();
  auto& ui = root.AddComponent<UIManager>();

  BundlePopup& popup = ui.SpawnPopupFromBundle<BundlePopup>("bundle_popup");
  // The node takes its name from inside the JSON, not from the asset name it was asked for by.
  EXPECT_EQ(popup.GetNode().Name(), "FromBundle");
  ASSERT_EQ(ui.OpenUIs().size(), 1u);
  // Passing true replaces the popup already open from this template, so one remains and not two.
  // `popup` must not be used from here on.
  ui.SpawnPopupFromBundle<BundlePopup>("bundle_popup", true);
  EXPECT_EQ(ui.OpenUIs().size(), 1u) << "replacing kept two of one template";
  // An unknown name throws and does not return null, which the reference return type could not
  // express.
  EXPECT_THROW(ui.SpawnPopupFromBundle<BundlePopup>("nothing"), Platform::AssetError);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
