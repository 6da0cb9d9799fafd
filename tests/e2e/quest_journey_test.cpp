// A returning player's quests through the real game. The arena map offers the campaign's step, the Slime King on
// the farm road, in its gate with the boss on its stage; the gate's intro dialog plays and the battle, fought by
// taps, counts a daily quest from its slimes and the campaign's step from its boss: both show in the town's toast,
// the battle's end completes the campaign step and the server keeps both after the game is started anew. The daily
// is then collected by a tap in the quests screen, and the main quest, which its points fill, by a tap on its
// chest. Each pays once: the player holds what the server holds, a second claim is refused and changes nothing,
// and the main quest has counted the points of the others.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "client/arena/pvp_world_map_ui.h"
#include "client/battle/summary/summary_popup.h"
#include "client/battle/views/character_view.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/level_up/reward_dialog.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/quest_giver_npc.h"
#include "client/town/quests/campaign_quest_popup.h"
#include "client/town/quests/quest_entry.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_progress_popup.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "common/data/character_definition.h"
#include "common/data/quest_definition.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "platform/ui/button.h"
#include "rest_account.h"
#include "returning_player_fixture.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"
#include "server/world/quest_book.h"

namespace Orrindel::Client::Testing {
namespace {

constexpr const char* kDaily = "daily_slimes";
constexpr const char* kObjective = "qo_kill_slimes";
constexpr int kCountBefore = 7;                                // of 10; the farm road has four slimes before its king
constexpr const char* kCampaignStep = "campaign_meadow_path";  // the Slime King's, on the farm road
constexpr const char* kBattle = "farm_road";
constexpr int kHeroLevel = 3;         // the campaign's step asks for it
constexpr int kMainQuestBefore = 20;  // of 50: the step's 20 points and the daily's 10 fill it
constexpr double kKingNear = 2.5;     // world units between the king and the hero for the battle's picture
constexpr std::chrono::milliseconds kKingEntrance{3200};  // its banner shows for 2.8 s of the room's wall clock

class QuestJourneyTest : public ReturningPlayerFixture {
 protected:
  std::filesystem::path Database() const { return root / "server" / "orrindel-server.db"; }
  void Shape(Server::PlayerRecord&, Json& state) override { state.Set("Level", kHeroLevel); }

  // Hands out the player's quests as the server does at sign-in, makes the first daily the slime sweep with
  // some of its slimes done and the campaign's step the Slime King's, before the game signs in.
  void GiveTheSlimeSweep() {
    server->OnServer([&] {
      Server::Database database(Database());
      Server::Transaction transaction(database);
      Server::PlayerStore players(database);
      auto player = players.FindByDevice(DeviceId);
      DateTime now = server->Context().Clock.UtcNow();
      Server::PlayerRecord record(player->State, *server->Context().Game, now);
      Server::QuestBook(database, *server->Context().Game, record, now, server->Context().Random).Data();
      Server::Statement(database, "DELETE FROM quests WHERE player_id = ? AND definition_id = ?")
          .Bind(player->Id)
          .Bind(kDaily)
          .Run();
      Server::Statement(database,
                        "UPDATE quests SET definition_id = ?, progress = ? WHERE id = (SELECT id FROM quests "
                        "WHERE player_id = ? AND definition_id LIKE 'daily_%' ORDER BY rowid LIMIT 1)")
          .Bind(kDaily)
          .Bind(fmt::format(R"({{"{}":{}}})", kObjective, kCountBefore))
          .Bind(player->Id)
          .Run();
      Server::Statement(database,
                        "UPDATE quests SET definition_id = ?, progress = '{}' WHERE player_id = ? AND definition_id "
                        "LIKE 'campaign_%' AND status IN (0, 1)")
          .Bind(kCampaignStep)
          .Bind(player->Id)
          .Run();
      Server::Statement(database,
                        "UPDATE quests SET progress = ? WHERE player_id = ? AND definition_id = 'main_quest' AND "
                        "status IN (0, 1)")
          .Bind(fmt::format(R"({{"qo_quest_points":{}}})", kMainQuestBefore))
          .Bind(player->Id)
          .Run();
      players.Save(*player);
      transaction.Commit();
      return 0;
    });
  }
  // The server's count of the objective and the status of the player's quest; count -1 when it has none.
  std::pair<int, int> Stored(const char* definition = kDaily, const char* objective = kObjective) {
    return server->OnServer([&] {
      Server::Database database(Database());
      auto player = Server::PlayerStore(database).FindByDevice(DeviceId);
      Server::Statement query(database,
                              "SELECT progress, status FROM quests WHERE player_id = ? AND definition_id = ?");
      query.Bind(player->Id).Bind(definition);
      if (!query.Step()) return std::pair{-1, -1};
      Json progress = Json::Parse(query.Text(0));
      const Json* count = progress.IsObject() ? progress.FindIgnoreCase(objective) : nullptr;
      return std::pair{count && count->IsInteger() ? count->AsInt() : 0, int(query.Int(1))};
    });
  }
  // The status the server holds for one quest; -1 when it has none.
  int StatusOf(const std::string& questId) {
    return server->OnServer([&] {
      Server::Database database(Database());
      Server::Statement query(database, "SELECT status FROM quests WHERE id = ?");
      query.Bind(questId);
      return query.Step() ? int(query.Int(0)) : -1;
    });
  }
  static std::shared_ptr<QuestInstance> Daily() {
    QuestTrackerManager* quests = QuestTrackerManager::Instance();
    if (!quests) return nullptr;
    for (const auto& quest : quests->ActiveQuests())
      if (quest && quest->Definition()->Id == kDaily) return quest;
    return nullptr;
  }
  // Taps through what a claim brings: its loot, and the level that its experience may give, with that level's
  // reward and splashes, as a player does: on whatever stands in front, the control that a press reaches. A
  // splash is tapped once its show has ended. False when something is still open after many taps.
  bool TapThroughRewards() {
    int quiet = 0;
    bool stackShot = false;
    for (int round = 0; round < 400; ++round) {
      app->Step(10);
      std::vector<Platform::Node*> controls;
      for (auto* reveal : app->GetScene().FindAll<RewardsPopup>())
        controls.push_back(reveal->GetNode().FindChild("TapArea"));
      for (auto* dialog : app->GetScene().FindAll<RewardDialog>())
        controls.push_back(dialog->GetNode().FindChild("Panel/Ok"));
      auto splashes = app->GetScene().FindAll<LevelUpSplash>();
      for (auto* splash : splashes)
        if (splash->HasAnimationEnded()) controls.push_back(splash->GetNode().FindChild("Ok"));
      if (splashes.size() > 1 && !stackShot) Shot("quest_level_up_splashes"), stackShot = true;
      bool open = Open<RewardDialog>() || Open<RewardsPopup>() || Open<LevelUpSplash>();
      for (auto control = controls.rbegin(); control != controls.rend(); ++control)
        if (*control && (*control)->ActiveInHierarchy() && TapReachable(**control)) break;
      quiet = open ? 0 : quiet + 1;
      if (quiet >= 30) return true;
    }
    return false;
  }
  // The Slime King stands alive by the hero, in the fight: the moment for the battle's picture.
  static bool KingInTheFight() {
    auto local = WorldServices::Current().LocalCharacter;
    GameController* controller = GameController::Instance();
    WorldController* world = controller ? controller->CurrentWorld() : nullptr;
    if (!local || !world) return false;
    for (const auto& handle : world->CharacterViews()) {
      CharacterView* view = handle.Get();
      auto character = view ? view->Character() : nullptr;
      if (character && character->Definition() && character->Definition()->Id == "slime_king" &&
          character->Health > 0 && character->Position.GetDistance(local->Position) < kKingNear)
        return true;
    }
    return false;
  }
  static int QuestPoints() {
    auto player = GameController::GetPlayer();
    return player ? player->GetResourceAmount("quest_point") : -1;
  }
};

TEST_F(QuestJourneyTest, DailyCampaignAndMainQuestsCountFromABattleShowTheirToastSurviveARestartAndPayOnce) {
  GiveTheSlimeSweep();
  ASSERT_TRUE(ReachTown()) << "the returning player did not reach the town";
  ASSERT_NE(Daily(), nullptr) << "the player has no slime sweep";
  EXPECT_EQ(Daily()->ProgressCount(), kCountBefore);
  auto step = QuestTrackerManager::Instance()->CampaignQuest();
  ASSERT_TRUE(step && step->Definition()->Id == kCampaignStep) << "the campaign's step is not the Slime King's";
  std::string stepId = step->Id;
  int stepShare = step->Definition()->QuestPoints;
  ASSERT_NE(QuestTrackerManager::Instance()->MainQuest(), nullptr) << "the player has no main quest";
  int mainBefore = QuestTrackerManager::Instance()->MainQuest()->ProgressCount();
  EXPECT_EQ(mainBefore, kMainQuestBefore);

  // The arena's button leads to the map, whose battle button offers the campaign's step in its gate: the boss on
  // its stage, the step's name and the arena that winning unlocks.
  PVPWorldMapUI* map = OpenTheArenaMap();
  ASSERT_NE(map, nullptr) << "the arena map did not open and settle";
  CampaignQuestPopup* offered = OfferTheCampaignStep(*map);
  ASSERT_NE(offered, nullptr) << "the campaign's boss fight was not offered";
  auto gate = Platform::HandleOf(offered);
  ASSERT_TRUE(Until([&] { return gate->bossPreview->CharacterView() != nullptr; })) << "the gate's stage is empty";
  app->Step(60);
  Shot("quest_campaign_boss_offer");
  EXPECT_EQ(Shown(gate->nameLabel), "The Meadow Path");
  EXPECT_TRUE(gate->bossPreview->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(gate->botPreview->GetNode().ActiveInHierarchy());
  EXPECT_EQ(gate->bossPreview->GetCharacter()->Name(), "Slime King");
  EXPECT_TRUE(gate->unlockContainerGO->ActiveInHierarchy()) << "the gate does not say what winning unlocks";
  EXPECT_FALSE(Shown(gate->unlockLabel).empty());

  // Confirmed, the step's intro dialog plays with the gate out of the way; its end starts the battle.
  ASSERT_TRUE(TapUntil(
      "FIGHT!", [] { return Open<DialogSequenceUI>() != nullptr; }, 100))
      << "the fight did not open the step's intro dialog";
  app->Step(90);
  Shot("quest_campaign_intro_dialog");
  EXPECT_FALSE(gate && gate->nameLabel->GetNode().ActiveInHierarchy()) << "the gate shows behind its dialog";
  // The farm road's slimes and their king, fought by taps; the king's fall completes the campaign's step, whose
  // closing dialog comes before the summary and is tapped through.
  ASSERT_TRUE(TapUntil(
      "TapArea", [this] { return InPlace(kBattle); }, 2000))
      << "the battle was not joined";
  // The picture waits for the king's entrance, its smoke and its banners, to have passed.
  bool kingShot = false;
  std::optional<std::chrono::steady_clock::time_point> kingCame;
  ASSERT_TRUE(FightToTheEnd(40000, [&](int) {
    if (kingShot || !KingInTheFight()) return;
    auto now = std::chrono::steady_clock::now();
    if (!kingCame) kingCame = now;
    if (now - *kingCame >= kKingEntrance) Shot("battle_slime_king"), kingShot = true;
  })) << "the battle did not end";
  EXPECT_TRUE(kingShot) << "the Slime King never came to the hero's side";
  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(TapUntil(
      "TapArea", [&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }, 2000))
      << "the summary did not open, or never offered its close";
  ASSERT_FALSE(Greyed()) << "the hero lost to the Slime King";
  // The step's reward is revealed over the summary, and tapped through before the summary's own button.
  app->Step(40);
  Shot("quest_campaign_reward");
  ASSERT_TRUE(TapThroughRewards()) << "the campaign step's rewards did not end";
  Shot("quest_campaign_summary");
  app->Tap("Continue");
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the battle";
  int counted = Daily()->ProgressCount();
  EXPECT_GE(counted, Daily()->GoalCount()) << "the farm road's slimes were not all counted";
  // The campaign has moved on, and the step stands among the completed ones.
  auto next = QuestTrackerManager::Instance()->CampaignQuest();
  EXPECT_FALSE(next && next->Id == stepId) << "the campaign's step was not completed by the king's fall";
  auto completedStep = [&] {
    for (const auto& done : QuestTrackerManager::Instance()->CompletedCampaignQuests())
      if (done && done->Id == stepId) return true;
    return false;
  };
  EXPECT_TRUE(completedStep()) << "the completed step is not listed as completed";

  // The town's toast shows each quest's bar in turn: the daily's, then the campaign step's.
  QuestProgressPopup* toast = nullptr;
  bool campaignToast = false;
  ASSERT_TRUE(Until([&] {
    toast = Open<QuestProgressPopup>();
    return toast && toast->CurrentQuest() && toast->CurrentQuest()->Definition()->Id == kDaily;
  })) << "no toast for the slime sweep";
  app->Step(30);
  Shot("quest_toast_daily");
  EXPECT_EQ(Shown(toast->questTitleLabel), "Slime Sweep");
  EXPECT_TRUE(Until([&] {
    toast = Open<QuestProgressPopup>();
    campaignToast = toast && toast->CurrentQuest() && toast->CurrentQuest()->Definition()->Id == kCampaignStep;
    return campaignToast;
  })) << "no toast for the campaign's step";
  if (campaignToast) {
    app->Step(30);
    Shot("quest_toast_campaign");
    EXPECT_EQ(Shown(toast->questTitleLabel), "The Meadow Path");
  }

  // The counts are the server's too, and a new game shows them again.
  ASSERT_TRUE(Until([&] { return Stored().first == counted; }, 600))
      << "the server holds " << Stored().first << " slimes, the game " << counted;
  EXPECT_EQ(Stored(kCampaignStep, "qo_defeat_boss").second, 2) << "the server has not completed the campaign's step";
  app->Step(30);
  // Some points short of the next level, so that the claim's experience brings one: its splash opens over the
  // claim's reveal, and the level's own reward, reveal and splash come on top.
  int shortOfLevel = GameController::GetPlayer()->ExperienceToNextLevelTotal() - 5;
  app.reset();
  ChangeRecord([&](Server::PlayerRecord&, Json& state) { state.Set("Experience", shortOfLevel); });
  Launch(PackedContent());
  ASSERT_TRUE(ReachTown()) << "the town was not reached again";
  ASSERT_NE(Daily(), nullptr) << "the slime sweep was lost in the restart";
  EXPECT_EQ(Daily()->ProgressCount(), counted);
  EXPECT_TRUE(Daily()->IsReadyToComplete());
  EXPECT_TRUE(completedStep()) << "the completed step was lost in the restart";
  ASSERT_NE(QuestTrackerManager::Instance()->MainQuest(), nullptr);
  EXPECT_EQ(QuestTrackerManager::Instance()->MainQuest()->ProgressCount(), mainBefore + stepShare)
      << "the main quest did not count the campaign step's points";

  // Collected by a tap in the quests screen, which the quest giver opens.
  auto* giver = Open<QuestGiverNPC>();
  ASSERT_NE(giver, nullptr) << "the town has no quest giver";
  int points = QuestPoints();
  int level = GameController::GetPlayer()->Level();
  auto mainQuest = QuestTrackerManager::Instance()->MainQuest();
  ASSERT_NE(mainQuest, nullptr) << "the player has no main quest";
  int mainCount = mainQuest->ProgressCount();
  for (int tap = 0; tap < 40 && !Open<QuestsUI>(); ++tap) {
    TapCharacter(*giver);
    Until([] { return Open<QuestsUI>() != nullptr; }, 90);
  }
  QuestsUI* screen = Open<QuestsUI>();
  ASSERT_NE(screen, nullptr) << "a tap on the quest giver opened no quests screen";
  ASSERT_TRUE(Until([&] { return !screen->SlotsBusy(); }, 600));
  app->Step(30);
  Shot("quests_ready");
  QuestEntry* entry = nullptr;
  for (const auto& slot : screen->DailyQuestEntries())
    if (slot && slot->Quest() && slot->Quest()->Definition()->Id == kDaily) entry = slot.Get();
  ASSERT_NE(entry, nullptr) << "the quests screen shows no slime sweep";
  ASSERT_TRUE(entry->collectButton->GetNode().ActiveInHierarchy()) << "a finished quest offers no collect button";
  std::string questId = entry->Quest()->Id;
  int share = entry->Quest()->Definition()->QuestPoints;
  ASSERT_TRUE(TapReachable(entry->collectButton->GetNode())) << "the collect button is covered";
  ASSERT_TRUE(Until([] { return Open<RewardsPopup>() != nullptr; })) << "the quest's loot was not revealed";
  app->Step(40);
  Shot("quest_reward_reveal");
  if (!TapThroughRewards()) {
    Shot("quest_rewards_left_open");
    std::string open;
    for (auto* ui : UIManager::Instance()->OpenUIs())
      if (auto* component = dynamic_cast<Platform::Component*>(ui)) open += component->GetNode().Path() + "; ";
    FAIL() << "the rewards of the claim did not end; open: " << open << (Open<RewardDialog>() ? "dialog " : "")
           << (Open<RewardsPopup>() ? "reveal " : "") << (Open<LevelUpSplash>() ? "splash" : "");
  }
  ASSERT_TRUE(Until([&] { return Stored().second == 2 && Disagreement().empty(); }, 600)) << Disagreement();
  EXPECT_EQ(Daily(), nullptr) << "a collected daily is still listed";
  // The main quest counts the points that the daily gave.
  EXPECT_EQ(QuestPoints(), points + share);
  EXPECT_EQ(GameController::GetPlayer()->Level(), level + 1) << "the claim's experience brought no level";
  ASSERT_NE(QuestTrackerManager::Instance()->MainQuest(), nullptr);
  EXPECT_EQ(QuestTrackerManager::Instance()->MainQuest()->ProgressCount(), mainCount + share)
      << "the main quest did not count the daily's points";

  // The main quest is full: its chest is collected by a tap, once.
  mainQuest = QuestTrackerManager::Instance()->MainQuest();
  ASSERT_TRUE(mainQuest->IsReadyToComplete()) << "the main quest is not full at " << mainQuest->ProgressCount();
  std::string mainId = mainQuest->Id;
  ASSERT_TRUE(Until([&] { return !screen->SlotsBusy(); }, 600));
  ASSERT_TRUE(Until([&] { return screen->chestCollectButtonGO && screen->chestCollectButtonGO->ActiveInHierarchy(); }))
      << "the full main quest offers no collect button";
  app->Step(30);
  Shot("quests_main_ready");
  ASSERT_TRUE(TapReachable(*screen->chestCollectButtonGO)) << "the main quest's collect button is covered";
  ASSERT_TRUE(Until([] { return Open<RewardsPopup>() != nullptr; }, 900)) << "the main quest's loot was not revealed";
  app->Step(40);
  Shot("quest_main_reward_reveal");
  ASSERT_TRUE(TapThroughRewards()) << "the main quest's rewards did not end";
  ASSERT_TRUE(Until([&] { return StatusOf(mainId) == 2 && Disagreement().empty(); }, 600)) << Disagreement();
  ASSERT_NE(QuestTrackerManager::Instance()->MainQuest(), nullptr) << "no main quest follows the collected one";
  EXPECT_NE(QuestTrackerManager::Instance()->MainQuest()->Id, mainId) << "the collected main quest is still listed";
  EXPECT_EQ(QuestTrackerManager::Instance()->MainQuest()->ProgressCount(), 0) << "the next one starts with the rest";
  std::string paid = Holdings(*GameController::GetPlayer());

  // A second claim of either quest is refused, and nothing changes on either side.
  RestAccount again(server->Url(), DeviceId);
  EXPECT_NE(again.PostStatus("players/quests/complete", Json(Json::Object{{"id", Json(questId)}})), 200);
  EXPECT_NE(again.PostStatus("players/quests/complete", Json(Json::Object{{"id", Json(stepId)}})), 200);
  EXPECT_NE(again.PostStatus("players/quests/complete", Json(Json::Object{{"id", Json(mainId)}})), 200);
  app->Step(60);
  EXPECT_EQ(Disagreement(), "");
  EXPECT_EQ(Holdings(*GameController::GetPlayer()), paid);
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
