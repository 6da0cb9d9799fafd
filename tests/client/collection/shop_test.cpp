// The shop played by taps against the local server: its sections, purchases for gold and gems with their
// confirmation and reveal, the shortages that lead to the right vendor, the daily deals, and the store's gem
// packs and in-app deals, each granted once and confirmed to the store only after the server's answer.
#include <gtest/gtest.h>

#include "client/collection/loot/rewards_popup.h"
#include "client/collection/shop/shop_links.h"
#include "client/collection/shop/vendor_product_card.h"
#include "client/collection/shop/vendor_special_offer_card.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/ui/gem_alert.h"
#include "common/data/vendor_product.h"
#include "shop_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using Platform::StoreService;

// Plays the shop through VendorsUI. Helpers reach the open shop through `handle`, which OpenShop
// sets, so a test calls OpenShop before Card, DailyDeals, ShowSection or ScrollIntoView.
class ShopTest : public ShopFixture {
 protected:
  VendorsUI& OpenShop() {
    auto& shop = ui->SpawnUIScreen<VendorsUI>(VendorsUI::Template);
    shop.Init();
    handle = Platform::HandleOf(&shop);
    // Sections appear only once the vendors have arrived, so the wait ends when the gold vendor
    // has its place in the list. A fatal ASSERT cannot be used in a method that returns a value,
    // so a timeout is recorded and the shop is returned all the same.
    EXPECT_TRUE(Run([&] { return shop.VendorTransform("vendor_gold") != nullptr; })) << "the vendors never came";
    app.Step(3);
    return shop;
  }
  // Cards of daily deals are passed over, because a deal can carry the same product id as a
  // vendor's card. Gives null when no card matches, and callers that tap the result at once rely
  // on the product being listed.
  VendorProductCard* Card(const std::string& productId) {
    for (auto* card : handle->GetNode().FindAllDown<VendorProductCard>())
      if (card->Product() && card->Product()->Id == productId && !card->Deal()) return card;
    return nullptr;
  }
  // Keeps the order in which the cards stand in the node tree. Tests index into it: the first is
  // the free deal, and the first two are the ones a level 1 player may take.
  std::vector<VendorProductCard*> DailyDeals() {
    std::vector<VendorProductCard*> deals;
    for (auto* card : handle->GetNode().FindAllDown<VendorProductCard>())
      if (card->Deal()) deals.push_back(card);
    return deals;
  }
  // Glides the list to a section as the shop's own scroll does, and lets it settle.
  void ShowSection(const std::string& shortageEvent) {
    // The event goes out with an empty payload, where a real shortage carries its message as a
    // string.
    Common::GlobalEventManager::Instance().SendEvent(shortageEvent, nullptr, std::any());
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Run([&] { return !handle->IsScrolling(); }));
    app.Step(5);
  }
  std::string CostText(VendorProductCard* card) { return card->costLabel->Text; }
  // Moves the list on, a screen's quarter at a time, until the whole of `node` is in view.
  void ScrollIntoView(const Platform::Node& node) {
    auto* view = handle->scrollRect->GetNode().Find<Platform::UiRect>();
    auto* content = handle->container->Find<Platform::UiRect>();
    auto* rect = node.Find<Platform::UiRect>();
    // The limit of 40 steps ends the loop for a tile that can never fit, such as one taller than
    // the view, which would otherwise keep it going up and down for good.
    for (int steps = 0; steps < 40; ++steps) {
      Platform::Rect shown = view->ScreenRect(), tile = rect->ScreenRect();
      // Y is the lower edge and Top() the upper one, so both have to lie within the view. With a
      // view from 100 to 500 and a tile from 40 to 200, 40 is below 100 and the content is moved
      // up by 120.
      if (tile.Y >= shown.Y && tile.Top() <= shown.Top()) break;
      content->Offset.Y += tile.Y < shown.Y ? 120 : -120;
      app.Step(2);
    }
    // The condition never holds, so Run uses up its whole allowance of 30. Its result is ignored,
    // as this is only a pause that lets the list come to rest before a tap.
    Run([] { return false; }, 30);
  }

  Platform::Handle<VendorsUI> handle;
};

TEST_F(ShopTest, TheShopListsTheServersVendorsInOrderWithTheirProductsAndPrices) {
  auto& shop = OpenShop();
  // The flag is static, so it is read on the class. It has to be true while the shop is open and
  // false again after Close, which the end of the test checks.
  EXPECT_TRUE(VendorsUI::IsUIActive);
  std::vector<std::string> order;
  for (auto* section : shop.container->FindAllDown<VendorInventorySection>())
    order.push_back(section->titleLabel->Text);
  EXPECT_EQ(order, (std::vector<std::string>{"Daily Deals", "Chests", "Card Merchant", "Gold", "Gems"}))
      << "no in-app deal is offered to a level 1 player, so its section is left out";
  // Two different absences are told apart here: the in-app deals have no section at all, while the
  // gem packs do have one but are reached through GemShopTransform and not by a vendor id.
  EXPECT_FALSE(shop.VendorTransform("vendor_deals"));
  ASSERT_NE(shop.GemShopTransform(), nullptr);
  EXPECT_FALSE(shop.VendorTransform("vendor_gem")) << "the gem packs are kept apart";

  auto* arena = Card("product_chest_arena");
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->GemCost(), 30) << "the arena's table prices the chest";
  EXPECT_EQ(CostText(arena), "<sprite name=\"gem\"> 30");
  EXPECT_TRUE(arena->bannerGO->ActiveSelf());
  EXPECT_EQ(arena->subtitleLabel->Text, "Arena 0 cards");
  auto* sword = Card("product_cards_sword");
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(CostText(sword), "<sprite name=\"gold\"> 200");
  EXPECT_EQ(sword->subtitleLabel->Text, "<size=-6>x</size>5");
  EXPECT_FALSE(sword->bannerGO->ActiveSelf());

  // Five daily deals; a level 1 player may buy two, the others are locked at the levels that raise the limit.
  auto deals = DailyDeals();
  ASSERT_EQ(deals.size(), 5u);
  EXPECT_EQ(CostText(deals[0]), "FREE!");
  // The second deal is the last one within the limit of two, and the third is the first beyond it,
  // so these checks sit on both sides of the boundary.
  EXPECT_FALSE(deals[1]->lockedOverlay->GetNode().ActiveSelf());
  EXPECT_TRUE(deals[2]->lockedOverlay->GetNode().ActiveSelf());
  EXPECT_EQ(deals[2]->lockedOverlay->lockLabel->Text, "UNLOCKS AT\nLEVEL 5");
  app.SaveScreenshot("vendors_top");
  ShowSection(VendorsUI::ShowGoldVendorEvent);
  app.SaveScreenshot("vendors_gold");

  shop.Close();
  EXPECT_FALSE(VendorsUI::IsUIActive);
}

TEST_F(ShopTest, AGemChestIsBoughtAfterTheGemAlertAndThePlayerThenAgreesWithTheServer) {
  // 100 gems less the chest's price of 30 leave the 70 expected below.
  Grant("gem", 100);
  SignIn();
  OpenShop();
  // The recorder has to exist before the tap, as it hears only what is sent during its life.
  Recorder bought(VendorsUI::ProductPurchasedEvent);
  int cards = Cards(*player);
  ScrollIntoView(Card("product_chest_arena")->GetNode());
  app.Tap(Card("product_chest_arena")->GetNode());
  ASSERT_TRUE(Run([&] { return ui->CurrentAlert() != nullptr; }));
  auto* alert = dynamic_cast<GemAlert*>(ui->CurrentAlert());
  ASSERT_NE(alert, nullptr) << "a gem price is confirmed with the gem alert";
  EXPECT_EQ(alert->okButtonLabel->Text, "<sprite name=\"gem\"> 30");
  app.Step(20);
  app.SaveScreenshot("purchase_confirm");
  app.Tap("Ok");
  ASSERT_TRUE(Run([&] { return ui->IsUIOpen<RewardsPopup>(); }));
  // Checked before the reveal is tapped through, so the price must already be gone while the
  // rewards are still being shown.
  EXPECT_EQ(player->Gems(), 70) << "the price is spent at once";
  TapThroughReveal();
  ASSERT_EQ(bought.heard.size(), 1u);
  EXPECT_EQ(std::any_cast<std::shared_ptr<Common::VendorProduct>>(bought.heard[0])->Id, "product_chest_arena");

  // The client changes its own copy of the player, so gems, gold and cards are compared with the
  // server's record to show that both reached the same result.
  auto record = ServerRecord();
  EXPECT_EQ(player->Gems(), record->Gems());
  EXPECT_EQ(player->Gold(), record->Gold());
  EXPECT_EQ(Cards(*player), Cards(*record));
  // The equality above would also hold if neither side had gained a card, so the count must have
  // grown as well.
  EXPECT_GT(Cards(*player), cards);
}

TEST_F(ShopTest, ShortagesChangeNothingAndGlideToTheGoldOrGemVendor) {
  StartStore();
  auto& shop = OpenShop();
  Recorder gold(VendorsUI::ShowGoldVendorEvent);
  Recorder gems(VendorsUI::ShowGemVendorEvent);
  double startY = shop.container->Find<Platform::UiRect>()->Offset.Y;

  // A new player has no gems for the bag of gold.
  ScrollIntoView(Card("product_gold_bag")->GetNode());
  app.Tap(Card("product_gold_bag")->GetNode());
  // There is no wait between the tap and this check, so the shortage has to be announced by the
  // time the tap returns.
  ASSERT_EQ(gems.heard.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(gems.heard[0]), "You don't have enough gems!");
  ASSERT_TRUE(Run([&] { return !shop.IsScrolling(); }));
  // This event is sent by the test itself and becomes the first that `gold` hears. The one from
  // TryPurchase below is therefore the second, at index 1.
  Common::GlobalEventManager::Instance().SendEvent(VendorsUI::ShowGoldVendorEvent, nullptr,
                                                   std::string(VendorsUI::NotEnoughGold));
  ASSERT_TRUE(Run([&] { return !shop.IsScrolling(); }));
  app.Step(5);
  // A larger offset means the list has moved further down, so the glide ended below where the shop
  // opened.
  EXPECT_GT(shop.container->Find<Platform::UiRect>()->Offset.Y, startY);

  EXPECT_FALSE(VendorsUI::TryPurchase(200, 0, true, [] { ADD_FAILURE() << "bought without gold"; }));
  ASSERT_EQ(gold.heard.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(gold.heard[1]), "You don't have enough gold!");
  EXPECT_EQ(ui->CurrentAlert(), nullptr) << "a shortage asks nothing";
  EXPECT_EQ(player->Gold(), 0);

  ShowSection(VendorsUI::ShowGemVendorEvent);
  auto* gemSection = shop.GemShopTransform();
  ASSERT_NE(gemSection, nullptr);
  EXPECT_GE(shop.container->Find<Platform::UiRect>()->Offset.Y, 0);
  app.SaveScreenshot("vendors_gems");
}

TEST_F(ShopTest, TheStoresPurchaseChecksAndConfirmations) {
  Grant("gold", 50);
  Grant("gem", 1000);
  SignIn();
  // `answer` is what TryPurchase returns and `runsAtOnce` whether the callback ran within the
  // call. They differ when gems need confirmation: the answer is true although nothing has run
  // yet, because the alert now decides.
  struct Case {
    const char* what;
    int gold, gems;
    bool confirm, answer, runsAtOnce, opensAlert;
  };
  for (const Case& c : {Case{"no price", 0, 0, true, true, true, false},
                        Case{"negative prices count as none", -5, -5, true, true, true, false},
                        Case{"gold short: gems never looked at", 100, 5, true, false, false, false},
                        Case{"gems without confirmation", 0, 5, false, true, true, false},
                        Case{"gems with confirmation", 0, 5, true, true, false, true}}) {
    int ran = 0;
    EXPECT_EQ(VendorsUI::TryPurchase(c.gold, c.gems, c.confirm, [&] { ++ran; }), c.answer) << c.what;
    EXPECT_EQ(ran, c.runsAtOnce ? 1 : 0) << c.what;
    EXPECT_EQ(ui->CurrentAlert() != nullptr, c.opensAlert) << c.what;
    // An alert left open would be taken for the next case's own, so it is dismissed and given time
    // to go.
    if (ui->CurrentAlert()) ui->DismissAlert();
    app.Step(30);
  }

  // The gems are counted again on OK: spent meanwhile, the purchase does not run.
  int ran = 0, cancelled = 0;
  ui->ShowGemAlert(
      "Confirm Purchase", "Are you sure?", 600, [&] { ++ran; }, [&] { ++cancelled; });
  // The spending comes after the alert is up. At most 500 of the 1000 gems remain, short of the
  // 600 asked, so OK ends in the cancel callback and the purchase callback stays unused.
  player->AdjustResourceQuantity("gem", -500);
  app.Tap("Ok");
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(Run([&] { return ui->IsUIOpen<VendorsUI>(); })) << "the shop opens at its gem packs";
}

TEST_F(ShopTest, DailyDealsAreCollectedOnceAndShowSo) {
  OpenShop();
  ASSERT_FALSE(DailyDeals().empty());
  // The same card is read again after the claim, so the test depends on the shop refreshing this
  // card when the new deal list comes and not building another in its place.
  auto deal = DailyDeals()[0];
  app.Tap(deal->GetNode());
  TapThroughReveal();
  ASSERT_TRUE(Run([&] { return deal->Deal()->Claimed; })) << "the new deal list marks it";
  EXPECT_EQ(CostText(deal), "<size=-10>Collected!</size>");
  EXPECT_FALSE(deal->GetNode().Find<Platform::Button>()->Interactable());
  app.Step(10);
  app.SaveScreenshot("daily_deals");
  EXPECT_EQ(player->Gold(), ServerRecord()->Gold());
  // Equal amounts could both be zero, so this shows that the free deal did give gold.
  EXPECT_GT(player->Gold(), 0);
}

TEST_F(ShopTest, AGemPackIsConfirmedToTheStoreOnlyAfterTheServerGrantedIt) {
  StartStore();
  OpenShop();
  ShowSection(VendorsUI::ShowGemVendorEvent);
  auto entries = handle->GetNode().FindAllDown<IAPStoreEntry>();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->subtitleLabel->Text, "80");
  EXPECT_EQ(entries[0]->costLabel->Text, "$0.99");

  Recorder bought(VendorsUI::ProductPurchasedEvent);
  app.Tap(entries[0]->GetNode());
  ASSERT_TRUE(Run([&] { return ui->CurrentAlert() != nullptr; }));
  EXPECT_EQ(ui->CurrentAlert()->title->Text, "Purchase Successful!");
  // Read as soon as the alert is seen, so a count of one means the event went out no later than
  // the alert.
  EXPECT_EQ(bought.heard.size(), 1u) << "announced before the thanks";
  EXPECT_EQ(player->Gems(), 80);
  // A purchase stays pending until it is confirmed to the store, so an empty list shows that the
  // confirmation was made.
  EXPECT_TRUE(StoreService::Current().PendingPurchases().empty());
  ui->DismissAlert();
  app.Step(30);

  // Cancelled in the store's dialog: only analytics hear of it.
  std::vector<std::string> analytics;
  // The hook is static and the lambda holds a reference to the local `analytics`. It is emptied
  // again below, since it would otherwise outlive the vector.
  ShopLinks::SendAnalyticsEvent = [&](const std::string& space, const std::string& field, const std::string& key,
                                      const std::string& value) {
    analytics.push_back(space + "/" + field + "/" + key + "=" + value);
  };
  StoreService::Current().PurchaseOutcome = Platform::ServiceOutcome::Cancel;
  app.Tap(entries[1]->GetNode());
  // Nothing visible is expected after a cancel, so there is no condition to wait for and a fixed
  // pause is used.
  Run([] { return false; }, 10);
  EXPECT_EQ(analytics, (std::vector<std::string>{"UI.IAP/Cancel Purchase/Product ID=com.orrindel.gems_medium"}));
  EXPECT_EQ(ui->CurrentAlert(), nullptr);
  ShopLinks::SendAnalyticsEvent = {};

  // A declined payment says why.
  StoreService::Current().PurchaseOutcome = Platform::ServiceOutcome::Fail;
  app.Tap(entries[1]->GetNode());
  ASSERT_TRUE(Run([&] { return ui->CurrentAlert() != nullptr; }));
  EXPECT_EQ(ui->CurrentAlert()->message->Text,
            "The payment was declined. Please check your App Store payment settings.");
  EXPECT_EQ(player->Gems(), 80);
}

TEST_F(ShopTest, APurchaseInterruptedBeforeItsConfirmationIsGrantedExactlyOnce) {
  IAPManager& store = StartStore();
  // The server's answer is lost (the game stops) after the store took the money.
  CollectionLinks::Server = [] { return nullptr; };
  store.Buy(store.Products[0]);
  Run([] { return false; }, 5);
  ASSERT_EQ(StoreService::Current().PendingPurchases().size(), 1u);
  // A copy, not a reference: the pending list is emptied later, and the receipt and transaction id
  // are needed for the call to the server.
  StoreService::Product pending = StoreService::Current().PendingPurchases()[0];
  // It did reach the server once, which granted it.
  CollectionLinks::Server = [this] { return &manager; };
  bool first = false;
  // Goes straight to the server with the same transaction id, so the 80 gems are already granted
  // when the restarted store sends the purchase again. A second grant would show as 160 below.
  manager.ProcessGemPurchase(
      StorePurchase{pending.Id, pending.Receipt, pending.TransactionId, "USD", 0.99, "$0.99", "Gems"},
      [&](const GemsResponse&) { first = true; });
  ASSERT_TRUE(Run([&] { return first; }));

  // The next start hands the purchase over again; the server answers without granting twice. (A scene
  // singleton is made once a run, so the restarted game's manager is put in place by hand.)
  store.GetNode().Destroy();
  app.Step();
  SignIn();
  auto& restarted = scene.CreateNode("RestartedStore").AddComponent<IAPManager>();
  ASSERT_TRUE(Run([&] { return restarted.IsInitialized(); }));
  ASSERT_TRUE(Run([&] { return StoreService::Current().PendingPurchases().empty(); }));
  EXPECT_EQ(ServerRecord()->Gems(), 80);
  EXPECT_EQ(player->Gems(), 80);
}

TEST_F(ShopTest, AStoreStartedAgainHandsAnUnfinishedPurchaseOverOnceAndNotTheAnswersOfTheGameBefore) {
  IAPManager& store = StartStore();
  // The money is taken, and the game stops before the store's answer reaches it.
  StoreService::Current().InitiatePurchase(store.Products[0].Product.Id);
  store.GetNode().Destroy();
  app.Step();
  Recorder bought(VendorsUI::ProductPurchasedEvent);
  auto& restarted = scene.CreateNode("RestartedStore").AddComponent<IAPManager>();
  ASSERT_TRUE(Run([&] { return restarted.IsInitialized(); }));
  ASSERT_TRUE(Run([&] { return StoreService::Current().PendingPurchases().empty(); }));
  // The pending list can be empty before a repeated answer is handled, so these extra frames give
  // a second one time to show up in the count.
  Run([] { return false; }, 30);
  EXPECT_EQ(bought.heard.size(), 1u) << "the purchase was processed more than once";
  EXPECT_EQ(ServerRecord()->Gems(), 80);
}

TEST_F(ShopTest, AnInAppDealIsRevealedAndItsCardShowsItBought) {
  SetLevel(2);
  SignIn();
  StartStore();
  OpenShop();
  auto* offer = handle->GetNode().FindDown<VendorSpecialOfferCard>();
  ASSERT_NE(offer, nullptr) << "the starter pack is offered from level 2";
  EXPECT_EQ(offer->nameLabel->Text, "Starter Pack");
  EXPECT_EQ(offer->costLabel->Text, "$4.99");
  app.SaveScreenshot("deal_card");
  app.Tap(offer->GetNode());
  TapThroughReveal();
  // Deal() is read afresh on each try, so a new deal object put on the card is noticed.
  ASSERT_TRUE(Run([&] { return offer->Deal()->Claimed; }));
  EXPECT_EQ(offer->costLabel->Text, "<size=-10>PURCHASED!</size>");
  EXPECT_TRUE(StoreService::Current().PendingPurchases().empty());
  auto record = ServerRecord();
  EXPECT_EQ(Cards(*player), Cards(*record));
  EXPECT_EQ(player->Gold(), record->Gold());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
