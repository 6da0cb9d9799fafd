/*
 * Plays the inventory screen against scripted server replies and checks the requests sent, the
 * items' worn flags and the events heard. SetUp gives the player a known set of items, and the
 * tests hold the same objects the screen changes, so they can read the flags directly. On the full
 * path a tap on a slot opens the picker, a tap on a card opens the overlay, and its button sends
 * the request; the items change only when the reply arrives. Replies are scripted before the
 * action that needs them.
 */
#include <gtest/gtest.h>

#include "../preview_support.h"
#include "base/numbers.h"
#include "client/collection/cards/card_picker.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/inventory/inventory_ui.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/framework/utils/text_utils.h"
#include "screen_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class InventoryTest : public ScreenFixture {
 protected:
  // The tests lean on this starting state: the starter sword and the gloves are worn, the rare
  // sword and the fists are spare weapons, and the helm is owned but not worn, which leaves the
  // head slot empty.
  void SetUp() override {
    ScreenFixture::SetUp();
    // Worn as the server sends worn items: equipped and drawn on the hero.
    starter = OwnItem("s1", "item_starter_sword", 1, 1);
    starter->IsEquipped = true;
    starter->IsVisible = true;
    sword = OwnItem("s2", "weapon_sword_rare", 3, 2);
    fists = OwnItem("f1", "fists", 1, 1);
    helm = OwnItem("h1", "armor_head_rare", 0, 1);
    gloves = OwnItem("g1", "armor_shoulders_common", 0, 1);
    gloves->IsEquipped = true;
    gloves->IsVisible = true;
  }
  // Worn and visible flags must be set before this call when a test wants the screen to open with
  // them.
  InventoryUI& Open() {
    auto& screen = ui->SpawnUIScreen<InventoryUI>(InventoryUI::Template);
    handle = Platform::HandleOf(&screen);
    app.Step(2);
    return screen;
  }
  CardPicker* Picker() { return scene.FindFirst<CardPicker>(); }
  ItemInfoOverlay* Overlay() { return scene.FindFirst<ItemInfoOverlay>(); }
  // Matches by pointer, not by id or definition. The picker must already be open; the result is
  // null when it offers no card for the item.
  ItemCardView* CardOf(const std::shared_ptr<Common::Item>& item) {
    for (auto* card : Picker()->container->FindAllDown<ItemCardView>())
      if (card->Item == item) return card;
    return nullptr;
  }
  // The slot's button, the card in the picker, and the overlay's equip button.
  void ChooseAndEquip(InventoryCategoryButton& slot, const std::shared_ptr<Common::Item>& item) {
    // A failed ASSERT leaves only this helper, so the calling test carries on and fails again at
    // its next check.
    app.Tap(slot.GetNode());
    ASSERT_TRUE(Run([&] { return Picker() != nullptr; }));
    app.Step(2);
    ASSERT_NE(CardOf(item), nullptr);
    app.Tap(CardOf(item)->GetNode());
    ASSERT_TRUE(Run([&] { return Overlay() != nullptr; }));
    // Lets the overlay settle before its button is tapped at its place on the screen.
    app.Step(20);
    app.Tap(Overlay()->equipButton->GetNode());
  }

  std::shared_ptr<Common::Item> starter, sword, fists, helm, gloves;
  Platform::Handle<InventoryUI> handle;
  GamePreviews previews{scene};  // the hero in the gear worn
};

TEST_F(InventoryTest, EquippingByTapsReplacesTheWornItemOnlyOnceTheServerAgrees) {
  Recorder equipped(InventoryUI::EquippedEvent), unequipped(InventoryUI::UnequippedEvent);
  auto& screen = Open();
  EXPECT_EQ(screen.healthDetailsGlovesLabel->Text,
            NumberExtensions::ToUIString(RoundToInt<int>(gloves->PrimaryStat())));
  EXPECT_EQ(screen.healthDetailsHelmLabel->Text, "0") << "an empty slot";
  EXPECT_FALSE(screen.showHelmToggle->Interactable) << "no helmet to hide";
  EXPECT_EQ(screen.showHelmToggle->Value(), 1);
  app.Step(20);  // past the opening animation's overshoot
  app.SaveScreenshot("inventory");

  // The last argument holds the reply back until Release, which opens a gap between request and
  // answer in which the items can be checked.
  http.Script({200, R"({"data":{"Status":"ok"}})", {}, true});
  ChooseAndEquip(*screen.weaponButton, sword);
  ASSERT_TRUE(Run([&] { return http.Requests().size() == 1; }));
  EXPECT_EQ(http.Requests()[0].Target, "/players/items/s2/equip");
  // The request names the item being replaced as well as the new one, which is in its target.
  EXPECT_NE(http.Requests()[0].Body.find(R"("previousItemId":"s1")"), std::string::npos) << http.Requests()[0].Body;
  EXPECT_FALSE(sword->IsEquipped) << "nothing changes before the reply";
  http.Release();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(sword->IsEquipped);
  EXPECT_FALSE(starter->IsEquipped);
  ASSERT_EQ(unequipped.heard.size(), 1u);
  EXPECT_EQ(ItemOfEvent(unequipped.heard[0]), starter);
  ASSERT_EQ(equipped.heard.size(), 1u);
  EXPECT_EQ(ItemOfEvent(equipped.heard[0]), sword);
  ASSERT_TRUE(Run([&] { return !Overlay() && !Picker(); })) << "the overlay and the picker close";
  EXPECT_EQ(screen.weaponButton->Card()->Item, sword);

  // An empty slot: the previous item is the empty text and nothing comes off.
  Ok();
  ChooseAndEquip(*screen.headButton, helm);
  ASSERT_TRUE(Settle());
  // Looks at the last request, since the sword's request is still first in the list.
  EXPECT_NE(http.Requests().back().Body.find(R"("previousItemId":"")"), std::string::npos);
  // Still the one event from the sword replacing the starter; filling an empty slot adds none.
  EXPECT_EQ(unequipped.heard.size(), 1u);
  EXPECT_TRUE(screen.showHelmToggle->Interactable);
}

TEST_F(InventoryTest, TheWornItemsOverlayCannotEquipAndChoosingItClosesWithoutARequest) {
  auto& screen = Open();
  app.Tap(screen.weaponButton->GetNode());
  ASSERT_TRUE(Run([&] { return Picker() != nullptr; }));
  app.Step(2);
  app.Tap(CardOf(starter)->GetNode());
  ASSERT_TRUE(Run([&] { return Overlay() != nullptr; }));
  app.Step(20);
  EXPECT_FALSE(Overlay()->equipButton->Interactable()) << "the worn item";
  EXPECT_EQ(Overlay()->levelUpButtonLabel->Text, "LEVEL UP");
  app.SaveScreenshot("item_info");
  // Called directly because the button is disabled for the worn item and a tap could not reach the
  // handler.
  Overlay()->OnSelectClick();
  ASSERT_TRUE(Run([&] { return !Overlay() && !Picker(); }));
  EXPECT_TRUE(http.Requests().empty());
}

TEST_F(InventoryTest, TwoEquipsOfOneSlotAnsweredInTurnLeaveOneItemWorn) {
  auto& screen = Open();
  Ok(2);
  screen.EquipItem(sword);
  // Both requests name the starter as the previous item. If the second answer took off only that
  // one, the sword and the fists would both stay on and the count below would be 2.
  screen.EquipItem(fists);  // sent before the first answer, naming the starter as replaced too
  ASSERT_TRUE(Settle());
  int worn = 0;
  for (const auto& item : *player->Inventory)
    worn += item->IsEquipped && item->Slot() == Common::InventorySlot::MainHand;
  EXPECT_EQ(worn, 1);
  EXPECT_TRUE(fists->IsEquipped);
}

TEST_F(InventoryTest, TakingOffTheWeaponPutsOnTheFistsWithASecondRequest) {
  Recorder equipped(InventoryUI::EquippedEvent), unequipped(InventoryUI::UnequippedEvent);
  auto& screen = Open();
  Ok(2);
  screen.UnequipItem(starter);
  // Both halves are needed: two requests can be out while the second is unanswered, and no request
  // is active before the follow-up is sent.
  ASSERT_TRUE(Run([&] { return http.Requests().size() == 2 && manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"/players/items/s1/unequip", "/players/items/f1/equip"}));
  EXPECT_FALSE(starter->IsEquipped);
  EXPECT_TRUE(fists->IsEquipped);
  ASSERT_EQ(unequipped.heard.size(), 1u);
  ASSERT_EQ(equipped.heard.size(), 1u);
  EXPECT_EQ(ItemOfEvent(equipped.heard[0]), fists);
}

TEST_F(InventoryTest, TheHelmetSwitchAsksOnlyForAChangeAndClosingMarksEverySlotSeen) {
  helm->IsEquipped = true;
  helm->IsVisible = false;
  Recorder visibility(InventoryUI::UpdatedItemVisibilityEvent);
  auto& screen = Open();
  EXPECT_EQ(screen.showHelmToggle->Value(), 0) << "a hidden helmet";
  // Sets the value it already has, which must not reach the server.
  screen.showHelmToggle->SetValue(0);
  app.Step(2);
  EXPECT_TRUE(http.Requests().empty());

  Ok();
  screen.showHelmToggle->SetValue(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Targets(), std::vector<std::string>{"/players/items/h1/toggle_visibility"});
  EXPECT_TRUE(helm->IsVisible);
  EXPECT_EQ(visibility.heard.size(), 1u);
  EXPECT_EQ(screen.showHelmToggle->Value(), 1);

  http.Script({200, R"({"data":{"NewStateTracking":{}}})"});
  screen.Close();
  // Closing sends its own request, so the list grows to two: the toggle at index 0 and the seen
  // marks at index 1.
  ASSERT_TRUE(Run([&] { return !handle && http.Requests().size() == 2; }));
  EXPECT_EQ(http.Requests()[1].Target, "/players/update_new_state_tracking");
  // The whole array is matched as text, so the names must come in this order. Chest and feet are
  // listed although SetUp adds no items for them.
  EXPECT_NE(http.Requests()[1].Body.find(
                R"(["InventoryChest","InventoryFeet","InventoryHead","InventoryMainHand","InventoryShoulders"])"),
            std::string::npos)
      << http.Requests()[1].Body;
}

}  // namespace
}  // namespace Orrindel::Client::Testing
