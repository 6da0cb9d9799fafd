// Leveling an item card and a skill card, and choosing a trainer, by taps against the local server.
#include <gtest/gtest.h>

#include "../preview_support.h"
#include "client/collection/cards/card_view_full_base.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/leveling/card_leveling_overlay.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/collection/trainers/trainer_selection_overlay.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/store_records.h"
#include "common/data/perk_definition.h"
#include "common/data/skill_class.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/data/vendor_product.h"
#include "common/player/quest_events.h"
#include "platform/ui/ui_rect.h"
#include "shop_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// A server-backed fixture whose two level-up hooks are static members of CardLevelingOverlay, so
// they outlive a single test. They are set after the base has signed in and emptied before the
// base tears down.
class LevelingTest : public ShopFixture {
 protected:
  // As in the game, a level-up opens the card's details over the overlay and plays the level-up there.
  void SetUp() override {
    ShopFixture::SetUp();
    CardLevelingOverlay::ShowItemLevelUp = [this](const std::shared_ptr<Common::Item>& before) {
      auto& details = ui->SpawnOverlay<ItemInfoOverlay>(ItemInfoOverlay::Template);
      details.InitReadonly(before, true);
      details.PlayLevelUpAnimation();
    };
    CardLevelingOverlay::ShowSkillLevelUp = [this](const std::shared_ptr<Common::SkillInstance>& skill) {
      auto& details = ui->SpawnOverlay<SkillInfoOverlay>(SkillInfoOverlay::Template);
      details.InitReadonly(skill, true);
      details.PlayLevelUpAnimation();
    };
  }
  void TearDown() override {
    // The hooks capture this fixture's pointer. Left in place, they would let a level-up in a
    // later test call into a destroyed fixture.
    CardLevelingOverlay::ShowItemLevelUp = {};
    CardLevelingOverlay::ShowSkillLevelUp = {};
    ShopFixture::TearDown();
  }
  // Buys a product for the player through the server, as a shop tile would, and reads the record again.
  void Buy(const std::string& productId) {
    auto product = Common::Tuning::TryGetDefById(Common::Tuning::CurrentTuning()->VendorProducts, productId);
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on running.
    ASSERT_TRUE(product);
    bool done = false;
    manager.PurchaseVendorProduct(*product, [&](const VendorProductResponse&) { done = true; });
    ASSERT_TRUE(Run([&] { return done; }));
    // SignIn points player at the record from the new reply, so a card looked up before a Buy
    // belongs to the earlier record. Look cards up again afterwards.
    SignIn();
  }
  // The level that the overlay's own card (the one its last Init spawned) shows once its count has settled.
  std::string CardLevel(CardLevelingOverlay& overlay) {
    // The condition never holds, so this simply spends the 90 frames that let the count animation
    // finish.
    Run([] { return false; }, 90);
    auto cards = overlay.cardContainer->FindAllDown<CardViewFullBase>();
    // Without a card or a level label the text can match no number, so the caller's comparison
    // fails with a readable value instead of reading through null.
    return cards.empty() || !cards.back()->level ? "<no card>" : cards.back()->level->valueLabel->Text;
  }
  // Works for items and skills alike, since both carry a DefinitionId. Returns the first match, or
  // null when the player owns none.
  template <class Card>
  static std::shared_ptr<Card> OfDefinition(const std::vector<std::shared_ptr<Card>>& cards, const std::string& id) {
    for (const auto& card : cards)
      if (card->DefinitionId == id) return card;
    return nullptr;
  }
};

// The gold is arranged in two stages: the first grant pays for the copies but leaves less than the
// level costs, and the second fills the gap exactly. That exercises the refused tap and the
// accepted one on the same overlay.
TEST_F(LevelingTest, AnItemCardLevelsUpForItsCopiesAndGoldAndThePlayerAgreesWithTheServer) {
  Grant("gold", 200);
  SignIn();
  Buy("product_cards_sword");
  auto sword = OfDefinition(*player->Inventory, "weapon_sword_common");
  ASSERT_TRUE(sword);
  ASSERT_TRUE(sword->CanLevel()) << "five copies level a common card";
  int cost = sword->LevelUpCost();

  auto& overlay = ui->SpawnOverlay<ItemLevelingOverlay>(ItemLevelingOverlay::Template);
  overlay.Init(sword);
  // The handle turns false once the overlay is destroyed. The last check of this test uses it to
  // show that the overlay outlived both the vendor visit and the level-up.
  auto handle = Platform::HandleOf(&overlay);
  app.Step(10);
  EXPECT_EQ(overlay.levelLabel->Text, "LEVEL 1");
  EXPECT_EQ(overlay.levelChangeLabel->Text, "+1");
  EXPECT_EQ(overlay.statTitle->Text, "ATTACK");
  EXPECT_TRUE(overlay.attackIconGO->ActiveSelf());
  EXPECT_FALSE(overlay.defenseIconGO->ActiveSelf());
  EXPECT_EQ(overlay.levelUpButtonLabel->Text, "LEVEL UP");
  // The button stays usable although the gold is short, because the tap is what leads the player
  // to the vendor.
  EXPECT_TRUE(overlay.levelUpButton->Interactable());
  EXPECT_EQ(overlay.costLabel->Text, NumberExtensions::ToUIString(cost));

  // Short of gold: the gold vendor opens and nothing is asked of the server.
  ASSERT_LT(player->Gold(), cost);
  app.Tap(overlay.levelUpButton->GetNode());
  ASSERT_TRUE(Run([&] { return ui->IsUIOpen<VendorsUI>(); }));
  EXPECT_EQ(sword->Level, 1);
  // The vendor screen has to be gone before the next tap, which is meant for the overlay beneath
  // it.
  ui->CurrentScreen()->Close();
  Run([&] { return !ui->IsUIOpen<VendorsUI>(); });

  // Grants just the difference, so that gold equals cost and the level-up must leave exactly 0.
  // With a cost of 150 and 60 gold in hand it would grant 90.
  Grant("gold", cost - player->Gold());
  SignIn();
  // The sign-in brought a new record, so the sword is looked up again and the overlay is given the
  // new card; otherwise it would go on holding the one from the earlier record.
  sword = OfDefinition(*player->Inventory, "weapon_sword_common");
  overlay.Init(sword);
  app.Step(10);
  app.SaveScreenshot("leveling");
  // The recorders start right before the tap, so they hear only what this level-up sends.
  Recorder updated(CardViewFullBase::ItemUpdatedEvent);
  Recorder upgraded{std::string(Common::QuestEvents::UpgradeItem)};
  app.Tap(overlay.levelUpButton->GetNode());
  EXPECT_FALSE(overlay.levelUpButton->Interactable()) << "one request at a time";
  ASSERT_TRUE(Run([&] { return !updated.heard.empty(); }));
  // Looked up in the inventory again rather than read through sword, so the test does not depend
  // on the item object surviving the level-up. The skill test does demand that of its card.
  auto leveled = OfDefinition(*player->Inventory, "weapon_sword_common");
  EXPECT_EQ(leveled->Level, 2);
  EXPECT_EQ(overlay.Item(), leveled) << "the overlay holds the card after leveling";
  EXPECT_EQ(overlay.levelLabel->Text, "LEVEL 2");
  EXPECT_EQ(CardLevel(overlay), "2") << "the overlay's card still shows the old level";
  EXPECT_EQ(upgraded.heard.size(), 1u);
  EXPECT_EQ(player->Gold(), 0);
  EXPECT_GT(player->Experience(), 0) << "the upgrade's experience is applied";

  // ServerRecord signs in separately and leaves player alone, so two independently obtained
  // records are compared here.
  auto record = ServerRecord();
  auto stored = OfDefinition(*record->Inventory, "weapon_sword_common");
  EXPECT_EQ(stored->Level, leveled->Level);
  EXPECT_EQ(stored->Quantity(), leveled->Quantity());
  EXPECT_EQ(record->Gold(), player->Gold());
  EXPECT_EQ(record->Experience(), player->Experience());
  EXPECT_TRUE(handle);
}

// The card exists only in the local inventory, which is enough because nothing is tapped and so no
// level-up is requested.
TEST_F(LevelingTest, ALevelThatBringsTheFirstPerkShowsItUnderItsHeading) {
  SignIn();
  auto perk = Common::Tuning::TryGetDefById(Common::Tuning::CurrentTuning()->Perks, std::string("perk_keen_edge"));
  ASSERT_TRUE(perk);
  // Sets a text known to the test, against which the label is compared below.
  perk->SetDescription("+10% critical hit chance");
  // One level short of its evolution, a card without perks becomes one with a perk.
  auto sword = std::make_shared<Common::Item>();
  sword->Id = "sword";
  sword->DefinitionId = "weapon_sword_uncommon";
  sword->SetQuantity(40);
  sword->Level = 4;
  player->Inventory->push_back(sword);
  // These two checks pin the sample data: no perk at level 4, at least one at level 5. If the
  // tuning changes, the test stops here rather than at a puzzling layout failure.
  ASSERT_TRUE(sword->Perks().empty());
  ASSERT_FALSE(sword->GetCloneAtLevel(5)->Perks().empty());

  auto& overlay = ui->SpawnOverlay<ItemLevelingOverlay>(ItemLevelingOverlay::Template);
  overlay.Init(sword);
  app.Step(10);
  EXPECT_TRUE(overlay.perkLabelGO->ActiveInHierarchy());
  EXPECT_FALSE(overlay.perksContainer->ActiveSelf()) << "no box for perks the card does not have yet";
  ASSERT_TRUE(overlay.newPerk->GetNode().ActiveInHierarchy()) << "the heading announces a perk that is not shown";
  // The line break at the end is added by the overlay; the description set above has none.
  EXPECT_EQ(overlay.newPerk->Text, "+10% critical hit chance\n");
  // The perk's text stands under its heading, inside the overlay's panel.
  Platform::Rect heading = overlay.perkLabelGO->Find<Platform::UiRect>()->ScreenRect();
  Platform::Rect text = overlay.newPerk->GetNode().Find<Platform::UiRect>()->ScreenRect();
  Platform::Rect panel = overlay.GetNode().FindChild("Panel")->Find<Platform::UiRect>()->ScreenRect();
  // Screen Y grows upward, so Y is a rectangle's lower edge and Top() its upper one. With the
  // heading's Y at 300, a text top of 300.5 passes and 302 fails.
  EXPECT_LE(text.Top(), heading.Y + 1.0) << "the perk's text runs into its heading";
  // The part of the text inside the panel must be as wide as the text itself. A text 200 wide that
  // sticks out by 30 would intersect at 170 and fail.
  EXPECT_NEAR(panel.Intersect(text).Width, text.Width, 1.0) << "the perk's text leaves the panel";
  app.SaveScreenshot("leveling_new_perk");
}

TEST_F(LevelingTest, ASkillCardLevelsUpInPlaceAndKeepsItsSlot) {
  Grant("gold", 5000);
  SignIn();
  Buy("product_cards_fireball");
  Buy("product_cards_fireball");
  // Looked up only after the second Buy, because each Buy replaces the player record.
  auto fireball = OfDefinition(*player->Skills, "fireball");
  ASSERT_TRUE(fireball);
  // Set directly on the local card with no request sent, so the slot can still be 2 at the end
  // only if the level-up leaves it alone.
  fireball->EquippedSlot = 2;
  auto& overlay = ui->SpawnOverlay<SkillLevelingOverlay>(SkillLevelingOverlay::Template);
  overlay.Init(fireball);
  app.Step(10);
  EXPECT_EQ(overlay.statChangeLabel->Text, "+0") << "the next level keeps the cooldown";
  ASSERT_TRUE(overlay.levelUpButton->Interactable());
  // The description stands alone across its box, not in the column where the old one of a change sits.
  Platform::Rect box = overlay.perksContainer->Find<Platform::UiRect>()->ScreenRect();
  Platform::Rect text = overlay.oldPerk->GetNode().Find<Platform::UiRect>()->ScreenRect();
  // For a box from 100 to 500 the middle is 300. A text from 110 to 490 shares it and is 380 wide,
  // above the 360 required next; a left column from 110 to 290 has its middle at 200 and fails
  // both checks.
  EXPECT_NEAR(text.X + text.Width / 2, box.X + box.Width / 2, 1.0) << "the description is off the box's middle";
  EXPECT_GT(text.Width, box.Width * 0.9) << "the description wraps in a column narrower than its box";
  app.SaveScreenshot("leveling_skill");
  Recorder updated(CardViewFullBase::SkillUpdatedEvent);
  app.Tap(overlay.levelUpButton->GetNode());
  ASSERT_TRUE(Run([&] { return !updated.heard.empty(); }));
  // Compares pointers, not contents, so replacing the card with an equal one would fail.
  EXPECT_EQ(OfDefinition(*player->Skills, "fireball"), fireball) << "the same card object, updated in place";
  EXPECT_EQ(fireball->Level, 2);
  EXPECT_EQ(CardLevel(overlay), "2") << "the overlay's card still shows the old level";
  EXPECT_EQ(fireball->EquippedSlot, 2);
  EXPECT_EQ(OfDefinition(*ServerRecord()->Skills, "fireball")->Level, 2);
}

TEST_F(LevelingTest, TheTrainerIsChosenOnceTheServerAgrees) {
  GamePreviews previews{scene};  // the trainer stands in the overlay
  auto warrior = Common::Tuning::TryGetDefById(Common::Tuning::CurrentTuning()->SkillClasses, std::string("warrior"));
  ASSERT_TRUE(warrior);
  auto& overlay = ui->SpawnOverlay<TrainerSelectionOverlay>(TrainerSelectionOverlay::Template);
  overlay.Init(warrior);
  auto handle = Platform::HandleOf(&overlay);
  app.Step(10);
  EXPECT_EQ(overlay.trainerName->Text, "Brannoc");
  EXPECT_FALSE(overlay.attackLabel->Text.empty());
  EXPECT_GT(overlay.skillsContainer->Children().size(), 0u);
  EXPECT_TRUE(overlay.selectButton->Interactable());
  app.SaveScreenshot("trainers");

  Recorder selected(TrainerSelectionOverlay::TrainerSelectedEvent);
  app.Tap(overlay.selectButton->GetNode());
  app.Step(2);
  // Run is what drives the requests along with the screens, so these two frames close the overlay
  // before the answer is handled. From here on the overlay reference is dead and only the handle
  // may be used.
  EXPECT_FALSE(handle) << "the overlay closes without waiting";
  // The first operand guards against a player who has no trainer yet.
  EXPECT_FALSE(player->Trainer() && player->Trainer()->Id == "trainer_warrior") << "not before the server agrees";
  ASSERT_TRUE(Run([&] { return !selected.heard.empty(); }));
  EXPECT_EQ(player->Trainer()->Id, "trainer_warrior");
  EXPECT_EQ(ServerRecord()->TrainerId(), std::optional<std::string>("trainer_warrior"));

  auto& again = ui->SpawnOverlay<TrainerSelectionOverlay>(TrainerSelectionOverlay::Template);
  // The player's trainer is now the warrior's, so Init alone has to disable the button; no frame
  // is run in between.
  again.Init(warrior);
  EXPECT_FALSE(again.selectButton->Interactable()) << "the player's own trainer";
}

TEST(TrainerSpeedRating, TheSpeedIsPlacedAmongTheTrainersInFiveSteps) {
  struct Case {
    double speed;
    const char* rating;
  };
  // Over the range 4 to 6, a speed's place in quarters is (speed - 4) / 2 * 4. 5.5 gives 3, the
  // fourth step. 4.25 gives 0.5 and 4.75 gives 1.5, both ties: the first is expected on step 0 and
  // the second on step 2, so ties go to the even step.
  for (const Case& c : {Case{4, "Very Slow"}, Case{5, "Normal"}, Case{6, "Very Fast"}, Case{4.25, "Very Slow"},
                        Case{4.75, "Normal"}, Case{5.5, "Fast"}})
    EXPECT_STREQ(TrainerSelectionOverlay::SpeedRating(c.speed, 4, 6), c.rating) << c.speed;
  // Equal bounds make the range zero, so there is nothing to divide by and the middle rating is
  // expected.
  EXPECT_STREQ(TrainerSelectionOverlay::SpeedRating(5, 5, 5), "Normal") << "alike trainers have no range";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
