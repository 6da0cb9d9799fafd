/*
 * Follows analytics events from the manager through the Mixpanel component to a scripted server:
 * in batches, alone, by timer, through a file kept over a pause, and as a session end stored for
 * the next start. Most tests begin with Started, so that the profile update of the first frame is
 * done before track requests are counted. Events that may wait gather in Pending until the batch
 * is full or the timer runs. Event times come from unixNow, which stands still until a test moves
 * it, whereas the upload timer advances with the frames.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics_fixture.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/analytics/analytics_module.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client::Testing {
namespace {

class AnalyticsDeliveryTest : public AnalyticsFixture {
 protected:
  // The component after its first frame, which updates the profile (one reply) and runs the timer once.
  MixpanelComponent& Started() {
    // Scripted before the first frame, because the profile update goes out during that frame and
    // takes this reply.
    ScriptOk();
    MixpanelComponent* component = MixpanelComponent::Instance();
    // An ASSERT would not compile here, since it returns without a value and this method returns a
    // reference.
    EXPECT_NE(component, nullptr);
    app.Step();
    EXPECT_TRUE(Run([&] { return Bodies("analytics/update_user").size() == 1; }));
    return *component;
  }
  // The last argument lets the event wait for a batch; with false it is sent at once.
  void SendScreenOpens(int count) {
    for (int i = 0; i < count; ++i) AnalyticsManager::Instance().SendEvent(Catalogue().UI.InventoryScreen.Open, true);
  }
  static const AnalyticsModule& Catalogue() { return AnalyticsModule::Get(); }
  void GiveCoins(int gold, int gems) {
    auto resources = std::make_shared<Common::Player::ResourceMap>();
    resources->Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", gold));
    resources->Set("gem", std::make_shared<Common::PlayerResource>(2, "gem", gems));
    player->SetResources(resources);
  }
  // Gives the same empty text for a missing key and for a stored end that has been cleared.
  std::string StoredEnd() {
    return Platform::StoredSettings::Current().GetString(MixpanelComponent::SessionEndKey, "");
  }
};

TEST_F(AnalyticsDeliveryTest, TheFirstRunNamesThePlayerInTheProfileWithALevelThatIsANumber) {
  Started();
  Json body = Bodies("analytics/update_user").at(0)["payload"];
  EXPECT_EQ(body["$distinct_id"].AsInt(), 4242);
  EXPECT_EQ(body["$token"].AsString().size(), 32u);
  EXPECT_EQ(body["$time"].AsInt64(), unixNow);
  // The level must stay the number 7. The property adapter for events would write it as the text
  // "7".
  EXPECT_EQ(body["$set"].Dump(), R"({"$name":"Ayla","Level":7})");
}

TEST_F(AnalyticsDeliveryTest, TheThirtyFourthBatchedEventSendsAllOfThemAndTheThirtyThirdDoesNot) {
  MixpanelComponent& component = Started();
  SendScreenOpens(33);
  // Gives a wrongly started upload the frames to reach the server; without them the empty check
  // would prove nothing.
  Settle();
  EXPECT_TRUE(Bodies("analytics/track").empty());
  EXPECT_EQ(component.Pending().size(), 33u);

  ScriptOk();
  SendScreenOpens(1);
  // Waits for both, because the server has the body before the client has read the reply and
  // emptied the list.
  ASSERT_TRUE(Run([&] { return Bodies("analytics/track").size() == 1 && component.Pending().empty(); }));
  Json batch = Bodies("analytics/track").at(0);
  ASSERT_EQ(batch["payload"].Size(), 34u);
  const Json& first = batch["payload"][0];
  EXPECT_EQ(first["event"].AsString(), "UI - Inventory Open");
  EXPECT_EQ(first["properties"]["distinct_id"].AsInt(), 4242) << "keys go out exactly as written";
  EXPECT_EQ(first["properties"]["time"].AsInt64(), unixNow);
  EXPECT_EQ(first["properties"]["token"].AsString().size(), 32u);
}

TEST_F(AnalyticsDeliveryTest, AnEventThatDoesNotWaitGoesAloneAndTheWaitingOnesStay) {
  MixpanelComponent& component = Started();
  SendScreenOpens(10);
  ScriptOk();
  AnalyticsManager::Instance().SendEvent(
      AnalyticsEvent(Catalogue().UI.IAPScreen.CancelPurchase,
                     std::optional<AnalyticsProperty>(AnalyticsProperty(Catalogue().ProductIDField, "gems_small"))),
      false);
  ASSERT_TRUE(Run([&] { return Bodies("analytics/track").size() == 1; }));
  // Lets the reply come in, so that the ten waiting events are counted after the upload has been
  // handled.
  Settle();
  Json sent = Bodies("analytics/track").at(0)["payload"];
  ASSERT_EQ(sent.Size(), 1u);
  EXPECT_EQ(sent[0]["event"].AsString(), "UI - IAP Cancel Purchase");
  EXPECT_EQ(sent[0]["properties"]["Product ID"].AsString(), "gems_small");
  EXPECT_EQ(component.Pending().size(), 10u);
}

TEST_F(AnalyticsDeliveryTest, AnEventThatHasATimeKeepsIt) {
  MixpanelComponent& component = Started();
  ScriptOk();
  Json properties = Json::MakeObject();
  // Far from the clock's 1000000, so a time stamped over it would show. Stored session ends rely
  // on this too, as they go out long after they happened.
  properties.Set("time", 5);
  component.Track("Story - Start", properties, false);
  ASSERT_TRUE(Run([&] { return Bodies("analytics/track").size() == 1; }));
  EXPECT_EQ(Bodies("analytics/track").at(0)["payload"][0]["properties"]["time"].AsInt(), 5);
}

TEST_F(AnalyticsDeliveryTest, AFailedUploadKeepsTheEventsForTheTimerWhichSendsThemOnceMore) {
  MixpanelComponent& component = Started();
  http.Script({400, R"({"message":"no"})"});
  SendScreenOpens(34);
  ASSERT_TRUE(Run([&] { return Bodies("analytics/track").size() == 1; }));
  Settle(60);
  EXPECT_EQ(component.Pending().size(), 34u) << "a failed upload leaves the list as it was";
  EXPECT_TRUE(services->Alerts.empty()) << "analytics fail silently";
  // The 35th event starts no upload of its own, so a server that keeps refusing is not asked again
  // with each new event.
  SendScreenOpens(1);
  Settle();
  EXPECT_EQ(Bodies("analytics/track").size(), 1u) << "past 34 the list waits for the timer";

  ScriptOk();
  // At most 3720 frames, in place of the usual 600, so that the timer comes round again; the run
  // ends as soon as the list is empty.
  ASSERT_TRUE(Run([&] { return component.Pending().empty(); }, 60 * 62));
  // The 34 refused events and the later one travel together, so the timer's upload is not held to
  // the batch size.
  EXPECT_EQ(Bodies("analytics/track").back()["payload"].Size(), 35u);
}

TEST_F(AnalyticsDeliveryTest, APauseKeepsThePendingEventsInTheFileAndTheResumeTakesThemBackAndEmptiesIt) {
  MixpanelComponent& component = Started();
  SendScreenOpens(5);
  app.GetScene().Pause();
  Json file = Json::Parse(*TryReadFile(component.PendingEventsFile()));
  EXPECT_EQ(file["Track"].Size(), 5u);
  EXPECT_EQ(component.PendingEventsFile(), dataFolder / "analytics-pending.json");

  app.GetScene().Resume();
  // The list read from the file replaces the one in memory. Adding the two together would give 10.
  EXPECT_EQ(component.Pending().size(), 5u);
  EXPECT_EQ(*TryReadFile(component.PendingEventsFile()), R"({"Track":[]})");
}

TEST_F(AnalyticsDeliveryTest, AResumeAfterAFailedWriteKeepsTheEventsInMemory) {
  // The data folder is a plain file, so nothing can be written under it.
  std::ofstream(root / "blocked") << "x";
  // Set before the component is made. The folder link reads this field at each call, so changing
  // the field is enough.
  dataFolder = root / "blocked";
  MixpanelComponent& component = Started();
  SendScreenOpens(5);
  app.GetScene().Pause();
  EXPECT_TRUE(Logged("Could not write cached analytics events file: "));
  app.GetScene().Resume();
  // With no file written, the resume must not mistake a missing file for an empty list.
  EXPECT_EQ(component.Pending().size(), 5u);
}

TEST_F(AnalyticsDeliveryTest, EventsLeftByAnEarlierRunGoOutOnTheFirstRunAndADamagedFileIsDropped) {
  std::filesystem::create_directories(dataFolder);
  std::ofstream(dataFolder / "analytics-pending.json")
      << R"({"Track":[{"event":"UI - Skills Open","properties":{"time":12}},{"event":"UI - Skills Close","properties":{"time":13}}]})";
  // One reply for the profile and one for the events from the file, both sent on the first run.
  // Started is not used, as it scripts a single reply.
  ScriptOk(2);
  MixpanelComponent* component = MixpanelComponent::Instance();
  app.Step();
  ASSERT_TRUE(Run([&] { return component->Pending().empty() && Bodies("analytics/track").size() == 1; }));
  EXPECT_EQ(EventNames(Bodies("analytics/track").at(0)),
            (std::vector<std::string>{"UI - Skills Open", "UI - Skills Close"}));

  // The pause writes a valid file, which is then overwritten while the scene is paused, so the
  // resume is the first to read the damaged one.
  app.GetScene().Pause();
  std::ofstream(dataFolder / "analytics-pending.json", std::ios::trunc) << R"({"Track":[{"event": broken)";
  app.GetScene().Resume();
  EXPECT_TRUE(Logged("Could not read cached analytics events file, defaulting to in-memory cache: "));
  EXPECT_TRUE(component->Pending().empty());
  EXPECT_EQ(*TryReadFile(component->PendingEventsFile()), R"({"Track":[]})") << "the damaged file is discarded";
}

TEST_F(AnalyticsDeliveryTest, ASessionEndStoresItsDurationAndGoesOutAtTheNextStartBeforeTheNewStart) {
  MixpanelComponent& component = Started();
  GiveCoins(150, 12);
  // The session runs from 400 to 1000, which gives the Duration of 600 below.
  unixNow = 400;
  AnalyticsManager::Instance().StartSession();
  EXPECT_EQ(Platform::StoredSettings::Current().GetInt(MixpanelComponent::SessionStartTimestampKey), 400);
  unixNow = 1000;
  AnalyticsManager::Instance().StoreSessionEnd();
  Json end = Json::Parse(StoredEnd());
  // The stored form has the keys Name and Properties, unlike the event and properties of an
  // upload.
  EXPECT_EQ(end["Name"].AsString(), "Session - End");
  EXPECT_EQ(end["Properties"].Dump(), R"({"Level":7,"Gold":150,"Gems":12,"time":1000,"Duration":600})");
  // Storing the end uses up the start time, so the same session cannot be measured twice.
  EXPECT_FALSE(Platform::StoredSettings::Current().HasKey(MixpanelComponent::SessionStartTimestampKey));

  unixNow = 5000;
  AnalyticsManager::Instance().RestartSession();
  std::vector<Json> pending = component.Pending();
  // The start at 400, the stored end, then the new start.
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[1]["event"].AsString(), "Session - End");
  EXPECT_EQ(pending[1]["properties"]["time"].AsInt(), 1000) << "the stored time is kept";
  EXPECT_EQ(pending[1]["properties"]["Duration"].AsInt(), 600);
  EXPECT_EQ(pending[2]["event"].AsString(), "Session - Start");
  EXPECT_EQ(pending[2]["properties"]["time"].AsInt(), 5000);
  // Cleared once queued, so a further start does not send the same end again.
  EXPECT_EQ(StoredEnd(), "");
}

TEST_F(AnalyticsDeliveryTest, AnEndWithoutAStoredStartHasATimeButNoDurationAndReplacesTheEarlierEnd) {
  Started();
  unixNow = 700;
  AnalyticsManager::Instance().StoreSessionEnd();
  unixNow = 800;
  AnalyticsManager::Instance().StoreSessionEnd();
  Json end = Json::Parse(StoredEnd());
  EXPECT_EQ(end["Properties"]["time"].AsInt(), 800);
  // No session was started, so there is no start time to subtract and the key is left out, not set
  // to 0.
  EXPECT_EQ(end["Properties"].Find("Duration"), nullptr);
}

TEST_F(AnalyticsDeliveryTest, ADevelopmentBuildQueuesAndSendsNothing) {
  developmentBuild = true;
  // Started would fail here, since it waits for a profile update that a development build does not
  // send.
  MixpanelComponent* component = MixpanelComponent::Instance();
  app.Step();
  // Enough to fill a batch; the next two calls try the immediate path and the profile path.
  SendScreenOpens(34);
  AnalyticsManager::Instance().SendEvent(Catalogue().Story.Start, false);
  AnalyticsManager::Instance().SetProperties({AnalyticsProperty(Catalogue().Player.Name, std::string("Ayla"))});
  Settle();
  EXPECT_TRUE(component->Pending().empty());
  EXPECT_TRUE(http.Requests().empty());
}

TEST_F(AnalyticsDeliveryTest, AProfileUpdateWithATwiceUsedNameIsLoggedAndDropped) {
  Started();
  // The two fields differ in namespace but share the bare name "Level", which is the key used in
  // the profile.
  AnalyticsManager::Instance().SetProperties({AnalyticsProperty(Catalogue().Player.CharacterLevel, 1),
                                              AnalyticsProperty(AnalyticsField{"Level", nullptr}, 2)});
  Settle();
  EXPECT_TRUE(Logged("Error while setting analytics properties: "));
  // The one update is the one from Started; the refused one never reached the server.
  EXPECT_EQ(Bodies("analytics/update_user").size(), 1u);
}

TEST_F(AnalyticsDeliveryTest, WithoutASessionNothingIsMadeOrSent) {
  ServiceLinks::SessionAlive = [] { return false; };
  AnalyticsManager::Instance().SendEvent(Catalogue().Story.Start, false);
  AnalyticsManager::Instance().StoreSessionEnd();
  Settle();
  // Searches the scene, because asking for Instance could itself make the component.
  EXPECT_EQ(app.GetScene().FindFirst<MixpanelComponent>(), nullptr);
  EXPECT_TRUE(http.Requests().empty());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
