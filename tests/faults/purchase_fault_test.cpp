// The local server killed in mid-purchase: the store has taken the player's money, but its receipt cannot reach
// the game server. The player is told, the purchase stays pending with the store, and the retry, once the
// server is back, grants the gems exactly once.
#include <gtest/gtest.h>

#include "client/collection/shop/iap_manager.h"
#include "common/player/player.h"
#include "faults/returning_player_fixture.h"
#include "platform/services/store_service.h"
#include "platform/ui/event_system.h"

namespace Orrindel::Client::Testing {
namespace {

using PurchaseFaultTest = KillableServerFixture;

TEST_F(PurchaseFaultTest, AGemPurchaseWhoseServerIsGoneStaysPendingAndIsGrantedOnceByTheRetry) {
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  auto& store = Platform::StoreService::Current();
  ASSERT_TRUE(Wait([&] { return IAPManager::Instance() && !IAPManager::Instance()->Products.empty(); }))
      << "the store offers no gem pack";
  // The town's own requests have ended: the purchase is the only one that the gone server leaves unanswered.
  app->Step(120);
  ASSERT_TRUE(Wait([&] { return app->App().Events().CurrentInputModule().Enabled(); }, 600));
  int gems = GameController::GetPlayer()->Gems();
  KillServer();
  IAPManager::Instance()->Buy(IAPManager::Instance()->Products.front());
  ASSERT_TRUE(Wait([&] { return AlertTitled("Communication Error"); }, 2000))
      << "the receipt that could not be forwarded was never told";
  EXPECT_EQ(Text(Alert()->okButtonLabel), "RETRY");
  ASSERT_EQ(store.PendingPurchases().size(), 1u) << "the paid purchase waits for its goods";
  EXPECT_EQ(GameController::GetPlayer()->Gems(), gems) << "nothing is granted before the server says so";
  Wait([] { return false; }, 30);  // the alert's opening animation
  Shot("faults_purchase_server_gone");

  RestartServer();
  app->Tap("RETRY");
  ASSERT_TRUE(Wait([&] { return store.PendingPurchases().empty(); }, 2000)) << "the retry did not grant it";
  int granted = GameController::GetPlayer()->Gems() - gems;
  EXPECT_GT(granted, 0);
  app->Step(120);
  EXPECT_EQ(GameController::GetPlayer()->Gems() - gems, granted) << "granted more than once";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
