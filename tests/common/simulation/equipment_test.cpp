/*
 * Puts items on a goblin and takes them off, checking that its damage, range type, tags and equip
 * events follow. EquipItem returns the item it displaced, or null when nothing came off. The
 * listeners just record, so the events are compared after the calls that raised them.
 */
#include <string>
#include <vector>

#include "common/data/inventory_slot.h"
#include "common/player/item.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using EquipmentTest = SimulationTest;

// The Id is derived from the definition id, so two cards of one definition share an Id.
std::shared_ptr<Item> Card(const std::string& definitionId) {
  auto item = std::make_shared<Item>();
  item->Id = "card_" + definitionId;
  item->DefinitionId = definitionId;
  item->Level = 1;
  return item;
}

TEST_F(EquipmentTest, AWornItemAddsItsStatsTagsAndReach) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  std::vector<bool> equips;
  goblin->OnEquip.Add(Listener<CharacterPtr, std::shared_ptr<Item>, bool>(
      this, [&](const CharacterPtr&, const std::shared_ptr<Item>&, bool on) { equips.push_back(on); }));
  auto bow = Card("bow");
  EXPECT_EQ(goblin->EquipItem(bow, false), nullptr);
  EXPECT_EQ(goblin->Damage(), 15);
  EXPECT_EQ(goblin->AttackRange(), RangeType::Ranged);  // the weapon decides, even with a definition
  EXPECT_TRUE(goblin->IsItemEquipped(*bow));
  auto axe = Card("axe");
  EXPECT_EQ(goblin->EquipItem(axe, false), bow);  // the old one comes off first
  EXPECT_EQ(goblin->Damage(), 10);
  // On for the bow, off for the bow, on for the axe: the swap raises two events, the removal
  // before the new item.
  EXPECT_EQ(equips, (std::vector<bool>{true, false, true}));
  // Emptying a slot that holds nothing returns null and raises no event, so the count stays at 3.
  EXPECT_EQ(goblin->UnequipSlot(InventorySlot::Feet), nullptr);
  EXPECT_EQ(equips.size(), 3u);
}

TEST_F(EquipmentTest, TagsFromTwoItemsAreHeldTwice) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  goblin->EquipItem(Card("axe"), false);
  goblin->EquipItem(Card("helm"), false);
  goblin->UnequipSlot(InventorySlot::MainHand);
  // The helm still grants "blade" after the axe is gone; the tag disappears with its last holder.
  EXPECT_TRUE(goblin->CheckTags({"blade"}));
  goblin->UnequipSlot(InventorySlot::Head);
  EXPECT_FALSE(goblin->CheckTags({"blade"}));
  EXPECT_TRUE(goblin->CheckTags({"goblin"}));
}

TEST_F(EquipmentTest, AnItemOfSlotNoneIsRefused) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  int equips = 0;
  goblin->OnEquip.Add(Listener<CharacterPtr, std::shared_ptr<Item>, bool>(
      this, [&](const CharacterPtr&, const std::shared_ptr<Item>&, bool) { ++equips; }));
  // Null is also what a successful equip into an empty slot returns, so the checks below are what
  // prove the refusal.
  EXPECT_EQ(goblin->EquipItem(Card("charm"), false), nullptr);
  EXPECT_TRUE(goblin->EquippedItems().empty());
  EXPECT_EQ(goblin->Damage(), 10);
  EXPECT_EQ(equips, 0);
}

}  // namespace
}  // namespace Orrindel::Common
