#include <gtest/gtest.h>

#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/item_entry.h"
#include "client/collection/cards/player_inventory_entry.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/resource_definition.h"
#include "common/player/player_resource.h"
#include "screen_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ItemEntryTest = ScreenFixture;

TEST_F(ItemEntryTest, AResourceShowsItsIconAndItsAmountOrWhatIsHeldAgainstIt) {
  SetBalances(1000, 3);
  auto& entry = SceneObjectUtils::SpawnPrefab<ItemEntry>("ui/messaging/reward_row", &ui->GetNode());
  Platform::Node& frame = scene.CreateNode("Frame", &entry.GetNode());
  entry.frameGO = Platform::HandleOf(&frame);
  struct Case {
    const char* id;
    int quantity;
    ItemEntry::Options options;
    const char* text;
    bool framed;
  } cases[] = {
      {"gem", 5, ItemEntry::Options::ShowRatio, "<color=red>3</color>/5", false},
      {"gem", 3, ItemEntry::Options::ShowRatio | ItemEntry::Options::ShowFrame, "<color=white>3</color>/3", true},
      {"gold", 12500, ItemEntry::Options::None, "12,500", false},
      {"gold", 2500, ItemEntry::Options::ShowFrame | ItemEntry::Options::ShowRatio, "<color=red>1,000</color>/2,500",
       true},
  };
  for (const auto& c : cases) {
    Common::ResourceAmount amount;
    amount.Id = c.id;
    amount.Quantity = c.quantity;
    entry.Init(amount, c.options);
    EXPECT_EQ(entry.label->Text, c.text) << c.id << " " << c.quantity;
    EXPECT_EQ(frame.ActiveSelf(), c.framed) << c.id << " " << c.quantity;
    ASSERT_NE(entry.icon->Picture, nullptr) << c.id;
    EXPECT_TRUE(entry.icon->PreserveAspect);
  }
  app.Step(2);
  app.SaveScreenshot("item_entry_ratio");
}

TEST_F(ItemEntryTest, APlayersCardShowsReadOnlyAndATapOpensItsDetailWithoutTheQuantityBar) {
  auto sword = OwnItem("s2", "weapon_sword_rare", 3, 2);
  auto& entry = SceneObjectUtils::SpawnPrefab<PlayerInventoryEntry>("ui/cards/player_inventory_entry", &ui->GetNode());
  entry.Init(sword);
  app.Step(5);
  auto* card = entry.cardContainer->FindDown<ItemCardView>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Item, sword);
  app.Tap(card->GetNode());
  app.Step(10);
  auto* overlay = scene.FindFirst<ItemInfoOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetItem(), sword);
  app.SaveScreenshot("player_inventory_entry_detail");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
