// The developer tools that the options screen opens (the debug menu and the player tweaker) and the metrics
// read-out, over a scripted server.
#include <gtest/gtest.h>

#include "../../session/social/services_fixture.h"
#include "client/battle/dev/debug_menu.h"
#include "client/battle/dev/developer_tools.h"
#include "client/battle/dev/hud_metrics.h"
#include "client/battle/dev/player_tweaker.h"
#include "client/framework/options/options_ui.h"
#include "client/town/quests/quest_tracker_manager.h"

namespace Orrindel::Client::Testing {
namespace {

// Opens the tools through the options screen or spawns them directly, and answers their requests
// from a script. A reply is queued with Reply before the tap that sends the request, so the answer
// is ready when the tool asks.
class DevMenusTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    RegisterDeveloperTools();
  }
  // The steps give the popup time to open before it is tapped. Tests that close the options wrap
  // the reference in a handle, because it dangles once the popup is gone.
  OptionsUI& OpenOptions() {
    auto& options = ui->SpawnPopup<OptionsUI>(OptionsUI::Template, true);
    app.Step(20);
    return options;
  }
  static std::vector<std::string> RowLabels(DebugMenu& menu) {
    std::vector<std::string> labels;
    for (auto* item : menu.container->FindAllDown<DebugMenuItem>()) labels.push_back(item->label->ShownText());
    return labels;
  }
};

TEST_F(DevMenusTest, TheEncounterMenuListsTheDungeonsAndAChoiceClosesTheMenuAndTheOptions) {
  developmentBuild = true;
  auto options = Platform::HandleOf(&OpenOptions());
  app.Tap("ENCOUNTERS");
  app.Step(20);
  auto* menu = scene.FindFirst<DebugMenu>();
  ASSERT_NE(menu, nullptr);
  // The rows must match the dungeon list in order too, since the tap below picks its row by the
  // first name of that list.
  EXPECT_EQ(RowLabels(*menu), OptionsUI::EncounterMenuDungeons());
  app.SaveScreenshot("dev_debug_menu");
  auto shown = Platform::HandleOf(menu);
  app.Tap(OptionsUI::EncounterMenuDungeons().front());
  app.Step(30);
  EXPECT_FALSE(shown) << "the menu closes";
  EXPECT_FALSE(options) << "and so do the options";
}

TEST_F(DevMenusTest, AMenuRowRunsItsActionAndClearingRemovesEveryRow) {
  auto& menu = ui->SpawnPopup<DebugMenu>(DebugMenu::Template);
  std::vector<std::string> ran;
  menu.AddItem("First", [&] { ran.push_back("first"); });
  menu.AddItem("<b>Second</b>", [&] { ran.push_back("second"); });
  app.Step(20);
  // The tags are part of the shown text, so the label does not interpret them, and the tap below
  // finds the row by that same text.
  EXPECT_EQ(RowLabels(menu), (std::vector<std::string>{"First", "<b>Second</b>"})) << "labels show literally";
  app.Tap("<b>Second</b>");
  // Only the tapped row's action has run, so each row kept its own callback.
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  menu.ClearItems();
  app.Step();
  EXPECT_TRUE(RowLabels(menu).empty());
}

TEST_F(DevMenusTest, ThePlayerTweakerShowsTheHeroAndAQuestResetRestartsTheTrackerOnTheReply) {
  // Has to be set before the tweaker appears, as it removes itself within a step in any other
  // build.
  developmentBuild = true;
  player->SetTrophies(340);
  auto options = Platform::HandleOf(&OpenOptions());
  app.Tap("ShowPlayerTweaker");
  app.Step(30);
  EXPECT_FALSE(options) << "the options close behind the tweaker";
  auto* tweaker = scene.FindFirst<PlayerTweaker>();
  ASSERT_NE(tweaker, nullptr);
  EXPECT_EQ(tweaker->levelInputField->Text(), "7");
  EXPECT_EQ(tweaker->rankInputField->Text(), "340");
  app.SaveScreenshot("dev_player_tweaker");

  auto* tracker = QuestTrackerManager::Instance();
  // The wait below ends when this time changes, so the scripted NextUpdate must differ from the
  // tracker's first value.
  DateTime before = tracker->NextUpdateTime();
  Reply(R"({"QuestData":{"Quests":[],"Completed":[],"NextUpdate":"2027-01-02T03:04:05Z"}})");
  app.Tap("RESET DAILY");
  ASSERT_TRUE(Run([&] { return tracker->NextUpdateTime() != before; }));
  ASSERT_EQ(RequestsTo("players/quests/refresh").size(), 1u);
  // Parsing and dumping again evens out the spacing, so the comparison is about the content of the
  // body only.
  EXPECT_EQ(Json::Parse(RequestsTo("players/quests/refresh")[0].Body).Dump(), R"({"questType":"daily"})");
  EXPECT_EQ(tracker->NextUpdateTime(), *DateTime::ParseIso8601("2027-01-02T03:04:05Z"));

  const std::pair<const char*, const char*> resets[] = {{"RESET CAMPAIGN", "campaign"}, {"RESET MAIN", "main"}};
  for (const auto& [control, type] : resets) {
    Reply(R"({"QuestData":{"Quests":[],"Completed":[],"NextUpdate":"2027-01-02T03:04:05Z"}})");
    // These replies repeat the NextUpdate that the tracker already holds, so its time would not
    // change. The wait therefore counts requests, starting from the number sent before the tap.
    size_t sent = http.Requests().size();
    app.Tap(control);
    ASSERT_TRUE(Run([&] { return http.Requests().size() > sent; })) << control;
    EXPECT_EQ(Json::Parse(http.Requests().back().Body)["questType"].AsString(), type) << control;
  }
  // The loop stops as soon as a request is sent. Settling lets the last reply arrive while the
  // tweaker is still open.
  Settle();
  TapAt(tweaker->GetNode(), "Panel/Close");
  app.Step();
  EXPECT_EQ(scene.FindFirst<PlayerTweaker>(), nullptr);
}

TEST_F(DevMenusTest, TheTweakerReadsOnlyWholeNumbersAndRemovesItselfOutsideADevelopmentBuild) {
  PlayerTweaker tweaker;
  // A number must fill the whole text and fit an int: 12.5 is not cut to 12, and 99999999999,
  // above 2147483647, is refused and not clamped.
  const std::pair<const char*, std::optional<int>> cases[] = {{"12", 12},
                                                              {"-3", -3},
                                                              {"12.5", std::nullopt},
                                                              {"abc", std::nullopt},
                                                              {"", std::nullopt},
                                                              {"99999999999", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(tweaker.SetLevel(text), expected) << text;
    EXPECT_EQ(tweaker.SetRank(text), expected) << text;
  }

  // The development flag is left unset here. The tweaker does exist right after the spawn, and it
  // takes one step for it to remove itself.
  OptionsUI::DeveloperTools::SpawnPlayerTweaker();
  auto spawned = Platform::HandleOf(scene.FindFirst<PlayerTweaker>());
  ASSERT_TRUE(spawned);
  app.Step();
  EXPECT_FALSE(spawned) << "a release build has no tweaker";
}

TEST(HUDMetricsText, ColoursGoFromGoodToPoor) {
  // The colour follows the exact rate, while the text shows a fraction only if there is one: 29.5
  // stays yellow and keeps its decimal, 45 prints without any.
  const std::pair<float, const char*> rates[] = {{5, "<color=red>5 FPS</color>"},
                                                 {20, "<color=yellow>20 FPS</color>"},
                                                 {45, "<color=lime>45 FPS</color>"},
                                                 {29.5f, "<color=yellow>29.5 FPS</color>"}};
  for (const auto& [fps, text] : rates) EXPECT_EQ(HUDMetrics::FrameRateText(fps), text);
  // The pairs sit on both sides of the limits: 99 is still lime and 100 yellow, 149 is still
  // yellow and 150 red. A limit belongs to the worse colour.
  const std::pair<int, const char*> requests[] = {{99, "<color=lime>99ms Last REST Call</color>"},
                                                  {100, "<color=yellow>100ms Last REST Call</color>"},
                                                  {149, "<color=yellow>149ms Last REST Call</color>"},
                                                  {150, "<color=red>150ms Last REST Call</color>"}};
  for (const auto& [ms, text] : requests) EXPECT_EQ(HUDMetrics::RequestTimeText(ms), text);
  // Zero and negative values mean that there is no measurement, so the line is left out instead of
  // showing 0ms.
  EXPECT_EQ(HUDMetrics::PingText(0), "");
  EXPECT_EQ(HUDMetrics::PingText(-4), "");
  EXPECT_EQ(HUDMetrics::PingText(120), "<color=yellow>120ms Ping</color>");
}

TEST_F(DevMenusTest, TheMetricsReadOutAveragesTheFrameRateAndShowsTheLastRequestTime) {
  auto& metrics = scene.CreateNode("Metrics").AddComponent<HUDMetrics>();
  Reply(R"({"status":"ok"})");
  bool answered = false;
  manager.PostRequest<Json>("players/ping", std::nullopt, [&](const Json&) { answered = true; });
  ASSERT_TRUE(Run([&] { return answered; }));
  // 40 frames are two thirds of a second at 60 Hz, enough for the average to settle within the
  // tolerance below.
  app.Step(40);
  EXPECT_NEAR(metrics.FramesPerSecond(), 60, 0.5) << "the fixed clock steps at 60 Hz";
  EXPECT_EQ(metrics.LastResponseTime(), manager.LastResponseTime());
  EXPECT_EQ(metrics.Text(), HUDMetrics::FrameRateText(metrics.FramesPerSecond()) + "\n" +
                                HUDMetrics::RequestTimeText(manager.LastResponseTime()))
      << "no ping line: nothing measures one";
  app.SaveScreenshot("dev_hud_metrics");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
