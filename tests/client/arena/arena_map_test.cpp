// The arena map: its opening scroll to the fight arena, the arena details, the queue with its waits and
// cancel, the searching dial, and the campaign's scripted fights. Driven by taps against a scripted server.
#include <gtest/gtest.h>

#include "arena_fixture.h"
#include "client/arena/pvp_map_arena_details.h"
#include "client/arena/pvp_map_quest_entry.h"
#include "client/arena/pvp_world_map_ui.h"
#include "client/town/quests/quest_instance.h"
#include "common/data/arena_definition.h"
#include "common/data/character_definition.h"
#include "common/data/encounter_definition.h"
#include "platform/text/markup.h"
#include "platform/ui/image.h"

namespace Orrindel::Client::Testing {
namespace {

// Adds to the arena fixture a player with 450 trophies in arena 1, and links that record battles
// instead of starting them. A test sets campaign or dailies and scripts the server's first answers
// before it calls Open(), because the map looks at the quests, and may send a request, while it
// opens.
struct ArenaMapTest : ArenaFixture {
  struct Join {
    std::string Dungeon;
    uint32_t Target = 0;
    Common::CharacterFaction Faction = Common::CharacterFaction::None;
    std::string Encounter;
  };
  std::vector<Join> joins;
  std::shared_ptr<QuestInstance> campaign;
  std::vector<std::shared_ptr<QuestInstance>> dailies;
  struct CampaignPopup {
    std::shared_ptr<Common::CharacterDefinition> Boss;
    std::shared_ptr<Common::Player> Bot;
    std::string Unlock;
    std::function<void()> Start;
  };
  std::vector<CampaignPopup> popups;
  // Becomes empty once the screen is destroyed, which is what tests wait for with !map. The
  // reference returned by Open() must not be used after that.
  Platform::Handle<PVPWorldMapUI> map;

  void SetUp() override {
    ArenaFixture::SetUp();
    player->SetTrophies(450);
    player->SetArena(1);
    ArenaLinks::CampaignQuest = [this] { return campaign; };
    ArenaLinks::ActiveQuests = [this] { return dailies; };
    ArenaLinks::CheckMaintenance = [] { return Promise<bool>::Resolved(false); };
    ArenaLinks::JoinAgainst = [this](const std::string& d, const std::shared_ptr<Common::Player>& t,
                                     Common::CharacterFaction f) {
      // A null opponent is recorded as id 0.
      joins.push_back({d, t ? t->Id : 0, f, ""});
    };
    ArenaLinks::JoinEncounter = [this](const std::string& d, const std::shared_ptr<Common::EncounterDefinition>& e) {
      // JoinEncounter passes no side, so Attacker is filled in by this recorder and proves nothing
      // about the screen.
      joins.push_back({d, 0, Common::CharacterFaction::Attacker, e ? e->Id : ""});
    };
    ArenaLinks::OpenCampaignQuestPopup =
        [this](const std::shared_ptr<QuestInstance>&, std::shared_ptr<Common::CharacterDefinition> boss,
               std::shared_ptr<Common::Player> bot, const std::string& unlock, std::function<void()> start) {
          // No popup is shown. Its start callback is kept, so that a test confirms the quest by
          // calling Start() itself.
          popups.push_back({std::move(boss), std::move(bot), unlock, std::move(start)});
        };
    // Fixes the length of the simulated search, so that tests can tell how many frames it takes.
    PVPWorldMapUI::FakeSearchSeconds = [] { return 3; };
  }
  // Builds a quest from its definition id, because the objective that carries the progress is
  // known only from the definition. If there is no definition, or it names no objective, the
  // progress is left unset.
  static std::shared_ptr<QuestInstance> Quest(const std::string& definition, int progress) {
    auto quest = std::make_shared<QuestInstance>();
    quest->Id = definition + "-1";
    quest->SetDefinitionId(definition);
    if (auto def = quest->Definition(); def && def->ObjectiveId) quest->Progress.Set(*def->ObjectiveId, progress);
    return quest;
  }
  // Spawns the map and runs frames until its opening is finished (state 2) and the scroll has come
  // to rest, so that taps land on settled positions. If that takes more than 900 frames the
  // failure is reported, but the test goes on, as EXPECT does not return.
  PVPWorldMapUI& Open() {
    auto& screen = ui->SpawnUIScreen<PVPWorldMapUI>(PVPWorldMapUI::Template);
    map = Platform::HandleOf(&screen);
    EXPECT_TRUE(Run([&] { return map && map->InitializingState() == 2 && !map->IsScrolling(); }, 900));
    return screen;
  }
  // Successful answers carry their payload under "data", so a script without this wrapper would
  // not have the shape the other answers share.
  static std::string Reply(const Json& data) { return Json(Json::Object{{"data", data}}).Dump(); }
  static Json Rival(uint32_t id, const std::string& name) {
    return Json(Json::Object{{"Id", Json(id)}, {"Name", Json(name)}, {"Level", Json(4)}, {"Platform", Json("Bot")}});
  }
  // Counts the requests received so far whose target matches exactly, whether or not they have
  // been answered yet.
  size_t Requests(const std::string& target) {
    size_t count = 0;
    for (const auto& request : http.Requests()) count += request.Target == target;
    return count;
  }
};

TEST_F(ArenaMapTest, TheMapOpensOnTheFightArenaAndItsDetailsListTrainersAndRewards) {
  // One quest is unfinished and the other far past its goal of 3; only the unfinished one gets a
  // row.
  dailies = {Quest("daily_arena", 1), Quest("daily_arena", 99)};
  auto& screen = Open();
  EXPECT_EQ(PVPWorldMapUI::LastArena(), 1);
  ASSERT_NE(screen.CenteredEntry(), nullptr);
  EXPECT_EQ(screen.CenteredEntry()->Arena, 1);
  EXPECT_TRUE(screen.enterBattleButton->GetNode().ActiveSelf());
  EXPECT_TRUE(screen.enterBattleButton->Interactable());
  EXPECT_EQ(screen.DetailsPopup(), nullptr) << "a first opening opens no details";
  EXPECT_TRUE(screen.scrollView->Horizontal);
  EXPECT_EQ(tutorialEvents, (std::vector<std::string>{"tutorial_map_open", "tutorial_map_loaded"}));

  // Locked arenas are grey with their lock, reached ones are not.
  PVPMapAreaEntry* locked = screen.AreaOf(2);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->lockObject->ActiveSelf());
  EXPECT_FALSE(locked->landEffects[0]->ActiveSelf());
  EXPECT_EQ(locked->landObject->Find<Platform::Image>()->Colour,
            (Platform::Color{124 / 255.f, 124 / 255.f, 124 / 255.f, 1}));
  EXPECT_FALSE(screen.AreaOf(1)->lockObject->ActiveSelf());
  EXPECT_EQ(screen.AreaOf(1)->TitleEntry()->areaTrophiesLabel->Text, "400+");

  // The rows are waited for rather than read at once, since Open() only waits for the opening
  // state and the scroll.
  ASSERT_TRUE(Run([&] { return screen.questsContainer->FindAllDown<PVPMapQuestEntry>().size() == 1; }));
  auto* row = screen.questsContainer->FindDown<PVPMapQuestEntry>();
  EXPECT_TRUE(row->dailyQuestGO->ActiveSelf()) << "a daily quest takes the daily look";
  for (const auto* image : row->GetNode().FindAllDown<Platform::Image>())
    EXPECT_FALSE(image->Picture && image->Picture->Name().find("ui_icon_check") != std::string::npos)
        << image->GetNode().Path() << " marks the unfinished quest as done";
  EXPECT_EQ(row->SetMeterLabel(1), "1/3");
  EXPECT_EQ(row->SetMeterLabel(3), "COMPLETE!");
  app.Step(30);
  app.SaveScreenshot("arena_map");

  // Opening the details switches off the rest of the map: the UI layer, the enter button and
  // horizontal scrolling. Back has to bring all three back, and the drags further down would move
  // nothing without the scrolling.
  app.Tap(screen.AreaOf(1)->GetInfoButton()->GetNode());
  ASSERT_TRUE(Run([&] { return screen.DetailsPopup() && !screen.IsScrolling(); }));
  PVPMapArenaDetailsPopup& details = *screen.DetailsPopup();
  EXPECT_TRUE(screen.arenaDetailsScrim->ActiveSelf());
  EXPECT_TRUE(screen.AreaOf(1)->areaScrim->ActiveSelf());
  EXPECT_FALSE(screen.uiLayer->ActiveSelf());
  EXPECT_FALSE(screen.enterBattleButton->GetNode().ActiveSelf());
  EXPECT_FALSE(screen.scrollView->Horizontal);
  auto trainers = details.contentContainer->FindAllDown<PVPMapTrainerDetailsEntry>();
  EXPECT_EQ(trainers.size(), screen.AreaOf(1)->ArenaDef->Trainers.size());
  auto rewards = details.contentContainer->FindAllDown<PVPMapRewardsDetailsEntry>();
  ASSERT_EQ(rewards.size(), 1u) << "arenas above 0 list their rewards";
  // The labels hold markup, so what is compared is the text left once the tags are taken out.
  EXPECT_EQ(Platform::Markup::Parse(rewards[0]->chestContents[0]->Text).PlainText(), "x 6");
  EXPECT_EQ(Platform::Markup::Parse(rewards[0]->victoryGoldCountLabel->Text).PlainText(), "[ x 200 per day ]");
  app.Step(20);
  app.SaveScreenshot("arena_details");

  app.Tap("Back");
  ASSERT_TRUE(Run([&] { return !screen.DetailsPopup() && !screen.IsScrolling(); }));
  EXPECT_TRUE(screen.uiLayer->ActiveSelf());
  EXPECT_TRUE(screen.enterBattleButton->GetNode().ActiveSelf());

  // Another arena centred: the enter button stays but takes no taps.
  Platform::Vec2 middle{640, 360};
  // Dragging 600 to the left brings arena 2 to the middle. The fight arena is still 1, so the
  // button stops taking taps until the drag back.
  app.Drag(middle, {middle.X - 600, middle.Y}, 12);
  ASSERT_TRUE(Run([&] { return screen.CenteredEntry()->Arena == 2; }, 120));
  app.Step();
  EXPECT_FALSE(screen.enterBattleButton->Interactable());
  app.Drag(middle, {middle.X + 600, middle.Y}, 12);
  ASSERT_TRUE(Run([&] { return screen.CenteredEntry()->Arena == 1; }, 120));
  app.Step();
  EXPECT_TRUE(screen.enterBattleButton->Interactable());
}

// The last arena shown outlives the screen, so three openings are needed. The first leaves arena 1
// behind, the second finds the player promoted to 2, scrolls on and opens the details, and the
// third finds nothing new.
TEST_F(ArenaMapTest, APromotionScrollsOnToTheNewArenaAndOpensItsDetailsOnce) {
  Open().Close();
  // Waiting for the old map to go keeps two of them from being on the canvas at once, and frees
  // the handle for the next one.
  ASSERT_TRUE(Run([&] { return !map; }));
  player->SetTrophies(1100);
  player->SetArena(2);
  auto& promoted = ui->SpawnUIScreen<PVPWorldMapUI>(PVPWorldMapUI::Template);
  map = Platform::HandleOf(&promoted);
  // Open() would run past this moment: state 1 has to be caught while the scroll between the
  // arenas is still going.
  ASSERT_TRUE(Run([&] { return map->InitializingState() == 1; }));
  EXPECT_TRUE(map->IsScrolling()) << "from arena 1 on to arena 2";
  ASSERT_TRUE(Run([&] { return map->InitializingState() == 2; }));
  ASSERT_NE(map->DetailsPopup(), nullptr) << "the new arena's details open by themselves";
  EXPECT_TRUE(map->scrollView->Horizontal) << "the opening's last step turns scrolling on";
  map->closeDetails();
  map->Close();
  ASSERT_TRUE(Run([&] { return !map; }));
  auto& again = ui->SpawnUIScreen<PVPWorldMapUI>(PVPWorldMapUI::Template);
  map = Platform::HandleOf(&again);
  ASSERT_TRUE(Run([&] { return map->InitializingState() == 2; }));
  EXPECT_EQ(map->DetailsPopup(), nullptr) << "only once";
}

TEST_F(ArenaMapTest, TheQueueIsPolledWhileTheServerSaysWaitThenTheBattleIsJoined) {
  std::string wait = Reply(Json(Json::Object{{"Wait", Json(true)}}));
  // Three waits and one match make four polls, the number expected below. A poll sent after the
  // match would raise the count, and giving up early would leave joins empty.
  for (int i = 0; i < 3; ++i) http.Script({200, wait});
  // Faction 1 has to arrive in the join as Attacker, together with the rival's id 321 and the
  // dungeon's id.
  http.Script({200, Reply(Json(Json::Object{{"Wait", Json(false)},
                                            {"DungeonId", Json("arena_1")},
                                            {"Faction", Json(1)},
                                            {"TargetPlayer", Rival(321, "Brakka")}}))});
  auto& screen = Open();
  app.Tap("BATTLE!");
  ASSERT_TRUE(Run([&] { return screen.searchingOverlay->GetNode().ActiveSelf(); }, 10));
  EXPECT_FALSE(screen.enterBattleButton->GetNode().ActiveSelf());
  // Stopping at the second poll takes the screenshot in the middle of the search, with a wait
  // already answered.
  ASSERT_TRUE(Run([&] { return Requests("/players/pvp/queue_opponent") == 2; }));
  app.Step(10);
  app.SaveScreenshot("arena_searching");
  ASSERT_TRUE(Run([&] { return !joins.empty(); }, 900));
  EXPECT_EQ(Requests("/players/pvp/queue_opponent"), 4u);
  EXPECT_EQ(joins[0].Dungeon, "arena_1");
  EXPECT_EQ(joins[0].Target, 321u);
  EXPECT_EQ(joins[0].Faction, Common::CharacterFaction::Attacker);
  EXPECT_EQ(tutorialEvents.back(), "tutorial_encounter_start");
  EXPECT_TRUE(Run([&] { return !map; })) << "the map closes once a battle is joined";
}

TEST_F(ArenaMapTest, ACancelledSearchIgnoresTheAnswerStillUnderway) {
  // The final true holds this answer back until http.Release(), so that the test can cancel while
  // the poll is still unanswered. The second script answers the cancel request.
  http.Script({200, Reply(Json(Json::Object{{"Wait", Json(true)}})), {}, true});
  http.Script({200, Reply(Json(Json::Object{{"Status", Json("ok")}}))});
  auto& screen = Open();
  app.Tap("BATTLE!");
  ASSERT_TRUE(Run([&] { return Requests("/players/pvp/queue_opponent") == 1; }));
  // The poll blocks taps while it runs; the cancel comes from outside.
  screen.cancelBattle();
  http.Release();
  ASSERT_TRUE(Run([&] { return Requests("/players/pvp/cancel_queue_opponent") == 1; }));
  // The condition never holds, so this simply passes 150 frames, in which a poll started by the
  // late answer would show up in the count.
  Run([] { return false; }, 150);
  EXPECT_EQ(Requests("/players/pvp/queue_opponent"), 1u) << "a late wait starts no new poll";
  EXPECT_FALSE(screen.searchingOverlay->GetNode().ActiveSelf());
  EXPECT_TRUE(screen.enterBattleButton->GetNode().ActiveSelf());
  EXPECT_FALSE(screen.IsWaiting());
  EXPECT_TRUE(joins.empty());
}

// The timeout is read from the player's arena rather than written here as a number, so the test
// follows the tuning. It needs a timeout long enough for the four label readings below, that is,
// at least 3.
TEST_F(ArenaMapTest, TheDialCountsDownFromTheArenasTimeoutAndFillsAWholeTurn) {
  auto& screen = Open();
  PVPMapSearchingOverlay& dial = *screen.searchingOverlay;
  int timeout = player->ArenaDefinition()->MatchmakingTimeout;
  // Shown directly, with no queue request behind it, so that only the dial's own clock is at work.
  screen.ShowSearchingOverlay();
  std::vector<std::string> counts, dots;
  std::vector<double> fills;
  app.Step(30);  // read each second in its middle
  // Takes timeout + 1 samples, 60 frames to the second. With a timeout of 10 they fall at 0.5, 1.5
  // and so on to 10.5 seconds, and read 10, 9 and so on down to 0.
  for (int second = 0; second <= timeout; ++second) {
    counts.push_back(dial.countdownLabel->Text);
    dots.push_back(dial.searchingLabel->Text);
    fills.push_back(dial.clockFillImage->FillAmount);
    app.Step(60);
  }
  EXPECT_EQ(counts.front(), std::to_string(timeout));
  EXPECT_EQ(counts[1], std::to_string(timeout - 1));
  EXPECT_EQ(counts.back(), "0");
  EXPECT_EQ(dots[0], "Searching.");
  EXPECT_EQ(dots[1], "Searching..");
  EXPECT_EQ(dots[2], "Searching...");
  EXPECT_EQ(dots[3], "Searching.");
  EXPECT_DOUBLE_EQ(fills.front(), 0);
  // One second in, the fill is 1 / timeout, or 0.1 for a timeout of 10; whole-number division
  // would keep it at 0 until the very end.
  EXPECT_NEAR(fills[1], 1.0 / timeout, 1e-6) << "a real division";
  EXPECT_DOUBLE_EQ(fills.back(), 1);
  app.Step(120);
  EXPECT_EQ(dial.countdownLabel->Text, "0") << "after zero the display stays";
}

TEST_F(ArenaMapTest, TheFirstBotQuestIsFoughtInTheFirstArenaAndAnUnknownDungeonJoinsNothing) {
  // This quest overrides the player's own arena: with 450 trophies and arena 1 the map would
  // otherwise centre on 1.
  campaign = Quest("campaign_arena_0_bot_1", 0);
  // The map asks for the bot's record while it opens, so this answer has to be in place before
  // Open().
  http.Script({200, Reply(Rival(9001, "Pip the Eager"))});
  auto& screen = Open();
  EXPECT_EQ(screen.GetArena()->Id, "0") << "whatever the trophies";
  EXPECT_EQ(screen.CenteredEntry()->Arena, 0);
  ASSERT_TRUE(Run([&] { return screen.SpecialBot() != nullptr; }));
  EXPECT_EQ(http.Requests()[0].Target, "/players/bot/bot_arena_0_1");
  ASSERT_TRUE(Run([&] { return screen.questsContainer->FindDown<PVPMapQuestEntry>() != nullptr; }));
  EXPECT_TRUE(screen.questsContainer->FindDown<PVPMapQuestEntry>()->campaignQuestGO->ActiveSelf());

  app.Tap("BATTLE!");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].Bot->Id, 9001u);
  EXPECT_EQ(popups[0].Boss, nullptr);
  // The first answer went to the bot's record, so this one serves the fight request that Start()
  // sends.
  http.Script({200, Reply(Json(Json::Object{{"TargetPlayer", Rival(9001, "Pip the Eager")},
                                            {"Faction", Json(1)},
                                            {"dungeon", Json("no_such_arena")}}))});
  popups[0].Start();
  // A request is counted as soon as the server has it. Waiting until the manager is idle as well
  // makes sure that the answer was handled before joins is found empty.
  ASSERT_TRUE(Run(
      [&] { return Requests("/players/pvp/find_special_bot_opponent") == 1 && manager.ActiveRequestCount() == 0; }));
  EXPECT_TRUE(joins.empty()) << "a dungeon the tuning lacks joins nothing";
  EXPECT_EQ(tutorialEvents.back(), "tutorial_map_loaded") << "and starts no encounter";
  // Equal counts show that input was enabled again as often as it was disabled, on this path where
  // no battle follows.
  EXPECT_EQ(services->InputEnables, services->InputDisables) << "the request ended normally";
}

TEST_F(ArenaMapTest, ABossQuestConfirmedInItsPopupJoinsTheBossesDungeon) {
  campaign = Quest("campaign_goblin_camp", 0);
  auto& screen = Open();
  ASSERT_NE(screen.BossDef(), nullptr);
  EXPECT_EQ(screen.BossDef()->Id, "goblin_chief");
  app.Tap("BATTLE!");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].Boss->Id, "goblin_chief");
  EXPECT_EQ(popups[0].Unlock, "Crypt Arena") << "the arena after the fight arena";
  // A boss fight needs no answer from the server, so the join is recorded before Start() returns
  // and no frames are run in between.
  popups[0].Start();
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].Dungeon, "goblin_camp");
  EXPECT_EQ(joins[0].Encounter, "enc_meadow_2");
  EXPECT_TRUE(Run([&] { return !map; }));
}

TEST_F(ArenaMapTest, WithoutTheBotsRecordTheSearchIsSimulatedAndACancelStopsIt) {
  campaign = Quest("campaign_arena_0_bot_1", 0);
  http.Script({409, R"({"title":"Opponent Not Found","message":"This opponent could not be found."})"});
  auto& screen = Open();
  // SpecialBot() is null before the answer as well, so the check below means something only once
  // the 409 has been handled.
  ASSERT_TRUE(Run([&] { return manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(screen.SpecialBot(), nullptr);
  app.Tap("BATTLE!");
  EXPECT_TRUE(popups.empty());
  EXPECT_TRUE(screen.searchingOverlay->GetNode().ActiveSelf());
  // One of the three seconds passes before the cancel. The 300 frames after it reach well beyond
  // the point where the search would have ended.
  app.Step(60);
  app.Tap("CANCEL");
  Run([] { return false; }, 300);
  EXPECT_EQ(Requests("/players/pvp/find_special_bot_opponent"), 0u) << "a cancelled simulated search starts nothing";

  http.Script(
      {200, Reply(Json(Json::Object{
                {"TargetPlayer", Rival(9001, "Pip the Eager")}, {"Faction", Json(1)}, {"dungeon", Json("arena_0")}}))});
  app.Tap("BATTLE!");
  // Three seconds are about 180 frames, so 400 leave room for the request that follows the
  // simulated search.
  ASSERT_TRUE(Run([&] { return !joins.empty(); }, 400)) << "three seconds later the scripted fight starts";
  EXPECT_EQ(joins[0].Dungeon, "arena_0");
  EXPECT_EQ(joins[0].Target, 9001u);
}

}  // namespace
}  // namespace Orrindel::Client::Testing

namespace Orrindel::Client::Testing {
namespace {

// The popup works without the map and sends its request to a debug route, but joins through the
// same link. Unlike the map it stays open after the join, so CANCEL has to close it.
TEST_F(ArenaMapTest, TheDevelopmentEncounterPopupAttacksTheRivalItIsGiven) {
  auto& popup = ui->SpawnPopup<FindPVPEncounterPopup>(FindPVPEncounterPopup::Template);
  auto handle = Platform::HandleOf(&popup);
  app.Step(5);
  app.SaveScreenshot("find_pvp_encounter_popup");
  http.Script({200, Reply(Json(Json::Object{
                        {"TargetPlayer", Rival(77, "Orm")}, {"Faction", Json(1)}, {"dungeon", Json("arena_1")}}))});
  app.Tap("ATTACK");
  ASSERT_TRUE(Run([&] { return !joins.empty(); }));
  EXPECT_EQ(http.Requests()[0].Target, "/debug/battles/solo/pvp");
  EXPECT_EQ(joins[0].Dungeon, "arena_1");
  EXPECT_EQ(joins[0].Target, 77u);
  EXPECT_EQ(tutorialEvents.back(), "tutorial_encounter_start");
  app.Tap("CANCEL");
  EXPECT_TRUE(Run([&] { return !handle; }));
}

}  // namespace
}  // namespace Orrindel::Client::Testing
