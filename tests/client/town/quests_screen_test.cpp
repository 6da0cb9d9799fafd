// The quests screen driven by taps: its daily column for each level and quest count, collecting a quest with
// and without loot, the main quest's chest, and what it tells the server when it closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/collection/loot/rewards_popup.h"
#include "client/net/session_records.h"
#include "client/town/quests/quest_entry.h"
#include "client/town/quests/quests_ui.h"
#include "common/player/new_state_tracking.h"
#include "quest_screens_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAreArray;

// Taps on the open popup go out as session requests, and the results are read back from the slots'
// labels, session->Requests and the player's gold. Completions are answered by the handler that
// AnswerCompletions installs, while quest fetches and seen reports stay in the session until a
// test calls the stored reply.
class QuestsScreenTest : public QuestScreensFixture {
 protected:
  // Steps the app until SlotsBusy() turns false, so that a test neither reads nor taps a slot the
  // screen is still working on. The reference is good for the popup just spawned; a test that
  // closes it opens another for its next look.
  QuestsUI& Open() {
    auto& screen = ui->SpawnPopup<QuestsUI>(QuestsUI::Template, true);
    app.WaitUntil([&] { return !screen.SlotsBusy(); });
    app.Step(2);
    return screen;
  }
  // "quest:<name>", "countdown", "locked:<label>" per slot, top to bottom.
  static std::vector<std::string> Faces(const QuestsUI& screen) {
    std::vector<std::string> faces;
    for (const auto& entry : screen.DailyQuestEntries()) {
      // A null entry adds no face, so a position in the result need not match the index in
      // DailyQuestEntries().
      if (!entry) continue;
      // The quest is asked for first, so the locked state is read just for slots without one. A
      // slot with neither counts as "countdown", whatever its timer label says.
      if (entry->Quest())
        faces.push_back("quest:" + entry->questTitleLabel->Text);
      else if (entry->lockedStateGO->ActiveSelf())
        faces.push_back("locked:" + entry->unlockLevelLabel->Text);
      else
        faces.push_back("countdown");
    }
    return faces;
  }
  // The reply of a completion: the gold balance after the grant and, when asked, one loot card of it.
  void AnswerCompletions(bool withLoot) {
    // The session calls this handler from inside CompleteQuest, so the reply has been delivered by
    // the time the tap that asked for it returns. The id is recorded before the reply runs, so
    // `completed` already holds it when the screen reacts.
    session->OnCompleteQuest = [this, withLoot](const std::string& id,
                                                const TownSession::Reply<QuestRewardResponse>& reply) {
      QuestRewardResponse response;
      // This is the balance after the grant and not the amount granted: the tests expect 500
      // beforehand, and the loot card's 60 makes up the difference to 560.
      response.Resources.Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", 560));
      // The list no longer holds "d1". After "d1" is collected the screen has to drop its slot,
      // and "d2" moves up to the first place.
      response.QuestData.Quests = std::vector<Json>{Quest("m1", "main_quest"), Quest("d2", "daily_gold", 120)};
      response.QuestData.NextUpdate = DateTime::UtcNow() + TimeSpan::FromSeconds(3600);
      if (withLoot) {
        auto loot = std::make_shared<Common::LootResult>();
        loot->Type = Common::LootType::Resource;
        loot->Amount = 60;
        loot->Resource = std::make_shared<Common::PlayerResource>(1, "gold", 560);
        response.LootResults.push_back(loot);
      }
      completed.push_back(id);
      reply(response);
    };
  }
  std::vector<std::string> completed;
};

struct ColumnCase {
  int level;
  int dailies;
  std::vector<std::string> faces;
};

// The expected faces follow from the daily limit. At level 1 with one quest the second slot is
// allowed but empty, so it counts down, and the third names level 5. At level 5 with four quests
// three faces are expected, so the fourth, "daily_arena", must not show. At level 15 with one
// quest there is a single countdown and no locked slot.
TEST_F(QuestsScreenTest, TheDailyColumnFollowsTheLevelsLimitAndNamesTheLevelOfTheNextSlot) {
  // The sample world gives two daily quests a day up to level 4 and three from level 5.
  const ColumnCase cases[] = {
      {1, 1, {"quest:Slime Sweep", "countdown", "locked:LEVEL 5"}},
      {1, 2, {"quest:Slime Sweep", "quest:Lay Them to Rest", "locked:LEVEL 5"}},
      {5, 4, {"quest:Slime Sweep", "quest:Lay Them to Rest", "quest:Practice Makes Perfect"}},
      {15, 1, {"quest:Slime Sweep", "countdown"}},
  };
  const char* definitions[] = {"daily_slimes", "daily_undead", "daily_skills", "daily_arena"};
  for (const auto& c : cases) {
    player->SetLevel(c.level);
    std::vector<Json> quests{Quest("m1", "main_quest")};
    // The ids run from "d0" upwards, and `definitions` has four names, so a case may ask for at
    // most four dailies.
    for (int i = 0; i < c.dailies; ++i) quests.push_back(Quest("d" + std::to_string(i), definitions[i]));
    InstallQuests(quests);
    auto& screen = Open();
    EXPECT_THAT(Faces(screen), ElementsAreArray(c.faces)) << "level " << c.level << ", " << c.dailies << " dailies";
    // The time left shrinks while frames run, so just the start of the label is compared.
    if (c.level == 1 && c.dailies == 1) {
      EXPECT_THAT(screen.DailyQuestEntries()[1]->nextQuestTimerLabel->Text,
                  ::testing::StartsWith("<sprite name=\"timer\"> 5"));
    }
    // The popup gets frames to go away before the next case changes the level and the quests and
    // opens its own screen.
    screen.Close();
    app.Step(20);
  }
}

// The refresh time lies five seconds in the past when the screen opens. The fetch is held back by
// the session, so the "NOW" label can be checked before the reply. The reply then brings "d2",
// which fills the second slot, while the third stays locked.
TEST_F(QuestsScreenTest, ARefreshTimeAlreadyPastReadsNowAndFetchesTheQuests) {
  InstallQuests({Quest("m1", "main_quest"), Quest("d1", "daily_slimes")}, {},
                DateTime::UtcNow() - TimeSpan::FromSeconds(5));
  auto& screen = Open();
  EXPECT_EQ(screen.DailyQuestEntries()[1]->nextQuestTimerLabel->Text, "NOW");
  ASSERT_EQ(session->QuestFetches.size(), 1u);
  QuestData fresh;
  fresh.Quests = std::vector<Json>{Quest("m1", "main_quest"), Quest("d1", "daily_slimes"), Quest("d2", "daily_gold")};
  fresh.NextUpdate = DateTime::UtcNow() + TimeSpan::FromSeconds(3600);
  session->QuestFetches[0](fresh);
  app.WaitUntil([&] { return !screen.SlotsBusy(); });
  EXPECT_THAT(Faces(screen), ElementsAreArray({"quest:Slime Sweep", "quest:Coin Collector", "locked:LEVEL 5"}));
}

// Gold is read twice to pin down the order: still 500 once the collected slot has left, and 560
// after the reveal has been tapped away. In between, the remaining slots must stay paused.
TEST_F(QuestsScreenTest, CollectingADailyByTapCompletesItRevealsTheLootAndResumesTheSlots) {
  AddTownBackdrop();
  InstallQuests({Quest("m1", "main_quest"), Quest("d1", "daily_slimes", 10), Quest("d2", "daily_gold", 120)});
  AnswerCompletions(true);
  auto& screen = Open();
  // Taken before the tap, because index 0 belongs to "d2" once the collected slot has left.
  auto first = screen.DailyQuestEntries()[0];
  ASSERT_TRUE(first->collectButton->GetNode().ActiveInHierarchy()) << "10 of 10 slimes is ready";
  EXPECT_FALSE(screen.DailyQuestEntries()[1]->collectButton->GetNode().ActiveInHierarchy());
  EXPECT_EQ(screen.DailyQuestEntries()[1]->progressMeter->valueLabel->Text, "120/500");
  app.SaveScreenshot("quests_screen");

  app.Tap(first->collectButton->GetNode());
  EXPECT_THAT(session->Requests, ::testing::Contains("complete d1"));
  EXPECT_FALSE(first->collectButton->Interactable());
  app.WaitUntil([&] { return !screen.SlotsBusy(); });
  ASSERT_EQ(screen.DailyQuestEntries()[0]->Quest()->Id, "d2") << "the collected slot has left";
  EXPECT_TRUE(screen.DailyQuestEntries()[0]->Paused) << "slots hold their updates until the reveal ends";
  EXPECT_EQ(player->GetResourceAmount("gold"), 500) << "nothing is paid before the reveal";

  // The two seconds run on the session's own timer, which this call moves. The frames stepped by
  // the WaitUntil above therefore cannot bring the reveal forward.
  session->Timer.Update(2.0);
  app.Step(2);
  auto* reveal = scene.FindFirst<RewardsPopup>();
  ASSERT_NE(reveal, nullptr) << "the loot reveal opens two seconds after the reply";
  // The number of taps the reveal needs is left open. The loop ends as soon as no popup is found,
  // and the limit of 20 turns a reveal that will not close into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 20 && scene.FindFirst<RewardsPopup>(); ++i) {
    app.Tap("TapArea");
    app.Step(30);
  }
  ASSERT_EQ(scene.FindFirst<RewardsPopup>(), nullptr);
  EXPECT_EQ(player->GetResourceAmount("gold"), 560);
  for (const auto& entry : screen.DailyQuestEntries()) {
    if (!entry) continue;
    EXPECT_FALSE(entry->Paused);
  }
}

// The payment may not depend on the popup being alive. The reply arrives during the tap, the
// screen closes, and the gold stays at 500 until the session's timer has moved two seconds. No
// frame is stepped between that update and the check for 560, so the timer itself has to trigger
// the payment.
TEST_F(QuestsScreenTest, CollectingWithoutLootPaysTheBalancesAfterTwoSecondsEvenWhenTheScreenHasClosed) {
  InstallQuests({Quest("m1", "main_quest"), Quest("d1", "daily_slimes", 10)});
  AnswerCompletions(false);
  auto& screen = Open();
  app.Tap(screen.DailyQuestEntries()[0]->collectButton->GetNode());
  screen.Close();
  app.Step(20);
  EXPECT_EQ(player->GetResourceAmount("gold"), 500);
  session->Timer.Update(2.0);
  EXPECT_EQ(player->GetResourceAmount("gold"), 560);
  EXPECT_EQ(scene.FindFirst<RewardsPopup>(), nullptr);
}

TEST_F(QuestsScreenTest, TheMainQuestsChestKeepsThePointsBeyondTheGoalWhenCollected) {
  InstallQuests({Quest("m1", "main_quest", 53), Quest("d1", "daily_slimes")});
  AnswerCompletions(false);
  auto& screen = Open();
  ASSERT_TRUE(screen.mainQuestPanel->ActiveSelf());
  EXPECT_EQ(screen.chestTitleLabel->Text, "Champion's Chest");
  EXPECT_EQ(screen.chestArenaLabel->Text, "Arena 0");
  EXPECT_TRUE(screen.chestCollectButtonGO->ActiveSelf());
  EXPECT_FALSE(screen.chestProgressMeterGO->ActiveSelf());

  // The tap hides the button and sets the bar to 53 - 50 = 3 at once, but the request to the
  // server follows later. That is why `completed` is checked twice, first empty and then holding
  // "m1".
  app.Tap(*screen.chestCollectButtonGO);
  EXPECT_FALSE(screen.chestCollectButtonGO->ActiveSelf());
  EXPECT_EQ(screen.chestProgressMeter->Value(), 3) << "53 points of a goal of 50 leave 3 in the bar";
  EXPECT_TRUE(completed.empty()) << "the completion waits for the bar";
  app.WaitUntil([&] { return !completed.empty(); }, 200);
  EXPECT_THAT(completed, ElementsAreArray({"m1"}));
}

TEST_F(QuestsScreenTest, WithoutAMainQuestThePanelIsHiddenAndTheDailiesStillShow) {
  InstallQuests({Quest("d1", "daily_slimes")});
  auto& screen = Open();
  EXPECT_FALSE(screen.mainQuestPanel->ActiveSelf());
  EXPECT_EQ(Faces(screen).front(), "quest:Slime Sweep");
}

TEST_F(QuestsScreenTest, ProgressRedrawsItsOwnSlotOnlyAndReadyShowsTheCollectButton) {
  InstallQuests({Quest("m1", "main_quest"), Quest("d1", "daily_slimes", 3), Quest("d2", "daily_gold", 10)});
  auto& screen = Open();
  auto slimes = screen.DailyQuestEntries()[0];
  auto gold = screen.DailyQuestEntries()[1];
  auto quest = Quests().GetQuestInstance("d1");
  // The new count goes into the instance first and the instance is passed on second, so the update
  // already carries 10, the goal. The gold quest's meter must keep its own 10.
  quest->Progress.Set("qo_kill_slimes", 10);
  Quests().UpdateQuestProgress(quest);
  app.WaitUntil([&] { return slimes->collectButton->GetNode().ActiveInHierarchy(); }, 200);
  EXPECT_TRUE(slimes->collectButton->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(gold->collectButton->GetNode().ActiveInHierarchy());
  EXPECT_EQ(gold->progressMeter->Value(), 10);
}

TEST_F(QuestsScreenTest, ClosingReportsTheQuestsAsSeenAndStoresTheReply) {
  InstallQuests({Quest("m1", "main_quest")});
  // Set up before the screen opens, so that the closing event cannot be missed.
  Recorder closed{std::string(QuestsUI::QuestsUIClosed)};
  auto& screen = Open();
  screen.Close();
  app.Step(20);
  // The session writes the tracking type as the number of its enum value, which is where the 6
  // comes from.
  EXPECT_THAT(session->Requests, ::testing::Contains("seen 6"));
  EXPECT_EQ(closed.heard.size(), 1u);
  ASSERT_EQ(session->SeenReports.size(), 1u);
  auto seen = FromJsonText<std::shared_ptr<Common::NewStateTracking>>(R"({"Quests": "2026-12-29T07:00:00Z"})");
  session->SeenReports[0](seen);
  // Two shared pointers are compared here, so the player has to hold the very object of the reply;
  // an equal copy would fail.
  EXPECT_EQ(player->NewStateTracking(), seen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
