// A returning player's shop, by taps in the town: the list is dragged, as a finger would, to the products; too
// little gold or gems leads to the vendor that sells them, asks nothing and changes nothing on either side; and
// every vendor sells, the store's purchases among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/iap_store_entry.h"
#include "client/collection/shop/vendor_product_card.h"
#include "client/collection/shop/vendor_special_offer_card.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/player/skill_instance.h"
#include "platform/device/stored_settings.h"
#include "platform/services/store_service.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "returning_player_fixture.h"
#include "server/world/player_record.h"

namespace Orrindel::Client::Testing {
namespace {

class ShopJourneyTest : public ReturningPlayerFixture {
 protected:
  void Shape(Server::PlayerRecord& record, Json&) override {
    // Short of the sword cards' 200 gold and of the epic chest's 150 gems.
    record.AdjustResource("gold", 150);
    record.AdjustResource("gem", 55);
  }

  static VendorsUI* Shop() { return Open<VendorsUI>(); }
  // From the town, by the HUD's shop button, until the vendors and their cards have come.
  bool OpenShopFromTown() {
    if (!ReachTown() || !TapReachable(*HudControl("Controls/Shop"))) return false;
    bool came = Until([] { return Shop() && Shop()->VendorTransform("vendor_gold") && Card("product_gold_bag"); });
    EXPECT_TRUE(came) << "the shop's vendors never came";
    app->Step(40);
    return came;
  }
  static VendorProductCard* Card(const std::string& productId) {
    if (!Shop()) return nullptr;
    for (auto* card : Shop()->GetNode().FindAllDown<VendorProductCard>())
      if (card->Product() && card->Product()->Id == productId && !card->Deal()) return card;
    return nullptr;
  }

  // The part of the screen where the list shows, and whether all of `node` lies in it.
  static Platform::Rect ListWindow() { return Shop()->scrollRect->GetNode().Find<Platform::UiRect>()->ScreenRect(); }
  static bool InView(const Platform::Node& node) {
    Platform::Rect shown = ListWindow(), tile = node.Find<Platform::UiRect>()->ScreenRect();
    return tile.Y >= shown.Y - 1 && tile.Top() <= shown.Top() + 1;
  }
  // Drags the list by a third of its window at a time, as a finger would, until all of `node` shows.
  bool DragIntoView(const Platform::Node& node) {
    for (int drags = 0; drags < 30; ++drags) {
      if (!Shop()) return false;
      if (InView(node)) return true;
      Platform::Rect shown = ListWindow(), tile = node.Find<Platform::UiRect>()->ScreenRect();
      // Content below the window comes up with an upward drag. A slow drag of what is left to go, so that the
      // list hardly glides on after it.
      bool below = tile.Y < shown.Y;
      double left = below ? shown.Y - tile.Y : tile.Top() - shown.Top();
      double step = (below ? 1 : -1) * std::min(shown.Height / 3, left + 20);
      Platform::Vec2 from{shown.X + shown.Width / 2, shown.Y + shown.Height / 2 - step / 2};
      app->Drag(from, {from.X, from.Y + step}, 30);
      Until([] { return Shop() && Shop()->scrollRect->Velocity().Length() < 1; }, 240);
    }
    return Shop() && InView(node);
  }
  // Drags to the control and taps it.
  bool DragAndTap(const Platform::Node& control) { return DragIntoView(control) && TapReachable(control); }
  // Taps the control at `path` under the UI opened last that has one.
  bool TapNamed(std::string_view path) {
    auto open = UIManager::Instance()->OpenUIs();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (auto* component = dynamic_cast<Platform::Component*>(*it))
        if (Platform::Node* control = component->GetNode().FindChild(path); control && control->ActiveInHierarchy())
          return TapReachable(*control);
    return false;
  }
  // The open alert's title, or "".
  static std::string AlertTitle() {
    BaseAlert* alert = UIManager::Instance()->CurrentAlert();
    return alert && alert->title ? alert->title->Text : "";
  }
  // Nothing changed for the player: the same holdings on both sides as before.
  std::string Unchanged(const std::string& before) {
    std::string now = Holdings(*GameController::GetPlayer());
    return now == before ? Disagreement() : "before:\n" + before + "\nnow:\n" + now;
  }
};

TEST_F(ShopJourneyTest, TheListIsDraggedToEachVendorAndShortagesLeadToTheVendorThatHelpsChangingNothing) {
  ASSERT_TRUE(OpenShopFromTown());
  Shot("town_shop_top");
  std::string start = Holdings(*GameController::GetPlayer());

  // Too little gold for the sword cards: no question, the list glides to the gold vendor, nothing changes.
  ASSERT_TRUE(DragAndTap(Card("product_cards_sword")->GetNode()));
  ASSERT_TRUE(Until([] { return Shop()->IsScrolling(); }, 30)) << "the shortage did not glide";
  ASSERT_TRUE(Until([] { return !Shop()->IsScrolling(); }));
  EXPECT_EQ(AlertTitle(), "") << "a shortage asks nothing";
  EXPECT_TRUE(InView(Shop()->VendorTransform("vendor_gold")->GetNode())) << "the gold vendor is not in view";
  app->Step(20);
  Shot("town_shop_short_of_gold");
  EXPECT_EQ(Unchanged(start), "");

  // Too few gems for the epic chest: its preview closes and the gem packs come into view.
  ASSERT_TRUE(DragAndTap(Card("product_chest_epic")->GetNode()));
  ASSERT_TRUE(Until([] { return UIManager::Instance()->OpenUIs().size() > 1; })) << "no chest preview";
  app->Step(30);
  Shot("town_shop_chest_preview");
  ASSERT_TRUE(TapNamed("Panel/Confirm"));
  ASSERT_TRUE(Until([] { return !Shop()->IsScrolling() && UIManager::Instance()->OpenUIs().size() == 1; }));
  EXPECT_TRUE(InView(Shop()->GemShopTransform()->GetNode())) << "the gem packs are not in view";
  app->Step(20);
  Shot("town_shop_short_of_gems");
  EXPECT_EQ(Unchanged(start), "");

  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Shop() == nullptr; }));
  EXPECT_FALSE(VendorsUI::IsUIActive);
}

// A player with gold and gems buys, by taps, from every vendor: answers what each purchase asks (a chest's
// preview, a confirmation), taps through its reveal, and then agrees with the server in cards, resources and
// level.
class ShopPurchasesTest : public ShopJourneyTest {
 protected:
  void Shape(Server::PlayerRecord& record, Json& state) override {
    record.AdjustResource("gold", 1000);
    record.AdjustResource("gem", 500);
    state.Set("Level", 2);  // the level at which the starter pack is offered
  }

  // Frames until `condition` holds, as Until, but leaving alerts open for the test to answer.
  bool WithAlertsUntil(const std::function<bool()>& condition, int frames = 600) {
    return app->WaitUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        frames);
  }
  // The alert open now; null when there is none.
  static BaseAlert* Alert() { return UIManager::Instance()->CurrentAlert(); }
  // Taps the OK button of the open alert and waits until it has gone.
  bool TapAlertOk() {
    BaseAlert* alert = Alert();
    if (!alert || !alert->okButtonGO) return false;
    WithAlertsUntil([] { return false; }, 30);  // its opening
    auto answered = Platform::HandleOf(alert);
    return TapReachable(*alert->okButtonGO) && WithAlertsUntil([&] { return !answered; }, 120);
  }
  // Answers yes to whatever the tapped purchase asks, until its reveal opens; gives what was answered.
  std::vector<std::string> AnswerUntilRevealed() {
    std::vector<std::string> asked;
    for (int question = 0; question < 4; ++question) {
      if (!WithAlertsUntil([] { return Open<RewardsPopup>() || Alert() || Open<ChestPreviewPopup>(); })) break;
      if (Open<RewardsPopup>()) break;
      if (Alert()) {
        asked.push_back(AlertTitle());
        if (!TapAlertOk()) break;
      } else if (auto* preview = Open<ChestPreviewPopup>()) {
        asked.push_back("chest preview");
        auto answered = Platform::HandleOf(preview);
        WithAlertsUntil([] { return false; }, 30);
        Platform::Node* confirm = preview->GetNode().FindChild("Panel/Confirm");
        if (!confirm || !TapReachable(*confirm)) break;
        WithAlertsUntil([&] { return !answered || Open<RewardsPopup>(); }, 120);
      }
    }
    return asked;
  }
  static VendorProductCard* FreeDeal() {
    for (auto* card : Shop()->GetNode().FindAllDown<VendorProductCard>())
      if (card->Deal() && card->GoldCost() == 0 && card->GemCost() == 0) return card;
    return nullptr;
  }
  static int Copies(const std::string& definitionId) {
    auto item = GameController::GetPlayer()->ItemOfDef(definitionId);
    return item ? item->Quantity() : 0;
  }
  static int CardCount() {
    auto player = GameController::GetPlayer();
    int total = 0;
    for (const auto& item : *player->Inventory) total += item->Quantity();
    for (const auto& skill : *player->Skills) total += skill->Quantity();
    return total;
  }
};

TEST_F(ShopPurchasesTest, EachVendorSellsByTapsAndThePlayerAgreesWithTheServerAfterEveryPurchase) {
  ASSERT_TRUE(OpenShopFromTown());
  auto player = GameController::GetPlayer();
  auto& store = Platform::StoreService::Current();

  // The special offer through the store, revealed, and then shown bought.
  auto offer = Platform::HandleOf(Shop()->GetNode().FindDown<VendorSpecialOfferCard>());
  ASSERT_TRUE(offer) << "no special offer for a level 2 player";
  int cards = CardCount();
  ASSERT_TRUE(DragAndTap(offer->GetNode()));
  EXPECT_EQ(AnswerUntilRevealed(), std::vector<std::string>{});
  ASSERT_TRUE(RevealLoot("town_shop_offer_loot"));
  ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
  ASSERT_TRUE(Until([&] { return offer && offer->Deal()->Claimed; })) << "the offer is not shown bought";
  EXPECT_TRUE(store.PendingPurchases().empty());
  EXPECT_GT(CardCount(), cards);
  app->Step(20);
  Shot("town_shop_offer_bought");

  // The free daily deal, collected without a question, and shown so.
  auto freeDeal = Platform::HandleOf(FreeDeal());
  ASSERT_TRUE(freeDeal) << "no free daily deal";
  ASSERT_TRUE(DragAndTap(freeDeal->GetNode()));
  EXPECT_EQ(AnswerUntilRevealed(), std::vector<std::string>{});
  ASSERT_TRUE(RevealLoot(nullptr));
  ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
  ASSERT_TRUE(Until([&] { return freeDeal && freeDeal->Deal()->Claimed; })) << "the deal is not shown collected";
  app->Step(20);
  Shot("town_shop_deal_collected");

  // The arena's chest for gems, from its preview.
  int gems = player->Gems();
  cards = CardCount();
  ASSERT_TRUE(DragAndTap(Card("product_chest_arena")->GetNode()));
  EXPECT_EQ(AnswerUntilRevealed(), std::vector<std::string>{"chest preview"});
  ASSERT_TRUE(RevealLoot("town_shop_chest_loot"));
  ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
  EXPECT_GT(CardCount(), cards);
  EXPECT_EQ(player->Gems(), gems - 30);

  // Cards for gold.
  int gold = player->Gold();
  int swords = Copies("weapon_sword_common");
  ASSERT_TRUE(DragAndTap(Card("product_cards_sword")->GetNode()));
  EXPECT_EQ(AnswerUntilRevealed(), std::vector<std::string>{"Confirm Purchase"});
  ASSERT_TRUE(RevealLoot(nullptr));
  ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
  EXPECT_EQ(Copies("weapon_sword_common"), swords + 5);
  EXPECT_EQ(player->Gold(), gold - 200);

  // Gold for gems.
  gold = player->Gold();
  gems = player->Gems();
  ASSERT_TRUE(DragAndTap(Card("product_gold_bag")->GetNode()));
  EXPECT_EQ(AnswerUntilRevealed(), std::vector<std::string>{"Confirm Purchase"});
  ASSERT_TRUE(RevealLoot("town_shop_gold_bag_loot")) << "the bag of gold revealed nothing";
  ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
  EXPECT_GT(player->Gold(), gold);
  EXPECT_EQ(player->Gems(), gems - Card("product_gold_bag")->GemCost());

  // A gem pack through the store. The store is told the purchase is done only once the server has granted
  // it: while the server holds its answer, the purchase stays pending and nothing is granted.
  ASSERT_TRUE(Until([] { return IAPManager::Instance() && !IAPManager::Instance()->Products.empty(); }));
  auto packs = Shop()->GetNode().FindAllDown<IAPStoreEntry>();
  ASSERT_FALSE(packs.empty()) << "no gem packs";
  auto pack = Platform::HandleOf(packs.front());
  ASSERT_TRUE(DragIntoView(pack->GetNode()));
  gems = player->Gems();
  std::promise<void> release;
  std::future<int> held = std::async(std::launch::async, [&] {
    return server->OnServer([&] {
      release.get_future().wait();
      return 0;
    });
  });
  // Nothing may return before the server is let go.
  bool tapped = TapReachable(pack->GetNode());
  bool pending = tapped && WithAlertsUntil([&] { return store.PendingPurchases().size() == 1; }, 300);
  WithAlertsUntil([] { return false; }, 60);
  bool stillPending = store.PendingPurchases().size() == 1;
  int gemsWhileHeld = player->Gems();
  release.set_value();
  held.get();
  ASSERT_TRUE(tapped) << "the gem pack could not be tapped";
  EXPECT_TRUE(pending && stillPending) << "the store was told before the server answered";
  EXPECT_EQ(gemsWhileHeld, gems) << "gems granted before the server's answer";
  ASSERT_TRUE(WithAlertsUntil([] { return Alert() != nullptr; }));
  EXPECT_EQ(AlertTitle(), "Purchase Successful!");
  EXPECT_TRUE(store.PendingPurchases().empty()) << "the granted purchase is still pending with the store";
  WithAlertsUntil([] { return false; }, 30);
  Shot("town_shop_gems_bought");
  ASSERT_TRUE(TapAlertOk());
  ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
  EXPECT_EQ(player->Gems(), gems + pack->Product()->SKU->Count);

  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Shop() == nullptr; }));
  EXPECT_EQ(Disagreement(), "");
  EXPECT_TRUE(alertsSeen.empty()) << "unasked alerts: " << ::testing::PrintToString(alertsSeen);
}

// A gem pack bought through the store while the game is stopped, and the game started again on the same device
// against the same server: the store hands the purchase over again, the server grants it once by its
// transaction, and the store is told it is finished.
class StoreRestartTest : public ShopPurchasesTest {
 protected:
  static Platform::StoreService& Store() { return Platform::StoreService::Current(); }
  int ServerGems() { return FromJson<std::shared_ptr<Common::Player>>(Record())->Gems(); }
  // The shop's first gem pack, in view; null when there is none.
  IAPStoreEntry* GemPackInView() {
    if (!OpenShopFromTown()) return nullptr;
    if (!Until([] { return IAPManager::Instance() && !IAPManager::Instance()->Products.empty(); })) return nullptr;
    auto packs = Shop()->GetNode().FindAllDown<IAPStoreEntry>();
    return !packs.empty() && DragIntoView(packs.front()->GetNode()) ? packs.front() : nullptr;
  }
  // The game stops as a killed process does, with nothing saved on the way out; the device's settings are read
  // again from its disk, and the game starts as it would on the next launch.
  void StopGame() { app.reset(); }
  void StartGame() {
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    Launch(PackedContent());
  }
  // What the paying step noted: the pack's gems, the server's gems before, and the store's transaction.
  struct HeldPurchase {
    int PackGems = 0;
    int GemsBefore = 0;
    std::string Transaction;
  };
  // Pays for the shop's first gem pack while the server is busy, lets the game run `framesBeforeStop` frames
  // with the server still busy (0: the game stops in the frame the store took the money), and stops the game.
  void PayWhileServerBusyAndStop(int framesBeforeStop, HeldPurchase& paid) {
    auto pack = Platform::HandleOf(GemPackInView());
    ASSERT_TRUE(pack) << "no gem pack to buy";
    paid.PackGems = pack->Product()->SKU->Count;
    paid.GemsBefore = ServerGems();
    Orrindel::Testing::ServerFixture::Hold busy(*server);
    ASSERT_TRUE(TapReachable(pack->GetNode()));
    ASSERT_EQ(Store().PendingPurchases().size(), 1u) << "the store took no payment";
    paid.Transaction = Store().PendingPurchases().front().TransactionId;
    if (framesBeforeStop > 0) WithAlertsUntil([] { return false; }, framesBeforeStop);
    StopGame();
  }
  // After the new start: the store's purchase is granted and finished, and the player agrees with the server.
  void ExpectGrantedOnceAfterStart(int gemsBefore, int packGems) {
    ASSERT_TRUE(ReachTown());
    ASSERT_TRUE(Until([] { return Store().PendingPurchases().empty(); }))
        << "the purchase handed over again was never finished with the store";
    ASSERT_TRUE(Until([&] { return Disagreement().empty(); })) << Disagreement();
    EXPECT_EQ(ServerGems(), gemsBefore + packGems) << "the pack was not granted exactly once";
    EXPECT_EQ(GameController::GetPlayer()->Gems(), gemsBefore + packGems);
    EXPECT_EQ(std::count(alertsSeen.begin(), alertsSeen.end(), "Purchase Successful!"), 1)
        << ::testing::PrintToString(alertsSeen);
    // Nothing more comes: the purchase is not handed over or granted a second time.
    app->Step(120);
    EXPECT_EQ(ServerGems(), gemsBefore + packGems);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(Disagreement(), "");
  }
};

TEST_F(StoreRestartTest, APurchaseTheServerNeverHeardOfIsGrantedOnceWhenTheGameStartsAgain) {
  // The server is busy while the pack is paid for, and the game stops in the frame the store took the money.
  HeldPurchase paid;
  ASSERT_NO_FATAL_FAILURE(PayWhileServerBusyAndStop(0, paid));
  // Given a moment to hear of it, had it been sent, the server grants nothing.
  EXPECT_FALSE(Orrindel::Testing::PumpUntil([] {}, [&] { return ServerGems() != paid.GemsBefore; }, 1))
      << "the server heard of the purchase before the game stopped";
  StartGame();
  ASSERT_EQ(Store().PendingPurchases().size(), 1u) << "the store lost the unfinished purchase in the restart";
  EXPECT_EQ(Store().PendingPurchases().front().TransactionId, paid.Transaction);
  ExpectGrantedOnceAfterStart(paid.GemsBefore, paid.PackGems);
}

TEST_F(StoreRestartTest, APurchaseTheServerGrantedIsNotGrantedAgainWhenTheGameStoppedBeforeItsAnswer) {
  // The request reaches the busy server; the game stops before the server has answered it.
  HeldPurchase paid;
  ASSERT_NO_FATAL_FAILURE(PayWhileServerBusyAndStop(30, paid));
  // The server goes on with the request it holds, and grants the pack.
  ASSERT_TRUE(Orrindel::Testing::PumpUntil([] {}, [&] { return ServerGems() == paid.GemsBefore + paid.PackGems; }, 20))
      << "the server did not grant the purchase it had been sent";
  StartGame();
  ASSERT_EQ(Store().PendingPurchases().size(), 1u) << "the store lost the unfinished purchase in the restart";
  EXPECT_EQ(Store().PendingPurchases().front().TransactionId, paid.Transaction);
  ExpectGrantedOnceAfterStart(paid.GemsBefore, paid.PackGems);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
