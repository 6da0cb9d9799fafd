// Faults of a running session: the app suspended for long and resumed, a tuning document pushed while a
// battle runs, and a damaged bundle in the game's own content. Each ends where the player can go on.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "base/fields.h"
#include "base/log.h"
#include "client/framework/config/application_handshake_response.h"
#include "common/data/tuning.h"
#include "common/simulation/dungeon.h"
#include "faults/returning_player_fixture.h"
#include "platform/net/http_client.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {
namespace {

using SessionFaultsTest = ReturningPlayerFixture;

// The local server's tuning document, as its REST API serves it.
std::string ServedTuning(Orrindel::Testing::ServerFixture& server) {
  Platform::HttpClient http;
  auto get = [&](const std::string& url) {
    auto transfer = http.Send({.Url = url, .Headers = {{"apikey", "faults-returning-device"}}});
    Orrindel::Testing::PumpUntil([&] { http.Poll(); }, [&] { return transfer->IsDone(); }, 30);
    Json body = Json::Parse(transfer->Response().Body);
    return Json(body["data"]);
  };
  std::string api = FromJson<ApplicationHandshakeResponse>(get(server.Url() + "/utils/versions/faults")).ApiUrl;
  return get(api + "/tuning").Dump();
}

TEST_F(SessionFaultsTest, ALongPauseRestartsTheLoadChainAndEndsInTheTownAgain) {
  // Effects that the old town's views still waited to play find their rigs gone with the town.
  ExpectError("Can't play animated effect");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  auto firstRoom = Room();
  double suspended = 0;
  auto realTime = GameController::RealTimeSinceStartup;
  GameController::RealTimeSinceStartup = [&] { return realTime() + suspended; };
  app->GetScene().Pause();
  suspended = 600;  // the device slept for ten minutes
  app->GetScene().Resume();
  ASSERT_TRUE(Until([&] { return InTownOnline() && Room() != firstRoom; }, 6000))
      << "the restarted chain did not bring the player back into the town";
  GameController::RealTimeSinceStartup = realTime;
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

TEST_F(SessionFaultsTest, ATuningPushedInMidBattleReplacesTheRulesAndTheBattleFightsOn) {
  std::vector<std::string> thrown;
  std::mutex lock;
  Log::Watch watch([&](Log::Level, std::string_view line) {
    std::lock_guard guard(lock);
    if (line.find(" threw: ") != std::string_view::npos) thrown.emplace_back(line);
  });
  // Effects that the town's views still waited to play find their rigs gone with the town.
  ExpectError("Can't play animated effect");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the town was not reached";
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([&] { return InPlace("meadow_path"); })) << "the battle was not joined";
  auto battle = Room();
  for (int i = 0; i < 10; ++i) {
    TapNearestEnemy();
    Until([] { return false; }, 20);
  }

  auto before = Common::Tuning::CurrentTuning();
  auto file = root / "pushed_tuning.json";
  std::ofstream(file) << ServedTuning(*server);
  ASSERT_EQ(server->Command("tuning-push " + file.string()).rfind("ok", 0), 0u);
  ASSERT_TRUE(Until([&] { return Common::Tuning::CurrentTuning() != before; }, 1200)) << "the push never arrived";

  // The battle goes on under the new rules: the same room, enemies still fall to taps.
  int taps = 0;
  ASSERT_TRUE(Until(
      [&] {
        if (battle->IsBattleOver()) return true;
        if (++taps % 20 == 0) TapNearestEnemy();
        return taps > 1200;
      },
      2000));
  EXPECT_EQ(Room(), battle) << "the push took the player out of the battle";
  EXPECT_TRUE(thrown.empty()) << ::testing::PrintToString(thrown);
}

class DamagedBundleTest : public ReturningPlayerFixture {
 protected:
  // A copy of the game's content whose first bundle is cut short, as an interrupted update leaves it.
  std::filesystem::path PackedContent() const override {
    std::filesystem::path original = RoadFixture::PackedContent(), copy = root / "packed";
    std::filesystem::copy(original, copy, std::filesystem::copy_options::recursive);
    for (const auto& entry :
         std::filesystem::directory_iterator(copy / "StreamingAssets" / "AssetBundles" / "Standalone"))
      if (entry.path().extension() == ".zip" && bundle.empty()) bundle = entry.path();
    std::filesystem::resize_file(bundle, std::filesystem::file_size(bundle) / 2);
    good = RoadFixture::PackedContent() / std::filesystem::relative(bundle, copy);
    return copy;
  }
  mutable std::filesystem::path bundle, good;
};

TEST_F(DamagedBundleTest, ADamagedBundleStopsTheLoadWithRetryAndTheRetryLoadsTheRepairedOne) {
  // The load fails on the cut bundle and the client cannot clear its bundle cache while the others are in use.
  ExpectError("Loading the game failed: Could not load local AssetBundle.");
  ExpectError("Could not clear existing AssetBundle cache.");
  ExpectError("Unable to load game");
  ASSERT_TRUE(Wait([&] { return AlertTitled("Unable to load game"); }, 3000)) << "no alert for the damaged bundle";
  EXPECT_EQ(Text(Alert()->message),
            "Something went wrong while loading the game. The team has been notified. Please try again.");
  EXPECT_EQ(Text(Alert()->okButtonLabel), "Retry");
  app->Step(30);
  Shot("faults_damaged_bundle");

  std::filesystem::copy_file(good, bundle, std::filesystem::copy_options::overwrite_existing);
  app->Tap("Retry");
  ASSERT_TRUE(Until([&] { return InTownOnline(); }, 6000)) << "the retry did not reach the town";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
