/*
 * Plays the loot reveal on screen and checks what the player owns after each stage. Loot is built
 * by hand and passed to Open, which spawns the popup and keeps a handle to it; taps, the back key,
 * a second reveal or an event then move it on or end it. Grants land directly in the fixture's
 * player, so the tests read balances and card counts there and use recorders for the events. A
 * card is granted when it appears, not when it is tapped away, and the expected sums rest on that.
 */
#include <gtest/gtest.h>

#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/loot/loot_cards.h"
#include "client/collection/loot/loot_rewards.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/ui/ui_popup.h"
#include "collection_fixture.h"
#include "common/data/chest_definition.h"
#include "common/player/player_resource.h"
#include "platform/graphics/screen.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::LootResult;
using Common::LootType;

class LootRevealTest : public CollectionFixture {
 protected:
  void SetUp() override {
    CollectionFixture::SetUp();
    // Replaces the whole resource map. The 100 gold is the base of the sums in the tests, such as
    // 100 + 50 = 150.
    auto resources = std::make_shared<Common::Player::ResourceMap>();
    resources->Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", 100));
    resources->Set("gem", std::make_shared<Common::PlayerResource>(2, "gem", 5));
    player->SetResources(resources);
  }

  // The quantity is the number of copies won, not the total owned afterwards: 3 won on top of 5
  // owned makes 8.
  static std::shared_ptr<LootResult> ItemLoot(const std::string& id, const std::string& definition, int quantity) {
    auto loot = std::make_shared<LootResult>();
    loot->Type = LootType::Item;
    loot->Item = std::make_shared<Common::Item>();
    loot->Item->Id = id;
    loot->Item->DefinitionId = definition;
    loot->Item->Level = 1;
    loot->Item->SetQuantity(quantity);
    return loot;
  }
  // The skill counterpart of ItemLoot; its Id is a number where an item's is a string.
  static std::shared_ptr<LootResult> SkillLoot(uint32_t id, const std::string& definition, int quantity) {
    auto loot = std::make_shared<LootResult>();
    loot->Type = LootType::Skill;
    loot->Skill = std::make_shared<Common::SkillInstance>();
    loot->Skill->Id = id;
    loot->Skill->DefinitionId = definition;
    loot->Skill->Level = 1;
    loot->Skill->SetQuantity(quantity);
    return loot;
  }
  // The amount won travels in Amount, while the resource names the kind and carries a balance of
  // 0. GoldLoot(50) turns 100 gold into 150.
  static std::shared_ptr<LootResult> GoldLoot(int amount) {
    auto loot = std::make_shared<LootResult>();
    loot->Type = LootType::Resource;
    loot->Amount = amount;
    loot->Resource = std::make_shared<Common::PlayerResource>(1, "gold", 0);
    return loot;
  }

  // Replaces the fixture's handle, so a test that opens a second reveal must copy the first handle
  // beforehand. The returned reference is valid only while the popup lives, and done may be empty.
  RewardsPopup& Open(const RewardsPopup::LootList& loot, std::function<void()> done,
                     const std::shared_ptr<Common::ChestVisualSet>& chest = nullptr) {
    auto& popup = ui->SpawnPopup<RewardsPopup>(RewardsPopup::Template, true);
    popup.Init("Victory Chest", chest, loot, std::move(done));
    handle = Platform::HandleOf(&popup);
    // One frame brings out the first card, so on return it is already granted and no longer
    // counted as remaining.
    app.Step();
    return popup;
  }
  // Taps the reveal on and waits until the next card (or the end) has come.
  void TapOn(int remainingAfter) {
    app.Tap("TapArea");
    // The popup may be destroyed during the wait, so the handle is tested before anything is read
    // through it. Otherwise the wait ends only when the expected number of cards is left and the
    // current animation has not been tapped yet, so that the next tap acts on the new card.
    ASSERT_TRUE(app.WaitUntil([&] {
      auto* rewards = handle ? handle->rewards.Get() : nullptr;
      return !handle || (rewards && rewards->CurrentAnimation() && handle->RemainingCards() == remainingAfter &&
                         rewards->CurrentRewardNumber() > 0 &&
                         !rewards->CurrentAnimation()->GetNode().FindDown<TappableAnimation>()->Tapped());
    })) << "waiting for "
        << remainingAfter << " cards left";
  }
  // Returns -1 when the player owns no such card, which keeps that apart from a card with no
  // copies.
  int Quantity(const std::string& definition) {
    for (const auto& item : *player->Inventory)
      if (item->DefinitionId == definition) return item->Quantity();
    return -1;
  }

  // Turns false once the popup is destroyed; the tests use this to see that it has closed.
  Platform::Handle<RewardsPopup> handle;
};

TEST_F(LootRevealTest, CardsAreRevealedInOrderAndEachIsGrantedAsItAppears) {
  OwnItem("it-1", "weapon_sword_common", 5, 1);
  // Must listen before Open, because the first grant and its two events happen inside that call.
  Recorder itemEvents(CardViewFullBase::ItemUpdatedEvent);
  int done = 0;
  auto& popup =
      Open({ItemLoot("it-1", "weapon_sword_common", 3), SkillLoot(77, "fireball", 2), GoldLoot(50)}, [&] { ++done; });

  // The first card is out: counted, granted, and announced first as the display copy, then as the real card.
  EXPECT_EQ(popup.RemainingCards(), 2);
  EXPECT_FALSE(popup.remainingCardCounter->GetNode().ActiveInHierarchy())
      << "without a chest, the count of the cards to come stands alone";
  EXPECT_EQ(Quantity("weapon_sword_common"), 8);
  ASSERT_EQ(itemEvents.heard.size(), 2u);
  // any_cast throws if the event carries another type, which also fails the test.
  auto copy = std::any_cast<std::shared_ptr<Common::Item>>(itemEvents.heard[0]);
  auto real = std::any_cast<std::shared_ptr<Common::Item>>(itemEvents.heard[1]);
  // The copy has an Id of its own, so an event about it cannot be taken for one about the real
  // card.
  EXPECT_EQ(copy->Id, "it-1randomstring");
  EXPECT_EQ(copy->Quantity(), 8);
  EXPECT_EQ(real->Id, "it-1");
  auto* view = popup.GetNode().FindDown<ItemCardView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Item, copy) << "the loot card follows the copy, not the real card";
  // The label names a count once the fill has reached it, so it ends the count.
  EXPECT_TRUE(app.WaitUntil([&] { return view->experienceMeter->valueLabel->Text == "8/2"; }, 180))
      << "the owned count rises from 5 to 8, at " << view->experienceMeter->valueLabel->Text;
  app.SaveScreenshot("loot_reveal_item");

  TapOn(1);
  // The player owned no skill before, so the granted one is the only entry and sits at index 0.
  ASSERT_EQ(player->Skills->size(), 1u);
  EXPECT_EQ((*player->Skills)[0]->Quantity(), 2) << "a new card keeps the granted count";
  auto* skillView = popup.GetNode().FindDown<SkillCardView>();
  ASSERT_NE(skillView, nullptr);
  EXPECT_TRUE(app.WaitUntil([&] { return skillView->experienceMeter->valueLabel->Text == "2/2"; }, 180))
      << "the owned count rises to 2, at " << skillView->experienceMeter->valueLabel->Text;
  EXPECT_EQ(skillView->experienceMeter->fillImage->FillAmount, 1) << "\"2/2\" stands over a full bar";
  app.SaveScreenshot("loot_reveal_skill");

  TapOn(0);
  EXPECT_EQ(player->Gold(), 150);
  app.Step(30);
  app.SaveScreenshot("loot_reveal_gold");
  // The last card is out and granted, but the caller's action waits for the tap that closes the
  // popup.
  EXPECT_EQ(done, 0);

  app.Tap("TapArea");
  ASSERT_TRUE(app.WaitUntil([&] { return !handle; }));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Quantity("weapon_sword_common"), 8) << "nothing is granted twice";
}

// Measures the drawn rectangles of an item reveal and a gold reveal in turn, with the chest on
// screen.
TEST_F(LootRevealTest, ACardsAmountStandsBesideItClearOfTheOpenChestAndItsCountOfCardsToCome) {
  OwnItem("it-1", "weapon_sword_common", 5, 1);
  auto chest = Common::Tuning::Current()->ChestVisualSets->begin()->second;
  auto& popup = Open({ItemLoot("it-1", "weapon_sword_common", 3), GoldLoot(250)}, {}, chest);
  auto rectOf = [](const Platform::Node& node) { return node.Find<Platform::UiRect>()->ScreenRect(); };
  // Gives the shared area, so rectangles that merely touch count as clear: a shared edge has no
  // width or no height, and the product is 0.
  auto overlap = [](const Platform::Rect& a, const Platform::Rect& b) {
    Platform::Rect both = a.Intersect(b);
    return both.Width * both.Height;
  };
  Platform::Rect screen{0, 0, Platform::Screen::Size().X, Platform::Screen::Size().Y};
  Platform::Rect openChest = rectOf(popup.chestContainerNew->GetNode());
  Platform::Rect toCome = rectOf(*popup.remainingCardCounter->GetNode().Parent());
  ASSERT_TRUE(popup.chestContainerNew->GetNode().ActiveInHierarchy());
  EXPECT_GT(overlap(toCome, openChest), 0) << "the count of the cards to come sits on the chest";

  // The names follow the order of the loot passed to Open. The tap that ends the first round
  // brings out the gold for the second.
  for (const char* shot : {"loot_reveal_chest_item", "loot_reveal_chest_gold"}) {
    SCOPED_TRACE(shot);
    app.Step(60);  // the card has come in
    Platform::Node& reveal = popup.rewards->CurrentAnimation()->GetNode();
    const Platform::Node* card = nullptr;
    const Platform::Node* count = nullptr;
    // An item is measured by its card container and a resource by its background, as the two kinds
    // of loot card are built differently. With neither found, both pointers stay null and the
    // ASSERT below stops the test.
    if (auto* item = reveal.FindDown<ItemLootCard>())
      card = item->cardContainer.Get(), count = &item->countLabel->GetNode();
    else if (auto* resource = reveal.FindDown<ResourceLootCard>())
      card = &resource->background->GetNode(), count = &resource->countLabel->GetNode();
    ASSERT_TRUE(card && count);
    Platform::Rect shown = rectOf(*card), amount = rectOf(*count);
    EXPECT_EQ(overlap(amount, openChest), 0) << "the amount is drawn over the open chest";
    EXPECT_EQ(overlap(amount, toCome), 0) << "the amount is drawn over the count of cards to come";
    // The tolerance is a tenth of the card's width: for a card 200 wide that ends at 500, the
    // amount may start between 480 and 520.
    EXPECT_NEAR(amount.X, shown.Right(), shown.Width * 0.1) << "the amount starts at the card's right edge";
    EXPECT_GT(amount.Center().Y, shown.Y);
    // Y grows upward, so the lower half runs from the card's Y to its center. For a card from 100
    // to 400 the amount's center must lie between 100 and 250.
    EXPECT_LT(amount.Center().Y, shown.Center().Y) << "the amount stands beside the card's lower half";
    // Clipping to the screen must change nothing, which holds only if the amount lies wholly
    // inside it.
    EXPECT_EQ(amount.Intersect(screen), amount) << "the amount runs off the screen";
    app.SaveScreenshot(shot);
    app.Tap("TapArea");
  }
}

TEST_F(LootRevealTest, ABackKeyGrantsTheUnrevealedRewardsOnceInOrderAndRunsTheCallerOnce) {
  int done = 0;
  // Starts at a value no balance here reaches, so a callback that never ran cannot pass for one
  // that did.
  int goldWhenDone = -1;
  auto& popup = Open({ItemLoot("it-5", "weapon_bow_common", 2), GoldLoot(10), GoldLoot(20)}, [&] {
    ++done;
    goldWhenDone = player->Gold();
  });
  EXPECT_EQ(popup.RemainingCards(), 2);
  EXPECT_EQ(player->Gold(), 100);
  app.PressKey(SDLK_ESCAPE);
  EXPECT_EQ(done, 1);
  // The bow was granted on opening, so the back key has two rewards left to grant: 100 + 10 + 20 =
  // 130.
  EXPECT_EQ(goldWhenDone, 130) << "the rest is granted before the caller's action";
  EXPECT_EQ(Quantity("weapon_bow_common"), 2);
  // Lets the popup finish closing, then checks that this neither grants nor calls back a second
  // time.
  app.Step(30);
  EXPECT_FALSE(handle);
  EXPECT_EQ(player->Gold(), 130);
  EXPECT_EQ(done, 1);
}

TEST_F(LootRevealTest, ANewerRevealReplacesAnOpenOneWhichFirstGrantsItsRest) {
  int first = 0, second = 0;
  Open({GoldLoot(1), GoldLoot(2)}, [&] { ++first; });
  // The next Open overwrites handle, so the older popup's is kept here.
  auto older = handle;
  Open({GoldLoot(40)}, [&] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // 100 + 1 on the first opening, + 2 when the older reveal is replaced, + 40 from the new one.
  EXPECT_EQ(player->Gold(), 143);
  app.Step(20);
  EXPECT_FALSE(older);
}

TEST_F(LootRevealTest, EnteringANewPlaceGrantsTheRestWithoutTheCallersAction) {
  int done = 0;
  Open({GoldLoot(5), GoldLoot(6)}, [&] { ++done; });
  // Unlike the back key, this event closes the reveal without running done, yet the second reward
  // is still granted: 100 + 5 + 6 = 111.
  Common::GlobalEventManager::Instance().SendEvent(UIPopup::JoinDungeonEvent, nullptr);
  app.Step(20);
  EXPECT_FALSE(handle);
  EXPECT_EQ(player->Gold(), 111);
  EXPECT_EQ(done, 0);
}

TEST_F(LootRevealTest, AfterThePlayerRecordWasFetchedAnewNothingIsGranted) {
  int done = 0;
  Open({GoldLoot(5), GoldLoot(6)}, [&] { ++done; });
  // Keeps the old record alive so its balance can be read after player points elsewhere. It holds
  // 100 + 5, and the 6 still to come is dropped, while done runs all the same.
  auto before = player;
  player = std::make_shared<Common::Player>();  // a restart brought a fresh record that holds the loot
  app.PressKey(SDLK_ESCAPE);
  EXPECT_EQ(before->Gold(), 105) << "only the card shown before the restart";
  EXPECT_EQ(done, 1);
}

TEST_F(LootRevealTest, AnUnknownKindShowsAnEmptyRevealAndGrantsNothing) {
  auto odd = std::make_shared<LootResult>();
  // A value that the popup has no reveal for.
  odd->Type = static_cast<LootType>(9);
  auto& popup = Open({odd}, {});
  EXPECT_EQ(popup.RemainingCards(), 0);
  EXPECT_EQ(popup.bannerLabel->Text, "No idea what this loot is");
  EXPECT_EQ(player->Gold(), 100);
}

TEST_F(LootRevealTest, AnExperienceRewardThatLevelsUpShowsOneSplashAndAnnouncesTheLevelAfterClosing) {
  player->SetExperience(30);
  auto loot = std::make_shared<LootResult>();
  loot->Type = LootType::Experience;
  loot->ExperienceDelta = 400;
  // The fields agree with one another: level 1 plus two level-ups gives level 3.
  loot->LevelBeforeRewards = 1;
  loot->Level = 3;
  loot->TimesLeveledUp = 2;
  loot->NewExperience = 10;
  Recorder postLevelUp(RewardsPopup::PostLevelUpEvent);
  int done = 0;
  Open({loot}, [&] { ++done; });
  EXPECT_EQ(player->Level(), 3);
  // The level change itself may already have sent this event, so the count so far is the baseline
  // and the popup must add exactly one to it.
  size_t fromPlayer = postLevelUp.heard.size();
  ASSERT_TRUE(app.WaitUntil([&] { return ui->IsUIOpen<LevelUpSplash>(); }, 240)) << "the full meter opens the splash";
  app.Step(40);
  app.SaveScreenshot("level_up_splash_from_reveal");
  int splashes = 0;
  // The cast's result counts as 0 or 1, so two level-ups at once must still give a single splash.
  for (auto* open : ui->OpenUIs()) splashes += dynamic_cast<LevelUpSplash*>(open) != nullptr;
  EXPECT_EQ(splashes, 1);
  auto* splash = scene.FindFirst<LevelUpSplash>();
  ASSERT_NE(splash, nullptr);
  // Two calls are made before the splash is expected to be gone.
  splash->SkipToEnd();
  splash->SkipToEnd();
  EXPECT_FALSE(ui->IsUIOpen<LevelUpSplash>());
  app.Step(90);
  app.Tap("TapArea");
  ASSERT_TRUE(app.WaitUntil([&] { return !handle; }));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(postLevelUp.heard.size(), fromPlayer + 1) << "the popup's own announcement, once, after closing";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
