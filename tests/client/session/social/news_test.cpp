/*
 * Runs the news popup and the unread-news marker against the scripted server, on a clock that
 * stands still. The popup tests script an answer first, then spawn the popup and step frames until
 * its entries or an alert arrive. The marker tests send no request: they place a news date in the
 * server settings and compare it with the date stored at the last viewing. The URL opener, server
 * settings, tutorial check and clock source are global, so the fixture puts them back after each
 * test.
 */
#include <gtest/gtest.h>

#include "client/framework/config/settings_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/session/social/news_marker.h"
#include "client/session/social/news_popup.h"
#include "services_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class NewsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Clock::SetSource([] { return DateTime::FromParts(2026, 12, 29, 8, 0, 0); });
    // Takes the place of the real opener: the link is only recorded, and true tells the popup that
    // it opened.
    NewsPopup::OpenUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }
  // The opener captures this fixture, so it has to go before the fixture does; the settings and
  // the tutorial check would otherwise carry over into the next test.
  void TearDown() override {
    NewsPopup::OpenUrl = {};
    SettingsManager::ServerSettings = nullptr;
    UIManager::IsTutorialActive = {};
    Clock::SetSource({});
    ServicesFixture::TearDown();
  }
  NewsPopup& Open() {
    auto& popup = ui->SpawnPopup<NewsPopup>(NewsPopup::Template);
    app.Step();
    return popup;
  }
  std::vector<NewsEntry*> Entries(NewsPopup& popup) { return popup.newsContainer->FindAllDown<NewsEntry>(true); }
  // Replaces the whole settings object, so a second call leaves nothing of the first but what the
  // new date overwrites.
  void ServerNewsDate(DateTime date) {
    SettingsManager::ServerSettings = std::make_shared<Settings>();
    SettingsManager::ServerSettings->NewsLastUpdatedAt = date;
  }
  std::vector<std::string> opened;
};

TEST_F(NewsTest, TheNewsShowInTheServersOrderAndTheLinksOpenThePageAndASupportMail) {
  Reply(R"({"News":[
    {"Date":"2026-12-28T18:00:00Z","Title":"The Crypt Is Open","Body":"Brave the bone halls and bring back a rare chest for your guild."},
    {"Date":"2026-12-20T09:30:00Z","Title":"Winter Festival","Body":"Lanterns, snow and double gold from every boss until the new year."},
    {"Date":"2026-11-02T12:00:00Z","Title":"Arena Season Two","Body":"New ranks, new rewards. Climb the ladder and claim your banner."}]})");
  NewsPopup& popup = Open();
  ASSERT_TRUE(Run([&] { return Entries(popup).size() == 3; }));
  std::vector<NewsEntry*> entries = Entries(popup);
  EXPECT_EQ(entries[0]->titleLabel->Text, "The Crypt Is Open");
  EXPECT_EQ(entries[1]->titleLabel->Text, "Winter Festival");
  EXPECT_EQ(entries[2]->titleLabel->Text, "Arena Season Two");
  EXPECT_EQ(entries[1]->bodyLabel->Text, "Lanterns, snow and double gold from every boss until the new year.");
  // The expected text comes from the same helper under the same fixed clock, so the frames stepped
  // in between can't change it.
  EXPECT_EQ(entries[0]->dateLabel->Text, TimeUtils::ToRelativeDateString(DateTime::FromParts(2026, 12, 28, 18, 0, 0)));
  EXPECT_EQ(RequestsTo("systems/news").at(0).Method, "GET");
  app.Step(20);
  app.SaveScreenshot("news");

  app.Tap("FOLLOW US");
  app.Tap("CONTACT SUPPORT");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], NewsPopup::DefaultSocialPageUrl);
  // The subject is percent-encoded: %20 is a space and %3A a colon, so it reads "Support Request:
  // Ayla", with the name the fixture gave the player.
  EXPECT_EQ(opened[1], "mailto:support@orrindel.example?subject=Support%20Request%3A%20Ayla");
}

TEST_F(NewsTest, AFailedFetchShowsTheRequestLayersAlertAndLeavesThePopupEmpty) {
  http.Script({500, R"({"message":"down"})"});
  NewsPopup& popup = Open();
  ASSERT_TRUE(Run([&] { return !services->Alerts.empty(); }));
  // The alert alone doesn't prove the popup stays empty; the extra frames give a late entry time
  // to appear.
  Settle();
  EXPECT_TRUE(Entries(popup).empty());
}

TEST_F(NewsTest, TheMarkerShowsForNewsStrictlyLaterThanTheLastOpenedAndOpeningClearsIt) {
  DateTime newsDate = DateTime::FromParts(2026, 12, 28, 18, 0, 0);
  EXPECT_FALSE(NewsMarker::HasUnreadNews()) << "no handshake yet";
  ServerNewsDate(newsDate);
  EXPECT_TRUE(NewsMarker::HasUnreadNews()) << "never opened: any news date after the minimum";
  // Viewing stores the server's news date (the 28th, 18:00), not the time of viewing (the 29th,
  // 08:00), so news dated between the two would still count as unread.
  NewsMarker::StoreNewsViewed();
  EXPECT_FALSE(NewsMarker::HasUnreadNews()) << "an equal date is not later";
  EXPECT_EQ(SettingsManager::GetDate(NewsMarker::LastUpdatedAtKey), newsDate);
  ServerNewsDate(newsDate + TimeSpan::FromSeconds(1));
  EXPECT_TRUE(NewsMarker::HasUnreadNews());
}

TEST_F(NewsTest, TheQuartermastersTapDuringTheTutorialOpensNothing) {
  UIManager::IsTutorialActive = [] { return true; };
  EXPECT_FALSE(NewsMarker::OpenNews("sfx_ui_open"));
  app.Step();
  EXPECT_FALSE(ui->IsUIOpen<NewsPopup>());
  UIManager::IsTutorialActive = [] { return false; };
  Reply(R"({"News":[]})");
  EXPECT_TRUE(NewsMarker::OpenNews("sfx_ui_open"));
  EXPECT_TRUE(NewsMarker::OpenNews("sfx_ui_open"));
  // Both openings reported success; the frames let the replaced popup leave the scene before the
  // count.
  app.Step(30);
  EXPECT_EQ(scene.FindAll<NewsPopup>().size(), 1u) << "a second opening replaces the first";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
