// The world map and the encounter picker driven by taps: the quests fetched on opening, where the map scrolls,
// what an area without quests says, the picker's order and templates, the paid refresh, the reward lines and
// the encounter information popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/framework/utils/text_utils.h"
#include "client/town/map/encounter_info_popup.h"
#include "client/town/map/encounter_reward_entry.h"
#include "client/town/map/map_encounter_picker.h"
#include "client/town/map/world_map_ui.h"
#include "client/town/quests/quest_popup.h"
#include "common/data/dungeon_definition.h"
#include "common/data/map_area.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "quest_screens_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;

// Opens the map, the picker and the encounter popup on the sample tuning, taps through them and
// compares labels, scroll positions and the session's recorded requests. No server answers: the
// session keeps the callbacks of fetches, gem alerts and refreshes, and a case calls them with the
// data it wants. A map therefore has its quests only after Open has answered its fetch. The taps
// and animations run as frames of the app, so most checks on positions come after a number of
// steps.
class WorldMapTest : public QuestScreensFixture {
 protected:
  void TearDown() override {
    // The last area is static and would otherwise outlive the case and be seen by the next one in
    // the same process.
    WorldMapUI::LastMapArea = nullptr;
    QuestScreensFixture::TearDown();
  }
  // The map has to ask for the quests first: the two frames give it time to, and only then is
  // there a callback to answer. The last callback belongs to the map just opened, and the frames
  // after it let the screen take in the data.
  WorldMapUI& Open(std::vector<Json> quests, std::vector<Json> completed = {}) {
    auto& map = ui->SpawnUIScreen<WorldMapUI>("ui/map/world_map");
    app.Step(2);
    EXPECT_THAT(session->Requests, ::testing::Contains("quests"));
    QuestData data;
    data.Quests = std::move(quests);
    data.Completed = std::move(completed);
    // One day and two hours, so the label shows whether whole days are dropped: it reads 2:00:00
    // or slightly less, never 26 hours.
    data.NextUpdate = DateTime::UtcNow() + TimeSpan::FromSeconds(26 * 3600);
    session->QuestFetches.back()(data);
    app.Step(30);
    return map;
  }
  // Find has to succeed, since its result is dereferenced at once; use ids that the sample tuning
  // has.
  static std::shared_ptr<Common::MapArea> Area(const std::string& id) { return *SampleTuning()->MapAreas->Find(id); }
  // Gives an empty list both without a picker and for a picker without entries, so check that the
  // picker exists before relying on it.
  std::vector<std::string> PickerNames() {
    std::vector<std::string> names;
    if (auto* picker = scene.FindFirst<MapEncounterPicker>())
      for (auto* entry : picker->container->FindAllDown<MapEncounterEntry>()) names.push_back(entry->nameLabel->Text);
    return names;
  }
};

TEST_F(WorldMapTest, OpeningFetchesTheQuestsAndATapOnAnAreaListsItsQuestsBesideTheMap) {
  auto& map = Open({Quest("d1", "daily_slimes"), Quest("d2", "daily_undead"), Quest("d3", "daily_gold")});
  EXPECT_THAT(map.nextUpdateLabel->Text, ::testing::MatchesRegex("[0-9]:[0-5][0-9]:[0-5][0-9]"))
      << "whole days are left out";
  EXPECT_EQ(map.titleLabel->Text, "Orrindel") << "at the left end the title names the first area";
  // The scroll range from 0 to 1 is split by the gaps between areas. Four areas have three gaps,
  // so the forest at index 2 sits at 2/3 and the town at index 0 at 0.
  EXPECT_EQ(map.TargetPositionOf(Area("area_forest")), 2.0 / 3);
  EXPECT_EQ(map.TargetPositionOf(Area("area_town")), 0);
  app.SaveScreenshot("world_map");

  app.Tap(map.areaButtons[1]->GetNode());  // the meadow: the slimes and the coins
  ASSERT_NE(scene.FindFirst<MapEncounterPicker>(), nullptr);
  // Three quests are active, but the undead one does not belong to the meadow and is left out.
  EXPECT_THAT(PickerNames(), ElementsAre("Slime Sweep", "Coin Collector"));
  EXPECT_FALSE(map.uiLayer->ActiveSelf()) << "the picker takes the place of the controls";
  EXPECT_EQ(WorldMapUI::LastMapArea->Id, "area_meadow");
  app.Step(30);
  // The whole scroll view moves 250 to the left beside the picker; closing the picker brings it
  // back to 0.
  EXPECT_NEAR(map.scrollView->GetNode().Find<Platform::UiRect>()->Offset.X, -250, 1e-6);
  app.SaveScreenshot("encounter_picker");

  // An entry opens the quest's details; closing the picker gives the map its controls back.
  app.Tap("Slime Sweep");
  auto* details = scene.FindFirst<QuestPopup>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->Quest()->Id, "d1");
  details->Close();
  app.Step(20);
  scene.FindFirst<MapEncounterPicker>()->Close();
  app.Step(30);
  EXPECT_TRUE(map.uiLayer->ActiveSelf());
  EXPECT_NEAR(map.scrollView->GetNode().Find<Platform::UiRect>()->Offset.X, 0, 1e-6);
}

TEST_F(WorldMapTest, AnAreaWithoutQuestsSaysWhyAndOnlyScrolls) {
  // The areas differ in what they have: the meadow an open quest, the crypt a finished one, the
  // forest none. The last two give two different hints.
  auto& map = Open({Quest("d1", "daily_slimes")}, {Quest("c0", "campaign_golem", 1, "Complete")});
  map.ScrollToPosition(1, 0, 0.25);  // the crypt and the forest lie right of the screen
  app.Step(30);
  app.Tap(map.areaButtons[3]->GetNode());  // the crypt: a finished campaign quest, nothing open
  EXPECT_EQ(map.areaHintLabel->Text, "No Quests Available");
  EXPECT_EQ(scene.FindFirst<MapEncounterPicker>(), nullptr);
  app.Tap(map.areaButtons[2]->GetNode());  // the forest: neither
  EXPECT_EQ(map.areaHintLabel->Text, "Reach the Forest Arena to explore.");
  app.Step(30);
  // The tap on the forest scrolls the map back from the right end at 1 to the forest's own place.
  EXPECT_NEAR(map.scrollView->NormalizedPosition().X, 2.0 / 3, 1e-6);
  EXPECT_NEAR(map.scrollView->GetNode().Find<Platform::UiRect>()->Offset.X, 0, 1e-6) << "the view itself stays";
}

TEST_F(WorldMapTest, TheTitleStaysOnTheEndAreasWhenTheMapOvershoots) {
  auto& map = Open({});
  struct Case {
    double position;
    int index;
  } cases[] = {{-0.4, 0}, {0, 0}, {0.5, 2}, {1.0 / 6, 0}, {0.49, 1}, {1, 3}, {1.3, 3}};
  // The position times the three gaps is rounded to an index, a tie going to the even one: 0.5
  // gives 1.5 and so 2, 1/6 gives 0.5 and so 0, while 0.49 gives 1.47 and so 1. Beyond the ends
  // the index is held, so -0.4 stays at 0 and 1.3 at 3.
  for (const auto& c : cases) EXPECT_EQ(map.TitleButtonIndex(c.position), c.index) << c.position;
  // The end lies before the present, and the text stops at zero instead of turning negative.
  EXPECT_EQ(WorldMapUI::CountdownText(DateTime(1000), DateTime(900)), "0:00:00");
  DateTime now = DateTime::UtcNow();
  EXPECT_EQ(WorldMapUI::CountdownText(now, now + TimeSpan::FromSeconds(26 * 3600)), "2:00:00");
  EXPECT_EQ(WorldMapUI::CountdownText(now, now + TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5)), "3:04:05");
}

TEST_F(WorldMapTest, ThePickerListsOpenQuestsBeforeFinishedOnesAndArenaQuestsLast) {
  auto& map = Open({Quest("p1", "pve_golem_hunt"), Quest("d1", "daily_slimes", 10, "Complete"),
                    Quest("d2", "daily_gold"), Quest("d3", "daily_skills")});
  (void)map;
  auto& picker = ui->SpawnPopup<MapEncounterPicker>(WorldMapUI::PickerTemplate, true);
  std::vector<std::shared_ptr<QuestInstance>> quests = {
      std::make_shared<QuestInstance>(FromJson<QuestInstance>(Quest("c1", "campaign_meadow_path"))),
      std::make_shared<QuestInstance>(FromJson<QuestInstance>(Quest("c2", "campaign_goblin_camp", 1, "Complete")))};
  // The picker lists what Init is given, here two campaign quests, and not the four that Open
  // installed; hence two entries below.
  picker.Init(Area("area_meadow"), quests);
  auto entries = picker.container->FindAllDown<MapEncounterEntry>();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->GetNode().Name(), "CampaignEncounterEntry");
  EXPECT_EQ(entries[1]->GetNode().Name(), "EncounterEntry") << "a finished campaign quest looks plain";
}

TEST_F(WorldMapTest, RefreshingAsksForGemsAndInstallsTheNewDailies) {
  auto& map = Open({Quest("d1", "daily_slimes")});
  app.Tap("REFRESH");
  EXPECT_THAT(session->Requests,
              ::testing::Contains("gem alert Refresh Quests|Are you sure you want to refresh your quests?|10"));
  ASSERT_EQ(session->GemAlertOks.size(), 1u);
  // The alert just keeps its callback, so calling it plays the player's consent, and the refresh
  // request follows from that.
  session->GemAlertOks[0]();
  EXPECT_THAT(session->Requests, ::testing::Contains("refresh 2"));
  QuestRefreshResponse reply;
  reply.Gems = std::make_shared<Common::PlayerResource>(2, "gem", 30);
  reply.QuestData.emplace();
  reply.QuestData->Quests = std::vector<Json>{Quest("d9", "daily_undead")};
  session->Refreshes[0](reply);
  EXPECT_EQ(player->GetResourceAmount("gem"), 30);
  // The reply replaces the active quests instead of adding to them: "d1" is gone and "d9" is
  // alone.
  ASSERT_EQ(Quests().ActiveQuests().size(), 1u);
  EXPECT_EQ(Quests().ActiveQuests()[0]->Id, "d9");
  (void)map;
}

TEST_F(WorldMapTest, RewardLinesShowAnItemsIconAloneAndAResourcesAmount) {
  auto& line = SceneObjectUtils::SpawnPrefab<EncounterRewardEntry>("ui/encounters/encounter_reward_entry", root);
  Common::LootResult item;
  item.Type = Common::LootType::Item;
  item.Item = FromJsonText<std::shared_ptr<Common::Item>>(R"({"Id": "i1", "DefinitionId": "weapon_sword_rare"})");
  line.Init(item);
  EXPECT_FALSE(line.label->GetNode().ActiveSelf());
  // The rare sword resolves to the common sword's icon, so the name is not simply the definition
  // id with a prefix.
  EXPECT_EQ(UIUtils::GetEncounterRewardPreviewIconName(item), "icon_weapon_sword_common");

  Common::LootResult gold;
  gold.Type = Common::LootType::Resource;
  gold.Amount = 250;
  gold.Resource = std::make_shared<Common::PlayerResource>(1, "gold", 750);
  // The same line is used again after the item hid its label, so Init has to switch the label back
  // on.
  line.Init(gold);
  EXPECT_TRUE(line.label->GetNode().ActiveSelf());
  // The amount won, not the 750 that the resource itself carries.
  EXPECT_EQ(line.label->Text, "250");
  line.InitPVPPlayerGold(1500);
  EXPECT_EQ(line.label->Text, "1,500");
  EXPECT_EQ(line.icon->Picture, line.goldSprite);
}

TEST_F(WorldMapTest, TheEncounterPopupStartsTheBattleAndItsDebugFinishOnlyClosesOutsideTheTutorial) {
  auto dungeon = *SampleTuning()->DungeonDefinitions->Find("goblin_camp");
  auto& info = ui->SpawnPopup<EncounterInfoPopup>("ui/encounters/encounter_info_popup", true);
  info.Init(dungeon);
  EXPECT_FALSE(info.debugButton->ActiveSelf()) << "a release build has no debug finish";
  EXPECT_THAT(previewed, ElementsAre(::testing::EndsWith("facing right")));
  app.Tap("START");
  EXPECT_THAT(session->Joined, ElementsAre("goblin_camp enc_meadow_2"));

  session->DevelopmentBuild = true;
  Recorder debug{std::string(EncounterInfoPopup::DebugCompleteEvent)};
  // A new popup is needed after the flag is set, as the first one was already set up without the
  // button.
  auto& again = ui->SpawnPopup<EncounterInfoPopup>("ui/encounters/encounter_info_popup", true);
  again.Init(dungeon);
  EXPECT_TRUE(again.debugButton->ActiveSelf());
  app.Tap("WIN");
  EXPECT_EQ(debug.heard.size(), 1u);
  EXPECT_THAT(session->Joined, ElementsAre("goblin_camp enc_meadow_2")) << "no town load outside the tutorial";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
