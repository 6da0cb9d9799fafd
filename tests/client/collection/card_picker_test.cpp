/*
 * Drives the card picker popup as its openers do: a test fills the player's items or skills, opens
 * a picker, populates it for one slot and steps the app so that the cards are built. What was
 * built is then read back from the sections in the container and from the wrapper that holds the
 * equipped card. Choices come back through the callback given to the populate call, either from a
 * tap on a listed card or from the equipped card's area. The cases cover grouping and order,
 * titles per slot, an empty slot, and the split between active and passive skills.
 */
#include <gtest/gtest.h>

#include "client/collection/cards/card_picker.h"
#include "client/collection/cards/full_card_views.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "collection_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class CardPickerTest : public CollectionFixture {
 protected:
  // Each call spawns another popup, and the handle follows the latest one. The returned reference
  // is valid only while that popup lives.
  CardPicker& Open() {
    auto& picker = ui->SpawnPopup<CardPicker>(CardPicker::Template, true);
    handle = Platform::HandleOf(&picker);
    return picker;
  }
  // Tests index into this list, so the order in which the container holds its sections is part of
  // what they check.
  std::vector<CardPickerSection*> Sections(CardPicker& picker) {
    return picker.container->FindAllDown<CardPickerSection>(true);
  }
  // Reads the ids in grid order. A card whose item has no id yields a question mark, so it shows
  // up as a mismatch instead of an error on an empty optional.
  static std::vector<std::string> Ids(const CardPickerSection& section) {
    std::vector<std::string> ids;
    for (auto* card : section.Grid()->FindAllDown<ItemCardView>(true)) ids.push_back(card->Item->Id.value_or("?"));
    return ids;
  }
  std::shared_ptr<const Platform::Template> FullItemCard() {
    return app.GetAssets().LoadTemplate("ui/cards/item_card_full");
  }
  Platform::Handle<CardPicker> handle;
};

// The items differ in rarity and level, and one is marked as equipped, so grouping, order inside a
// group and the equipped area can be checked on one picker.
TEST_F(CardPickerTest, ItemsAreGroupedByRarityStrongestFirstAndTheWornOneIsShownOnTop) {
  auto worn = OwnItem("w1", "weapon_sword_common", 1, 1);
  worn->IsEquipped = true;
  auto strong = OwnItem("e1", "weapon_sword_epic", 2, 3);
  auto weak = OwnItem("e2", "weapon_bow_epic", 0, 1);
  auto rare = OwnItem("r1", "weapon_staff_rare", 0, 1);
  auto bow = OwnItem("c2", "weapon_bow_common", 0, 1);
  auto& picker = Open();
  std::vector<std::shared_ptr<Common::Item>> chosen;
  // The list is given out of order on purpose: the level 1 epic comes before the level 3 one and
  // the rarities are mixed, so the expected order cannot come from the input.
  picker.PopulateItems(Common::InventorySlot::MainHand, {weak, worn, rare, strong, bow}, FullItemCard(), nullptr,
                       [&](const std::shared_ptr<Common::Item>& item) { chosen.push_back(item); });
  app.Step(3);

  EXPECT_EQ(picker.titleLabel->Text, "Weapon");
  auto sections = Sections(picker);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0]->titleLabel->Text, "common") << "titled with the rarity's id";
  EXPECT_EQ(sections[0]->titleLabel->ShownText(), "COMMON") << "shown in the capitals of the screen's captions";
  EXPECT_EQ(sections[1]->titleLabel->Text, "rare");
  EXPECT_EQ(sections[2]->titleLabel->Text, "epic");
  EXPECT_FALSE(sections[0]->icon->GetNode().ActiveSelf()) << "item sections have no icon";
  ASSERT_EQ(Ids(*sections[2]).size(), 2u);
  EXPECT_EQ(Ids(*sections[2])[0], "e1") << "the stronger epic first";
  ASSERT_NE(picker.equippedCardWrapper->FindDown<ItemCardViewFull>(true), nullptr);
  EXPECT_EQ(picker.equippedCardWrapper->FindDown<ItemCardViewFull>(true)->Item, worn);
  app.Step(20);
  app.SaveScreenshot("card_picker");

  // A tap on a card of the list, and on the worn card's area, both go to the opener.
  app.Tap(sections[1]->Grid()->FindDown<ItemCardView>()->GetNode());
  app.Tap(*picker.equippedCardWrapper);
  // Both taps were made before this check, and the entries below show that each passed on the very
  // item object, in the order of the taps.
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0], rare);
  EXPECT_EQ(chosen[1], worn);
}

TEST_F(CardPickerTest, SlotTitlesFollowTheSlotAndAnEmptySlotAreaDoesNothing) {
  // Shoulders and Feet show that titles are not simply the slot names, and Pet gets the general
  // title.
  for (auto [slot, title] :
       std::vector<std::pair<Common::InventorySlot, std::string>>{{Common::InventorySlot::Shoulders, "Gloves"},
                                                                  {Common::InventorySlot::Feet, "Boots"},
                                                                  {Common::InventorySlot::Head, "Helmet"},
                                                                  {Common::InventorySlot::Chest, "Chest"},
                                                                  {Common::InventorySlot::Pet, "My Gear"}})
    EXPECT_EQ(CardPicker::TitleForSlot(slot), title);

  auto& picker = Open();
  int calls = 0;
  picker.PopulateItems(Common::InventorySlot::Head, {}, FullItemCard(), nullptr, [&](const auto&) { ++calls; });
  app.Step();
  EXPECT_TRUE(Sections(picker).empty());
  EXPECT_EQ(picker.equippedCardWrapper->FindDown<ItemCardViewFull>(true), nullptr);
  // With nothing equipped there is no item to hand over, so the preview must return without
  // calling the opener.
  picker.PreviewEquipped();
  EXPECT_EQ(calls, 0);
}

TEST_F(CardPickerTest, SkillsAreGroupedByClassAndAnActiveSlotLeavesPassivesOut) {
  // Adds the skill to the player's list and leaves it unequipped, since -1 is no slot. Whether it
  // is active or passive follows from its definition, not from anything set here.
  auto skill = [&](uint32_t id, const std::string& definition) {
    auto s = std::make_shared<Common::SkillInstance>();
    s->Id = id;
    s->DefinitionId = definition;
    s->Level = 1;
    s->EquippedSlot = -1;
    player->Skills->push_back(s);
    return s;
  };
  skill(1, "power_shot");
  skill(2, "cleave");
  skill(3, "shield_bash");  // has perks: passive
  skill(4, "fireball");
  (*player->Skills)[1]->EquippedSlot = 0;
  auto& picker = Open();
  // Slot 0 is the one cleave was just put in, so cleave is expected in the equipped area as well.
  picker.PopulateSkills(0, *player->Skills, Common::SkillCategory::Active,
                        app.GetAssets().LoadTemplate("ui/cards/skill_card_full"), [](const auto&) {});
  app.Step(3);
  EXPECT_EQ(picker.titleLabel->Text, "MY SKILLS");
  auto sections = Sections(picker);
  std::vector<std::string> titles;
  size_t cards = 0;
  for (auto* section : sections) {
    titles.push_back(section->titleLabel->Text);
    cards += section->Grid()->FindAllDown<SkillCardView>(true).size();
  }
  auto classes = Common::Tuning::Current()->SkillClasses;
  ASSERT_TRUE(classes);
  // Four skills less shield_bash make three. Cleave is among them, so an equipped skill stays in
  // the list too.
  EXPECT_EQ(cards, 3u) << "the passive skill is left out";
  EXPECT_EQ(titles.size(), 3u);
  ASSERT_NE(picker.equippedCardWrapper->FindDown<SkillCardViewFull>(true), nullptr);

  // A second picker on the same skills asks for the passive category. Slot 4 holds none of them,
  // and shield_bash is the one card left.
  auto& passive = Open();
  passive.PopulateSkills(4, *player->Skills, Common::SkillCategory::Passive,
                         app.GetAssets().LoadTemplate("ui/cards/skill_card_full"), [](const auto&) {});
  size_t passives = 0;
  for (auto* section : Sections(passive)) passives += section->Grid()->FindAllDown<SkillCardView>(true).size();
  EXPECT_EQ(passives, 1u) << "a passive slot offers the passive skills";
  EXPECT_EQ(passive.panelBg->Picture, passive.passiveSpriteSet.PanelBg);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
