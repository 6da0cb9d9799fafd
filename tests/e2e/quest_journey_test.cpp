// A returning player's daily quest through the real game: counted from a battle fought by taps, shown by the
// town's toast, stored on the server and shown again after the game is started anew, then collected by a tap in
// the quests screen, which pays once: the player holds what the server holds, a second claim is refused and
// changes nothing, and the main quest's points have grown by the daily's share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "client/battle/summary/summary_popup.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/level_up/reward_dialog.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/quest_giver_npc.h"
#include "client/town/quests/quest_entry.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_progress_popup.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/quests/quests_ui.h"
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
constexpr int kCountBefore = 7;  // of 10; the meadow path has five slimes

class QuestJourneyTest : public ReturningPlayerFixture {
 protected:
  std::filesystem::path Database() const { return root / "server" / "orrindel-server.db"; }

  // Hands out the player's quests as the server does at sign-in, and makes the first daily the slime sweep with
  // some of its slimes done, before the game signs in.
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
      players.Save(*player);
      transaction.Commit();
      return 0;
    });
  }
  // The server's count and status of the player's slime sweep; count -1 when it has none.
  std::pair<int, int> Stored() {
    return server->OnServer([&] {
      Server::Database database(Database());
      auto player = Server::PlayerStore(database).FindByDevice(DeviceId);
      Server::Statement query(database,
                              "SELECT progress, status FROM quests WHERE player_id = ? AND definition_id = ?");
      query.Bind(player->Id).Bind(kDaily);
      if (!query.Step()) return std::pair{-1, -1};
      Json progress = Json::Parse(query.Text(0));
      const Json* count = progress.IsObject() ? progress.FindIgnoreCase(kObjective) : nullptr;
      return std::pair{count && count->IsInteger() ? count->AsInt() : 0, int(query.Int(1))};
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
  // reward and splash. False when something is still open after many taps.
  bool TapThroughRewards() {
    int quiet = 0;
    for (int round = 0; round < 300; ++round) {
      app->Step(10);
      Platform::Node* control = nullptr;
      // The one in front first: the splash stands over the reveal that it follows.
      if (auto* splash = Open<LevelUpSplash>()) {
        if (splash->HasAnimationEnded()) control = splash->GetNode().FindChild("Ok");
      } else if (auto* dialog = Open<RewardDialog>()) {
        control = dialog->GetNode().FindChild("Panel/Ok");
      } else if (auto reveals = app->GetScene().FindAll<RewardsPopup>(); !reveals.empty()) {
        // A level's chest opens over the quest's own reveal: the newest is in front.
        control = reveals.back()->GetNode().FindChild("TapArea");
      }
      bool open = Open<RewardDialog>() || Open<RewardsPopup>() || Open<LevelUpSplash>();
      if (control && control->ActiveInHierarchy()) TapReachable(*control);
      quiet = open ? 0 : quiet + 1;
      if (quiet >= 30) return true;
    }
    return false;
  }
  static int QuestPoints() {
    auto player = GameController::GetPlayer();
    return player ? player->GetResourceAmount("quest_point") : -1;
  }
};

TEST_F(QuestJourneyTest, ADailyCountsFromABattleShowsItsToastSurvivesARestartAndPaysOnce) {
  GiveTheSlimeSweep();
  ASSERT_TRUE(ReachTown()) << "the returning player did not reach the town";
  ASSERT_NE(Daily(), nullptr) << "the player has no slime sweep";
  EXPECT_EQ(Daily()->ProgressCount(), kCountBefore);

  // The meadow's slimes, fought by taps.
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  ASSERT_TRUE(Until([this] { return InPlace("meadow_path"); })) << "the battle was not joined";
  ASSERT_TRUE(FightToTheEnd(40000)) << "the battle did not end";
  SummaryPopup* summary = nullptr;
  ASSERT_TRUE(Until([&] { return (summary = Open<SummaryPopup>()) && summary->IsComplete(); }));
  ASSERT_FALSE(Greyed()) << "the hero lost the meadow path";
  app->Tap("Continue");
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the battle";
  int counted = Daily()->ProgressCount();
  EXPECT_GE(counted, Daily()->GoalCount()) << "the meadow's slimes were not all counted";

  // The town's toast shows the quest's bar.
  QuestProgressPopup* toast = nullptr;
  ASSERT_TRUE(Until([&] {
    toast = Open<QuestProgressPopup>();
    return toast && toast->CurrentQuest() && toast->CurrentQuest()->Definition()->Id == kDaily;
  })) << "no toast for the slime sweep";
  app->Step(30);
  Shot("quest_toast");
  EXPECT_EQ(Shown(toast->questTitleLabel), "Slime Sweep");

  // The count is the server's too, and a new game shows it again.
  ASSERT_TRUE(Until([&] { return Stored().first == counted; }, 600))
      << "the server holds " << Stored().first << " slimes, the game " << counted;
  app->Step(30);
  app.reset();
  Launch(PackedContent());
  ASSERT_TRUE(ReachTown()) << "the town was not reached again";
  ASSERT_NE(Daily(), nullptr) << "the slime sweep was lost in the restart";
  EXPECT_EQ(Daily()->ProgressCount(), counted);
  EXPECT_TRUE(Daily()->IsReadyToComplete());

  // Collected by a tap in the quests screen, which the quest giver opens.
  auto* giver = Open<QuestGiverNPC>();
  ASSERT_NE(giver, nullptr) << "the town has no quest giver";
  int points = QuestPoints();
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
  ASSERT_NE(QuestTrackerManager::Instance()->MainQuest(), nullptr);
  EXPECT_EQ(QuestTrackerManager::Instance()->MainQuest()->ProgressCount(), mainCount + share)
      << "the main quest did not count the daily's points";
  std::string paid = Holdings(*GameController::GetPlayer());

  // A second claim is refused, and nothing changes on either side.
  RestAccount again(server->Url(), DeviceId);
  EXPECT_NE(again.PostStatus("players/quests/complete", Json(Json::Object{{"id", Json(questId)}})), 200);
  app->Step(60);
  EXPECT_EQ(Disagreement(), "");
  EXPECT_EQ(Holdings(*GameController::GetPlayer()), paid);
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
