// The local server killed in mid-purchase: the store has taken the player's money, but its receipt cannot reach
// the game server. The player is told, the purchase stays pending with the store, and once the server is back
// the retry (or, where the lost room was told instead, the next start) grants the gems exactly once.
#include <gtest/gtest.h>

#include "client/collection/shop/iap_manager.h"
#include "common/player/player.h"
#include "faults/returning_player_fixture.h"
#include "platform/services/store_service.h"
#include "platform/ui/event_system.h"

namespace Orrindel::Client::Testing {
namespace {

using PurchaseFaultTest = KillableServerFixture;

TEST_F(PurchaseFaultTest, AGemPurchaseWhoseServerIsGoneStaysPendingAndIsGrantedOnceItIsBack) {
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  ASSERT_TRUE(Wait([&] { return IAPManager::Instance() && !IAPManager::Instance()->Products.empty(); }))
      << "the store offers no gem pack";
  // The town's own requests have ended: the purchase is the only one that the gone server leaves unanswered.
  app->Step(120);
  ASSERT_TRUE(Wait([&] { return app->App().Events().CurrentInputModule().Enabled(); }, 600));
  int gems = GameController::GetPlayer()->Gems();
  KillServer();
  IAPManager::Instance()->Buy(IAPManager::Instance()->Products.front());
  // The purchase's retries are counted in frames and the town room's silence in seconds: on a slow machine the
  // lost room is noticed first, and as one alert shows at a time, the purchase's goes unsaid. Either way the
  // paid purchase waits with the store.
  ASSERT_TRUE(Wait([&] { return AlertTitled("Communication Error") || AlertTitled("Unable to Connect"); }, 2000))
      << "neither the receipt that could not be forwarded nor the lost server was told";
  ASSERT_EQ(Platform::StoreService::Current().PendingPurchases().size(), 1u) << "the paid purchase waits for its goods";
  EXPECT_EQ(GameController::GetPlayer()->Gems(), gems) << "nothing is granted before the server says so";
  Wait([] { return false; }, 30);  // the alert's opening animation
  if (AlertTitled("Communication Error")) {
    EXPECT_EQ(Text(Alert()->okButtonLabel), "RETRY");
    Shot("faults_purchase_server_gone");
    RestartServer();
    app->Tap("RETRY");
  } else {
    // The store hands a purchase that was never confirmed over again at the game's next start.
    RestartServer();
    app.reset();
    Launch(PackedContent());
    ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached again";
  }
  ASSERT_TRUE(Wait([&] { return Platform::StoreService::Current().PendingPurchases().empty(); }, 2000))
      << "the purchase was never granted";
  int granted = GameController::GetPlayer()->Gems() - gems;
  EXPECT_GT(granted, 0);
  app->Step(120);
  EXPECT_EQ(GameController::GetPlayer()->Gems() - gems, granted) << "granted more than once";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
