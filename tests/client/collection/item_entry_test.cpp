/*
 * Spawns cards, reward rows and loot widgets under the UI root, fills them with definitions, owned
 * items or amounts, and checks the text, colour and visibility that result. Amounts held come from
 * SetBalances, gold first and gems second, and the widgets compare them with what is asked. Tests
 * that open a card's details find the overlay in the scene and share the fixture's layout check.
 * Screenshots are taken along the way, but the checks do not read them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/collection/cards/full_card_views.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/item_entry.h"
#include "client/collection/cards/player_inventory_entry.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/loot/loot_widgets.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "common/data/item_pattern.h"
#include "common/data/resource_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/loot_result.h"
#include "common/player/player_resource.h"
#include "platform/graphics/screen.h"
#include "platform/ui/ui_rect.h"
#include "screen_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

struct ItemEntryTest : ScreenFixture {
  // Shown without its side panel, a card's details stand the card in the middle of the screen and the close
  // button just beside the card's top right corner, clear of it.
  void ExpectTheCardAloneWithItsCloseBeside(const Platform::Node& overlay) {
    // Looks the card up by its full-view base class, so the same check serves item and skill
    // overlays.
    const auto* shown = overlay.FindChild("Card")->FindDown<CardViewFullBase>();
    ASSERT_NE(shown, nullptr);
    // Both rectangles are taken in screen pixels, because the card and the button sit under
    // different parents and their local offsets could not be compared.
    Platform::Rect card = shown->GetNode().Find<Platform::UiRect>()->ScreenRect();
    Platform::Rect close = overlay.FindChild("Close")->Find<Platform::UiRect>()->ScreenRect();
    double screenMiddle = Platform::Screen::Width() / 2.0;
    EXPECT_NEAR(card.Center().X, screenMiddle, 2) << "the lone card stands aside";
    // The gap runs from the card's right edge to the button's left edge. A card ending at 900
    // accepts a button starting anywhere from 896 to 924, so a sliver of overlap is tolerated.
    double gap = close.X - card.Right(), rise = close.Top() - card.Top();  // screen pixels
    EXPECT_TRUE(gap >= -4 && gap <= 24) << "the close button stands " << gap << " px right of the card";
    EXPECT_TRUE(std::abs(rise) <= 24) << "the close button's top is " << rise << " px off the card's";
  }
};

TEST_F(ItemEntryTest, AResourceShowsItsIconAndItsAmountOrWhatIsHeldAgainstIt) {
  SetBalances(1000, 3);
  auto& entry = SceneObjectUtils::SpawnPrefab<ItemEntry>("ui/messaging/reward_row", &ui->GetNode());
  // The test supplies the frame node itself, which gives the ShowFrame option something it can
  // watch being switched.
  Platform::Node& frame = scene.CreateNode("Frame", &entry.GetNode());
  entry.frameGO = Platform::HandleOf(&frame);
  // Held equal to asked counts as enough: 3 gems against 5 turn red, 3 against 3 stay white.
  // Without ShowRatio only the amount is written. The options are flags, and the last two framed
  // rows name them in either order.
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
  // One entry serves all the rows, so each Init must overwrite what the last one left; the frame
  // has to go off, on, off and on again.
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

TEST_F(ItemEntryTest, AShopCardRedrawnByACopyThePlayerGainsStillShowsNoLevelStatOrClass) {
  auto tuning = Common::Tuning::Current();
  auto& item = SceneObjectUtils::SpawnPrefab<ItemCardView>("ui/cards/item_card", &ui->GetNode());
  item.InitForShop(*Common::Tuning::GetDefById(tuning->ItemDefinitions, std::string("weapon_sword_common")));
  auto& skill = SceneObjectUtils::SpawnPrefab<SkillCardView>("ui/cards/skill_card", &ui->GetNode());
  skill.InitForShop(*Common::Tuning::GetDefById(tuning->SkillDefinitions, std::string("fireball")));
  // Run once after InitForShop and again after the update events, with the argument telling which
  // of the two failed.
  auto hidden = [&](const char* when) {
    EXPECT_FALSE(item.offenseIconGO->ActiveSelf()) << when;
    EXPECT_FALSE(item.defenseIconGO->ActiveSelf()) << when;
    EXPECT_FALSE(item.levelIconGO->ActiveSelf()) << when;
    EXPECT_FALSE(skill.levelIconGO->ActiveSelf()) << when;
    EXPECT_FALSE(skill.tagIcon->GetNode().ActiveSelf()) << when;
  };
  hidden("as the shop shows them");

  // A purchase brings the player's own cards of those lines.
  auto& events = Common::GlobalEventManager::Instance();
  // The payload is a std::any, which gives its content back only as the exact type stored, so
  // listeners must ask for the same shared pointer type that is sent here.
  events.SendEvent(CardViewFullBase::ItemUpdatedEvent, nullptr, std::any(OwnItem("s1", "weapon_sword_common", 3, 2)));
  events.SendEvent(CardViewFullBase::SkillUpdatedEvent, nullptr, std::any(OwnSkill(7, "fireball", -1)));
  // Proves the events really redrew the cards; without this the second check of the hidden parts
  // would pass on cards that had ignored them.
  EXPECT_EQ(item.Item->Id, "s1") << "the item card takes the player's card";
  EXPECT_EQ(skill.skillInstance->Id, 7u) << "the skill card takes the player's card";
  hidden("once a copy redrew them");
}

TEST_F(ItemEntryTest, APlayersCardShowsReadOnlyAndATapOpensItsDetailWithoutTheQuantityBar) {
  auto sword = OwnItem("s2", "weapon_sword_rare", 3, 2);
  auto& entry = SceneObjectUtils::SpawnPrefab<PlayerInventoryEntry>("ui/cards/player_inventory_entry", &ui->GetNode());
  entry.Init(sword);
  app.Step(5);
  auto* card = entry.cardContainer->FindDown<ItemCardView>();
  ASSERT_NE(card, nullptr);
  // The entry must hand on the player's own item object, and the overlay below must receive that
  // same object from the card.
  EXPECT_EQ(card->Item, sword);
  app.Tap(card->GetNode());
  app.Step(10);
  auto* overlay = scene.FindFirst<ItemInfoOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetItem(), sword);
  ExpectTheCardAloneWithItsCloseBeside(overlay->GetNode());
  app.SaveScreenshot("player_inventory_entry_detail");
}

TEST_F(ItemEntryTest, AnItemCardNamesItselfForTheTutorialByItsDefinition) {
  auto sword = OwnItem("s2", "weapon_sword_rare", 3, 2);
  auto& card = SceneObjectUtils::SpawnPrefab<ItemCardView>("ui/cards/item_card", &ui->GetNode());
  // Added before Init because Init is what writes the action name; a suppressor attached later
  // would miss it.
  auto& suppressor = card.GetNode().AddComponent<TutorialButtonSuppressor>();
  card.Init(sword, false, nullptr);
  ASSERT_NE(card.GetNode().Find<TutorialArrowTarget>(), nullptr) << "the card template carries no arrow target";
  EXPECT_EQ(card.GetNode().Find<TutorialArrowTarget>()->ReferenceId, "item_card_weapon_sword_rare");
  EXPECT_EQ(suppressor.ActionName, "select_item_weapon_sword_rare");

  // The full view uses a prefix of its own, so an arrow can point at the large card while a small
  // one of the same item is on screen.
  auto& large = SceneObjectUtils::SpawnPrefab<ItemCardViewFull>("ui/cards/item_card_full", &ui->GetNode());
  large.Init(sword, true);
  ASSERT_NE(large.GetNode().Find<TutorialArrowTarget>(), nullptr);
  EXPECT_EQ(large.GetNode().Find<TutorialArrowTarget>()->ReferenceId, "item_card_large_weapon_sword_rare");
}

TEST_F(ItemEntryTest, ASkillCardsPreviewOpensItsDetailsReadOnlyWithItsQuantityBar) {
  auto cleave = OwnSkill(11, "cleave", 0);
  for (const char* shape : {"big", "small"}) {
    if (std::string(shape) == "big") {
      auto& card = SceneObjectUtils::SpawnPrefab<SkillCardView>("ui/cards/skill_card", &ui->GetNode());
      card.Init(cleave, nullptr);
      card.OnPreviewClick();
    } else {
      // The small card is put on a bare node with no prefab, so its Init and preview click must
      // work without any template parts around it.
      auto& card = scene.CreateNode("SmallSkillCard", &ui->GetNode()).AddComponent<SkillCardViewSmall>();
      card.Init(cleave, nullptr);
      card.OnPreviewClick();
    }
    app.Step(10);
    auto* overlay = scene.FindFirst<SkillInfoOverlay>();
    ASSERT_NE(overlay, nullptr) << shape;
    EXPECT_EQ(overlay->GetSkill(), cleave) << shape;
    ExpectTheCardAloneWithItsCloseBeside(overlay->GetNode());
    if (std::string(shape) == "big") app.SaveScreenshot("skill_card_detail_read_only");
    // The old overlay must be gone before the next shape is tried, or FindFirst could return it
    // and the small card would pass without opening anything.
    overlay->GetNode().Destroy();
    app.Step(2);
  }
}

TEST_F(ItemEntryTest, TheLootWidgetsShowAnAmountWhatTakingACardApartGivesAndAMaterialAgainstWhatIsHeld) {
  SetBalances(1000, 3);
  double x = -480;
  // Lays the widgets out in a row for the screenshot: the first three land at -480, -180 and 120.
  // No check depends on it.
  auto place = [&](Platform::Component& widget) -> Platform::Component& {
    widget.GetNode().Find<Platform::UiRect>()->Offset = {x, 0};
    x += 300;
    return widget;
  };
  auto& currency = SceneObjectUtils::SpawnPrefab<CurrencyLootIcon>("ui/loot/currency_loot_icon", &ui->GetNode());
  place(currency);
  currency.Init(12500);
  // This widget writes the bare number, while the resource entry below groups its digits as 2,500.
  EXPECT_EQ(currency.label->Text, "12500");

  // A resource: its icon and amount, and no look's frame.
  auto& resource =
      SceneObjectUtils::SpawnPrefab<DismantleRewardEntry>("ui/loot/dismantle_reward_entry", &ui->GetNode());
  place(resource);
  Common::LootResult gold;
  // The type decides which part of the result is shown, so it must agree with the member filled
  // in.
  gold.Type = Common::LootType::Resource;
  gold.Amount = 2500;
  gold.Resource = std::make_shared<Common::PlayerResource>(1, "gold", 2500);
  resource.Init(gold);
  EXPECT_EQ(resource.quantityLabel->Text, "2,500");
  EXPECT_NE(resource.icon->Picture, nullptr);
  EXPECT_FALSE(resource.background->Enabled() || resource.patternOutline->Enabled());

  // A look: its icon in the look's frame, and no amount.
  auto& look = SceneObjectUtils::SpawnPrefab<DismantleRewardEntry>("ui/loot/dismantle_reward_entry", &ui->GetNode());
  place(look);
  // Puts in a leftover number so the empty text expected below shows that Init clears the label
  // and that it was not merely blank from the start.
  look.quantityLabel->SetText("9");
  Common::LootResult pattern;
  pattern.Type = Common::LootType::ItemPattern;
  pattern.ItemPattern = std::make_shared<Common::ItemPattern>();
  pattern.ItemPattern->Id = "vis_weapon_sword_rare";
  look.Init(pattern);
  EXPECT_NE(look.icon->Picture, nullptr);
  EXPECT_EQ(look.quantityLabel->Text, "");
  EXPECT_TRUE(look.background->Enabled() && look.patternOutline->Enabled());

  // Any other reward changes nothing.
  Common::LootResult experience;
  // Reuses the entry that already shows the gold, so 2,500 surviving shows that the 40 experience
  // was ignored and nothing was cleared.
  experience.Type = Common::LootType::Experience;
  experience.ExperienceDelta = 40;
  resource.Init(experience);
  EXPECT_EQ(resource.quantityLabel->Text, "2,500");

  // Materials: held against required, red while short.
  struct Case {
    const char* id;
    int required;
    const char* text;
    // Holding exactly what is required is not short: 1000 against 1000 keeps the normal colour.
    // Unlike the reward row, these texts have no colour tags or digit grouping.
    bool shortOf;
  } cases[] = {{"gem", 5, "3/5", true}, {"gold", 200, "1000/200", false}, {"gold", 1000, "1000/1000", false}};
  for (const auto& c : cases) {
    // A fresh widget for each case, so the red left by the first cannot carry over into the next.
    auto& material =
        SceneObjectUtils::SpawnPrefab<CraftingMaterialEntry>("ui/loot/crafting_material_entry", &ui->GetNode());
    // The loop variable refers into the array, so subtracting its start gives the index 0, 1 or 2
    // and offsets of -330, 0 and 330, in a row under the other widgets.
    material.GetNode().Find<Platform::UiRect>()->Offset = {-330.0 + 330.0 * static_cast<double>(&c - cases), -220};
    // Taken before Init, because a material held in full must keep the colour its template gave
    // it.
    Platform::Color before = material.label->Colour;
    Common::ResourceAmount amount;
    amount.Id = c.id;
    amount.Quantity = c.required;
    material.Init(amount);
    EXPECT_EQ(material.label->Text, c.text);
    EXPECT_EQ(material.label->Colour == CraftingMaterialEntry::ShortColour, c.shortOf) << c.text;
    if (!c.shortOf) {
      EXPECT_EQ(material.label->Colour, before) << c.text;
    }
    EXPECT_NE(material.icon->Picture, nullptr) << c.id;
  }
  app.Step(2);
  app.SaveScreenshot("loot_widgets");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
