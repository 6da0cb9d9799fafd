// The local server killed under a returning player: at start-up, in the town and in mid-battle; and a room server
// that forgets the game's connection in mid-battle, as it does when a busy machine kept the game from answering.
// Each time the player sees the stated alert and has a button that goes on, and the game carries on once the
// server is back on the same ports.
#include <gtest/gtest.h>

#include "common/player/player.h"
#include "faults/returning_player_fixture.h"
#include "platform/ui/event_system.h"

namespace Orrindel::Client::Testing {
namespace {

using ServerGoneTest = KillableServerFixture;

TEST_F(ServerGoneTest, AServerGoneAtStartUpOffersRetryAndTheRetryReachesTheTownOnceItIsBack) {
  KillServer();
  ASSERT_TRUE(Wait([&] { return AlertTitled("Communication Error"); }, 2000)) << "no alert while the server is gone";
  EXPECT_EQ(Text(Alert()->message),
            "An error occurred while communicating with the server. Please make sure you are connected to the "
            "internet and try again.");
  EXPECT_EQ(Text(Alert()->okButtonLabel), "RETRY");
  app->Step(30);
  Shot("faults_start_up_server_gone");

  RestartServer();
  app->Tap("RETRY");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the retry did not reach the town";
}

TEST_F(ServerGoneTest, AServerGoneInTheTownSaysSoAndReconnectGoesOnInTheTownOffline) {
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  // Its arrival requests have ended: a request that finds the server gone would say so first, and only one
  // alert shows at a time.
  app->Step(120);
  ASSERT_TRUE(Wait([&] { return app->App().Events().CurrentInputModule().Enabled(); }, 600));
  int64_t gold = GameController::GetPlayer()->Gold();
  KillServer();
  ASSERT_TRUE(Wait([&] { return AlertTitled("Unable to Connect"); }, 40000)) << "the lost town room was never noticed";
  EXPECT_EQ(Text(Alert()->message),
            "Error communicating with the game server: Your connection has timed out. Make sure your network "
            "connection is stable and try again.");
  Shot("faults_town_server_gone");
  app->Tap("Reconnect");
  ASSERT_TRUE(Wait([&] { return RoomClient() && RoomClient()->IsOffline() && InPlace("town_hall"); }, 40000))
      << "reconnecting without a server did not go on in the offline town";
  // The town's own requests cannot reach the server either: if one has failed by now, it says so and offers a
  // way on, and the offline town stays playable under it.
  if (Alert()) {
    EXPECT_EQ(Text(Alert()->title), "Communication Error");
    EXPECT_EQ(Text(Alert()->okButtonLabel), "RETRY");
  }
  EXPECT_EQ(GameController::GetPlayer()->Gold(), gold);
}

TEST_F(ServerGoneTest, AServerGoneInMidBattleSaysSoAndReconnectBringsTheHeroBackToTheTown) {
  // Effects that the town's views still waited to play find their rigs gone with the town.
  ExpectError("Can't play animated effect");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([&] { return InPlace("meadow_path"); })) << "the battle was not joined";
  app->Step(60);
  KillServer();
  ASSERT_TRUE(Wait([&] { return AlertTitled("Unable to Connect"); }, 40000))
      << "the lost battle room was never noticed";
  EXPECT_EQ(Text(Alert()->message),
            "Error communicating with the game server: Your connection has timed out. Make sure your network "
            "connection is stable and try again.");
  Shot("faults_battle_server_gone");
  RestartServer();
  app->Tap("Reconnect");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "reconnect did not bring the hero back to the town";
}

TEST_F(ServerGoneTest, ARoomServerThatForgetsTheGameInMidBattleIsNoticedAndReconnectBringsTheHeroBackToTheTown) {
  ExpectError("Can't play animated effect");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([&] { return InPlace("meadow_path"); })) << "the battle was not joined";
  app->Step(60);
  // The room goes on without the game, which is told nothing and whose messages go unanswered from now on.
  ASSERT_EQ(server->Command("room-drop"), "ok");
  ASSERT_TRUE(Wait([&] { return AlertTitled("Unable to Connect"); }, 40000))
      << "the game never noticed that its battle room had dropped it";
  EXPECT_EQ(Text(Alert()->message),
            "Error communicating with the game server: Your connection has timed out. Make sure your network "
            "connection is stable and try again.");
  app->Tap("Reconnect");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "reconnect did not bring the hero back to the town";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
