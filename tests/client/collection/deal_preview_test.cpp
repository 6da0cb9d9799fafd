/*
 * Runs the two purchase previews and the timed rewards popup in a live scene: each test spawns a
 * popup from its template, gives it its data, steps frames, then reads labels, card containers and
 * the effect of a tap. A purchase shows up as a callback raising a counter, and a refused one as a
 * vendor event caught by a Recorder. The fixtures keep a handle to the purchase popup that turns
 * false once it is gone, so tests wait on the handle and leave the stale reference alone.
 */
#include <gtest/gtest.h>

#include "../preview_support.h"
#include "client/collection/cards/full_card_views.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/chests/timed_reward_entry.h"
#include "client/collection/chests/timed_rewards_popup.h"
#include "client/collection/inventory/item_or_skill_preview_popup.h"
#include "client/collection/shop/product_preview_popup.h"
#include "client/collection/shop/vendors_ui.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/vendor_product.h"
#include "platform/assets/picture.h"
#include "platform/ui/ui_rect.h"
#include "screen_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class DealPreviewTest : public ScreenFixture {
 protected:
  // Only spawns the popup; each test must call Init itself with its own definition, count and
  // prices. The handle is taken here, while the popup is certainly alive.
  ItemOrSkillPreviewPopup& Open() {
    auto& popup = ui->SpawnPopup<ItemOrSkillPreviewPopup>(ItemOrSkillPreviewPopup::Template, true);
    handle = Platform::HandleOf(&popup);
    return popup;
  }
  // Compares cards by their red channel alone. The result is -1, below any real channel value,
  // when there is no full card or it has no background, so a card missing on the brighter side of
  // a comparison fails the test.
  static float Brightness(const Platform::Node& container) {
    auto* card = container.FindDown<CardViewFullBase>(true);
    return card && card->background ? card->background->Colour.R : -1;
  }
  Platform::Handle<ItemOrSkillPreviewPopup> handle;
};

TEST_F(DealPreviewTest, TwoCopiesShowACoupleAndAShortGemPriceSendsThePlayerToTheGems) {
  // The arguments are gold, then gems: 40 gems against the price of 50 below leaves the player ten
  // short, while the gold plays no part.
  SetBalances(1000, 40);
  Recorder gems("VendorsUI:ShowGemVendor");
  auto& popup = Open();
  int bought = 0;
  // After the definition come the count, the gold price and the gem price. The zero leaves gold
  // out, so the button names gems; the next test swaps the two and gets the gold sprite.
  popup.Init(*Common::Tuning::Current()->ItemDefinitions->Find("weapon_sword_rare"), 2, 0, 50, [&] { ++bought; });
  app.Step(20);
  EXPECT_EQ(popup.stackLabel->Text, "A COUPLE OF:");
  EXPECT_TRUE(popup.cardContainerBG1->ActiveSelf());
  // Two copies need one card behind the front one; the second backing card appears for the stack
  // of five in the next test.
  EXPECT_FALSE(popup.cardContainerBG2->ActiveSelf());
  EXPECT_EQ(popup.quantityLabel->Text, "<size=-6>x</size>2");
  EXPECT_EQ(popup.buttonLabel->Text, "<sprite name=\"gem\"> 50");
  EXPECT_EQ(popup.buttonLabel->Colour, ItemOrSkillPreviewPopup::InsufficientColour);
  EXPECT_LT(Brightness(*popup.cardContainerBG1), Brightness(*popup.cardContainerFront)) << "the card behind is dimmed";
  app.SaveScreenshot("deal_preview");

  app.Tap(popup.buttonLabel->GetNode());
  ASSERT_TRUE(Run([&] { return !handle; })) << "a short price closes the popup";
  // The callback belongs to a completed purchase only, so the detour to the gem vendor must leave
  // it uncalled.
  EXPECT_EQ(bought, 0);
  ASSERT_EQ(gems.heard.size(), 1u);
}

TEST_F(DealPreviewTest, AStackShowsTwoCardsBehindTheBackOneDarkerAndAnAffordablePriceBuys) {
  auto& popup = Open();
  int bought = 0;
  // No balances are set here, so the fixture's own gold has to cover the price of 200.
  popup.Init(*Common::Tuning::Current()->SkillDefinitions->Find("fireball"), 5, 200, 0, [&] { ++bought; });
  app.Step(5);
  EXPECT_EQ(popup.stackLabel->Text, "STACK OF:");
  EXPECT_EQ(popup.nameLabel->Text, "Common Skill");
  EXPECT_TRUE(popup.cardContainerBG2->ActiveSelf());
  EXPECT_LT(Brightness(*popup.cardContainerBG2), Brightness(*popup.cardContainerBG1));
  EXPECT_EQ(popup.buttonLabel->Text, "<sprite name=\"gold\"> 200");
  // Called directly instead of through a tap, so this checks the decision to buy and not the
  // button's reach.
  popup.ConfirmPurchase();
  EXPECT_EQ(bought, 1);
}

TEST_F(DealPreviewTest, TheChestsPopupAsksForTheQuestGiverAndShowsTheFreeChestAndEveryBattleSlot) {
  GamePreviews previews{scene};
  std::vector<std::string> shown;
  auto drawAlly = CollectionLinks::ShowAllyPreview;
  // The wrapper notes the ally and then passes the call on, so the figure is still drawn. It holds
  // the earlier function by value because calling through CollectionLinks from inside would call
  // the wrapper again.
  CollectionLinks::ShowAllyPreview = [&, drawAlly](Platform::Node& node, const std::string& ally) {
    shown.push_back(ally);
    drawAlly(node, ally);
  };

  // As the server keeps them: one battle chest won, the other slots waiting for wins.
  std::string won =
      R"({"Id":5,"ArenaLevel":0,"definitionId":"timed_arena","GrantedAt":")" + DateTime::UtcNow().ToIso8601() + R"("})";
  std::string waiting = R"({"Id":6,"ArenaLevel":0,"definitionId":"timed_arena"})";
  // Queued before the popup is spawned, so the answer is ready whenever it asks. The three waiting
  // slots share one Id yet each needs its own entry: one won plus three waiting makes the four
  // expected below.
  http.Script({200, R"({"data":{"Free":[{"Id":1,"ArenaLevel":0,"definitionId":"timed_daily","GrantedAt":")" +
                        DateTime::UtcNow().ToIso8601() + R"("}],"Battle":[)" + won + "," + waiting + "," + waiting +
                        "," + waiting + R"(],"Prize":[]}})"});
  auto& popup = ui->SpawnPopup<TimedRewardsPopup>("ui/chests/timed_rewards_popup", true);
  ASSERT_TRUE(Run([&] { return popup.battleRewardsContainer->FindAllDown<TimedRewardEntry>(true).size() == 4; }));
  EXPECT_EQ(shown, std::vector<std::string>{TimedRewardsPopup::QuestGiverAlly});
  auto* free = popup.freeRewardsContainer->FindDown<TimedRewardEntry>(true);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->grantedTitleLabel->Text, "LOCKED") << "the popup's free chest never starts an unlock";
  app.Step(20);
  app.SaveScreenshot("timed_rewards_popup");
}

class ProductPreviewTest : public ScreenFixture {
 protected:
  // The product is looked up without a check, so the id must exist in the tuning data. The frames
  // are stepped here, after Init, which lets callers read labels or tap straight away.
  ProductPreviewPopup& Open(const std::string& productId, std::shared_ptr<const Platform::Sprite> picture) {
    auto& popup = ui->SpawnPopup<ProductPreviewPopup>(ProductPreviewPopup::Template, true);
    handle = Platform::HandleOf(&popup);
    auto product = *Common::Tuning::Current()->VendorProducts->Find(productId);
    popup.Init(product, product->Name, std::move(picture), [this] { ++bought; });
    app.Step(20);
    return popup;
  }
  Platform::Handle<ProductPreviewPopup> handle;
  int bought = 0;
};

TEST_F(ProductPreviewTest, AProductShowsItsNamePictureAndTextAndItsAffordablePriceBuysOnceAndCloses) {
  Recorder gems(VendorsUI::ShowGemVendorEvent);
  auto picture = CollectionLinks::TrySprite(std::string("bag_gold"));
  ASSERT_NE(picture, nullptr);
  auto& popup = Open("product_gold_bag", picture);
  EXPECT_EQ(popup.productNameLabel->Text, "Bag of Gold");
  EXPECT_EQ(popup.productDescriptionLabel->Text, "Gold for your upgrades.");
  EXPECT_EQ(popup.buttonLabel->Text, "<sprite name=\"gem\"> 20");
  ASSERT_TRUE(popup.productImage->GetNode().ActiveInHierarchy());
  // Compares pointers, so the popup must show the very sprite it was handed and not a lookalike.
  EXPECT_EQ(popup.productImage->Picture, picture);
  EXPECT_EQ(popup.productImage->GetNode().Find<Platform::UiRect>()->Size, picture->Size)
      << "the picture shows at its own size";
  // A product with a picture gets no card; the item product in the next test is the reverse case.
  EXPECT_EQ(popup.cardContainer->ChildCount(), 0u);
  app.SaveScreenshot("product_preview");

  app.Tap(popup.buttonLabel->GetNode());
  // Tapped before any wait for the close. The label is reached through the popup again, so the
  // popup must outlive the first tap and ignore the second by itself.
  app.Tap(popup.buttonLabel->GetNode());
  ASSERT_TRUE(Run([&] { return !handle; })) << "buying closes the preview";
  EXPECT_EQ(bought, 1) << "a second tap while the preview closes buys nothing more";
  EXPECT_TRUE(gems.heard.empty());
}

TEST_F(ProductPreviewTest, AnItemProductShowsItsCardAndTooLittleGoldSendsThePlayerToTheGoldAndCloses) {
  // 150 gold against the price of 200 is 50 short; the gems are not asked for.
  SetBalances(150, 50);
  Recorder gold(VendorsUI::ShowGoldVendorEvent);
  // A picture is passed on purpose: the product being an item must win over it.
  auto& popup = Open("product_cards_sword", CollectionLinks::TrySprite(std::string("bag_gold")));
  EXPECT_EQ(popup.productNameLabel->Text, "");
  EXPECT_EQ(popup.productDescriptionLabel->Text, "");
  EXPECT_FALSE(popup.productImage->GetNode().ActiveSelf()) << "an item shows its card, not a picture";
  auto* card = popup.cardContainer->FindDown<ItemCardViewFull>(true);
  ASSERT_NE(card, nullptr) << "no card of the item";
  ASSERT_NE(card->Item, nullptr);
  EXPECT_EQ(card->Item->DefinitionId.value_or(""), "weapon_sword_common");
  EXPECT_EQ(popup.buttonLabel->Text, "<sprite name=\"gold\"> 200");
  app.SaveScreenshot("product_preview_item");

  app.Tap(popup.buttonLabel->GetNode());
  ASSERT_TRUE(Run([&] { return !handle; })) << "the preview closes whatever the answer";
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(gold.heard.size(), 1u);
  EXPECT_EQ(player->Gold(), 150);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
