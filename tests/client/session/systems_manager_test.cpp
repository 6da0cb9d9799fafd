// The vendor-deal cache: when it fetches, how it splits deals, and pushed tuning documents.
#include <gtest/gtest.h>

#include "client/framework/config/settings_manager.h"
#include "client/session/session_links.h"
#include "client/session/systems_manager.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "session_fixture.h"

namespace Orrindel::Client::Testing {

// Tests the cache with time and answers both under the test's control: the clock moves only
// through Later, and a fetch stays open until the test calls the reply it left behind.
struct SystemsManagerTest : SessionFixture {
  SystemsManager* systems = nullptr;
  DateTime clock = DateTime::FromParts(2026, 12, 29, 8, 0, 0);
  int fetches = 0;
  // Holds the callback of the latest fetch. A new fetch overwrites it, so a test answers the
  // earlier one first.
  std::function<void(const std::vector<Json>&)> pendingReply;

  void SetUp() override {
    SessionFixture::SetUp();
    // Reads the member at each call, so Later takes effect at once without setting the source
    // again.
    Orrindel::Clock::SetSource([this] { return clock; });
    SessionLinks::GetVendorDeals = [this](std::function<void(const std::vector<Json>&)> reply) {
      ++fetches;
      pendingReply = std::move(reply);
    };
    systems = SystemsManager::Instance();
  }
  // The clock and the deals link capture this fixture, so they are cleared while it still exists.
  // The store check is set by a single test, but is cleared here even if that test stops early.
  void TearDown() override {
    Orrindel::Clock::SetSource({});
    SessionLinks::GetVendorDeals = nullptr;
    SessionLinks::HasStoreProduct = nullptr;
    SessionFixture::TearDown();
  }
  static Json Deal(const char* id) { return Json(Json::Object{{"dealId", Json(id)}}); }
  void Later(double seconds) { clock = clock + TimeSpan::FromSeconds(seconds); }
};

TEST_F(SystemsManagerTest, UnforcedRefreshesFetchOnceAMinuteAndForcedOnesAlways) {
  systems->UpdateVendorDeals(std::nullopt, false);
  EXPECT_EQ(fetches, 1) << "the cache starts at the earliest time, so the first refresh fetches";
  pendingReply({Deal("dd_a")});
  Later(30);
  systems->UpdateVendorDeals(std::nullopt, false);
  EXPECT_EQ(fetches, 1);
  // 30 and 31 seconds make 61 since the fetch, just past the minute; at 30 the cache was still
  // fresh.
  Later(31);
  systems->UpdateVendorDeals(std::nullopt, false);
  EXPECT_EQ(fetches, 2);
  pendingReply({Deal("dd_b")});
  // No time has passed since the last fetch, so only the force flag can cause this one.
  systems->UpdateVendorDeals(std::nullopt, true);
  EXPECT_EQ(fetches, 3);
}

TEST_F(SystemsManagerTest, DealsPassedInReplaceTheCacheWithoutARequestAndAreAnnounced) {
  int announced = 0;
  int owner = 0;
  // The listener counts into a local variable, so it has to be removed before the test returns.
  auto listener = Common::EventManager::HandleEventDelegate::Of(
      &owner, [&](std::string_view, Object*, const std::any&) { ++announced; });
  Common::GlobalEventManager::Instance().AddListener(SystemsManager::DealsUpdatedEvent, listener);
  systems->Init(std::vector<Json>{Deal("dd_a"), Deal("dd_b")}, std::nullopt);
  EXPECT_EQ(fetches, 0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(systems->CachedDeals().size(), 2u);
  systems->UpdateVendorDeals(std::vector<Json>{Deal("dd_c")}, false);
  EXPECT_EQ(systems->CachedDeals().size(), 1u);
  // The deals passed in just before set the age to zero, so 59 seconds later an unforced refresh
  // still finds the cache fresh.
  Later(59);
  systems->UpdateVendorDeals(std::nullopt, false);
  EXPECT_EQ(fetches, 0) << "passed-in deals reset the cache's age";
  // An empty list is a list: it replaces the cache too.
  systems->UpdateVendorDeals(std::vector<Json>{}, false);
  EXPECT_TRUE(systems->CachedDeals().empty());
  Common::GlobalEventManager::Instance().RemoveListener(SystemsManager::DealsUpdatedEvent, listener);
}

TEST_F(SystemsManagerTest, ADealWithAStoreProductIsAStoreDealWhateverItsName) {
  SessionLinks::HasStoreProduct = [](const Json& deal) { return deal["dealId"].AsString() == "dd_sold"; };
  // "dd_sold" and "dd_plain" share a prefix, yet the store product puts the first among the store
  // deals. "weekly" has no product and lands in neither list.
  systems->UpdateVendorDeals(std::vector<Json>{Deal("dd_sold"), Deal("dd_plain"), Deal("weekly")}, false);
  auto store = systems->ValidIAPDeals();
  auto daily = systems->ValidDailyDeals();
  ASSERT_EQ(store.size(), 1u);
  EXPECT_EQ(store[0]["dealId"].AsString(), "dd_sold");
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(daily[0]["dealId"].AsString(), "dd_plain");
  EXPECT_TRUE(systems->HasValidIAPDeals());
  EXPECT_TRUE(systems->HasValidDailyDeals());
}

TEST_F(SystemsManagerTest, ABrokenTuningPushKeepsTheTuningButStoresTheVersion) {
  SettingsManager::ServerSettings = std::make_shared<Settings>();
  // Compared as a pointer, so even a new tuning with the same content would count as a change.
  auto before = Common::Tuning::CurrentTuning();
  // A push is an array of the version number and the document as a string. The version is stored
  // even when the document can't be read, so 41 stands beside the old tuning.
  systems->TuningUpdated(Json::Array{Json(41), Json("{ broken")});
  EXPECT_EQ(Common::Tuning::CurrentTuning(), before);
  EXPECT_EQ(SettingsManager::ServerSettings->TuningVersionId, 41);
  EXPECT_TRUE(Logged("Error reading updated tuning data from WebSockets message; possibly malformed data"));

  systems->TuningUpdated(Json::Array{Json(42), Json(R"({"Dungeon Definitions": {}})")});
  // A pushed document replaces the tuning as a whole and isn't merged: after version 43 the emotes
  // are there, and the dungeon definitions from 42 are gone.
  systems->TuningUpdated(Json::Array{Json(43), Json(R"({"Emotes": {}})")});
  EXPECT_NE(Common::Tuning::CurrentTuning(), before);
  EXPECT_TRUE(Common::Tuning::CurrentTuning()->Emotes.has_value()) << "the later document is in force";
  EXPECT_FALSE(Common::Tuning::CurrentTuning()->DungeonDefinitions.has_value());
  EXPECT_EQ(SettingsManager::ServerSettings->TuningVersionId, 43);
}

}  // namespace Orrindel::Client::Testing
