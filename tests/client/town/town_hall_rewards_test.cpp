// The town's join loop and level-up follow-up against a server whose replies the test gives.
#include "client/town/hub/town_hall_rewards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/level_up/reward_dialog.h"
#include "client/collection/loot/rewards_popup.h"
#include "common/data/tuning_folder.h"
#include "common/foundation/varn_property_changed_event_args.h"
#include "common/player/loot_result.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;

// Its address identifies the sender: the joined-event listener in SetUp expects exactly this
// object.
struct Owner : Object {};

// Plays the server by hand. Each request leaves its reply callback in `session->Joins` or
// `session->Collects`, and nothing moves on until the test calls it, so the state between two
// replies can be checked.
class TownHallRewardsTest : public TownFixture {
 protected:
  Owner owner;
  // Built from `owner`, which therefore has to be declared above it. Held by shared_ptr so that a
  // test can drop it while a reply is still pending.
  std::shared_ptr<TownHallRewards> rewards = std::make_shared<TownHallRewards>(owner);
  int joinedEvents = 0;
  std::vector<std::string> changed;  // properties the player reported
  // Only the address matters: it is the target of the delegates added in SetUp, and TearDown names
  // it again with an empty handler to remove the global one.
  int listener = 0;

  void SetUp() override {
    TownFixture::SetUp();
    Common::Tuning::SetCurrentTuning(Common::Tuning::FromJson(
        Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning")));
    // The same level that Reply() carries, so an ordinary join reply brings no level change.
    session->SignedIn->SetLevel(3);
    auto& bus = Common::GlobalEventManager::Instance();
    bus.AddListener(TownHallRewards::JoinedTownHallEvent,
                    Common::EventManager::HandleEventDelegate::Of(&listener, [this](auto, Object* sender, auto&) {
                      ++joinedEvents;
                      EXPECT_EQ(sender, &owner);
                    }));
    session->SignedIn->EventManager()->AddListener(
        Common::Player::PropertyChangedEvent,
        Common::EventManager::HandleEventDelegate::Of(&listener, [this](auto, Object*, const std::any& data) {
          changed.push_back(std::any_cast<Common::VarnPropertyChangedEventArgs>(data).Name);
        }));
  }

  void TearDown() override {
    // The global bus outlives the test; a listener left on it would call into a dead fixture.
    Common::GlobalEventManager::Instance().RemoveListener(TownHallRewards::JoinedTownHallEvent,
                                                          Common::EventManager::HandleEventDelegate::Of(&listener, {}));
    TownFixture::TearDown();
  }
  // The default text parses to a JSON null, meaning no reward is waiting, which is the reply that
  // ends the join loop.
  JoinTownHallResponse Reply(const std::string& oldestReward = "null") {
    JoinTownHallResponse reply;
    reply.Level = 3;
    reply.OldestReward = Json::Parse(oldestReward);
    return reply;
  }
  // Presses OK on the townsperson's message that is open.
  void ConfirmMessage() {
    for (auto* open : ui->OpenUIs())
      if (auto* message = dynamic_cast<RewardDialog*>(open)) {
        message->Close();
        return;
      }
    ADD_FAILURE() << "no reward message is open";
  }
  // Answers the oldest pending join. The callback is copied out and erased before it runs, because
  // running it can queue the next join in the same vector; afterwards `Joins` holds only what is
  // still unanswered.
  void AnswerJoin(const JoinTownHallResponse& reply) {
    ASSERT_FALSE(session->Joins.empty());
    auto answer = session->Joins.front();
    session->Joins.erase(session->Joins.begin());
    answer(reply);
  }
};

TEST_F(TownHallRewardsTest, EachPendingRewardIsShownThenFollowedUpAndTheNoticesComeOnceAtTheEnd) {
  rewards->HandlePostLoad();
  // Two rewards whose chest this tuning lacks: no popup, yet the follow-up and the next join.
  AnswerJoin(Reply(R"({"Title": "Well done", "Rewards": [], "chestId": "no_such_chest"})"));
  EXPECT_TRUE(ui->IsUIOpen<LevelUpSplash>()) << "the splash of the follow-up";
  EXPECT_EQ(session->ForcedDeals, 1);
  AnswerJoin(Reply(R"({"Title": "Again", "Rewards": [], "chestId": "no_such_chest"})"));
  EXPECT_EQ(session->GuildTips, 0) << "no notices while rewards wait";
  AnswerJoin(Reply());
  // HandlePostLoad sends the first join, and each of the two rewards leads to another. The third
  // reply has no reward, so maintenance follows in place of a fourth join.
  EXPECT_THAT(session->Requests, ElementsAre("join", "join", "join", "maintenance none"));
  EXPECT_EQ(session->GuildTips, 1);
  EXPECT_EQ(session->RateDialogs, 1);
  // The joined event comes with every reply, the last included, giving 3; the forced deal belongs
  // to the follow-up of a reward, giving 2.
  EXPECT_EQ(joinedEvents, 3);
  EXPECT_EQ(session->ForcedDeals, 2);
  EXPECT_TRUE(session->Joins.empty()) << "the loop ends with a reply without a reward";

  // A second load runs the notices again, so the count goes from 1 to 2. The chest here is a known
  // one, which leaves the null list as the reason no reward is shown.
  rewards->HandlePostLoad();
  AnswerJoin(Reply(R"({"Title": "Nothing", "Rewards": null, "chestId": "chest_daily_0"})"));
  EXPECT_EQ(session->GuildTips, 2) << "a reward without a list counts as none";
}

TEST_F(TownHallRewardsTest, AKnownChestIsRevealedAndTheLoopGoesOnWhenTheRevealCloses) {
  rewards->HandlePostLoad();
  AnswerJoin(Reply(R"({"Title": "Level 3!", "Rewards": [{"Type": 3, "Amount": 25}], "chestId": "chest_daily_0"})"));
  ASSERT_TRUE(ui->IsUIOpen<RewardDialog>()) << "the townsperson's message comes first";
  EXPECT_FALSE(ui->IsUIOpen<RewardsPopup>());
  ConfirmMessage();
  ASSERT_TRUE(ui->IsUIOpen<RewardsPopup>());
  EXPECT_TRUE(session->Joins.empty()) << "the next join waits for the reveal";
  app.Step(10);
  for (auto* open : ui->OpenUIs())
    if (auto* reveal = dynamic_cast<RewardsPopup*>(open)) reveal->Close();
  app.Step(30);
  EXPECT_EQ(session->Joins.size(), 1u);
  EXPECT_EQ(session->ForcedDeals, 1);

  // The townsperson's message still opens for an empty list, otherwise ConfirmMessage would report
  // a failure; just the reveal is skipped. AnswerJoin has already removed the previous join, so
  // the one counted below is new.
  AnswerJoin(Reply(R"({"Title": "Empty", "Rewards": [], "chestId": "chest_daily_0"})"));
  ConfirmMessage();
  EXPECT_FALSE(ui->IsUIOpen<RewardsPopup>()) << "an empty reward list has nothing to reveal";
  EXPECT_EQ(session->Joins.size(), 1u) << "and the loop goes on";
}

TEST_F(TownHallRewardsTest, OnlyChangedNumbersReachThePlayer) {
  session->SignedIn->SetExperience(40);
  session->SignedIn->SetTrophies(100);
  // The two setters above may report changes themselves; clearing here leaves only what the reply
  // causes.
  changed.clear();
  rewards->HandlePostLoad();
  auto reply = Reply();
  reply.Experience = 40;
  reply.Trophies = 130;
  // Experience stays at 40, the level at 3 and the arena is copied from the player, so trophies,
  // going from 100 to 130, are the one difference.
  reply.Arena = session->SignedIn->ArenaByTrophies();
  AnswerJoin(reply);
  EXPECT_THAT(changed, ElementsAre("Trophies"));
  EXPECT_EQ(session->SignedIn->Trophies(), 130);
}

TEST_F(TownHallRewardsTest, ALevelUpCollectsTheOldestRewardAndNeverJoins) {
  rewards->OnPlayerLevelUp();
  ASSERT_EQ(session->Collects.size(), 1u);
  // Called in place and not erased, so the collect requested later in this test is found at index
  // 1.
  session->Collects[0](CollectRewardResponse{});
  EXPECT_TRUE(ui->IsUIOpen<LevelUpSplash>());
  EXPECT_EQ(session->ForcedDeals, 1);
  EXPECT_THAT(session->Requests, ElementsAre("collect"));

  // Closes the first splash, which would otherwise still be open and fail the check for level 1.
  ui->DismissAll();
  session->SignedIn->SetLevel(1);
  // Called directly, without a collect request. At level 1 the splash is left out but the forced
  // deal still comes, raising the count to 2.
  rewards->PostLevelUp();
  EXPECT_FALSE(ui->IsUIOpen<LevelUpSplash>()) << "level 1 has no previous level to count from";
  EXPECT_EQ(session->ForcedDeals, 2);

  rewards->OnPlayerLevelUp();
  // Releases the fixture's pointer while the callback is still stored in `Collects`, so the late
  // reply has to cope with its receiver being gone.
  rewards.reset();  // the town is left before the reply
  EXPECT_NO_THROW(session->Collects[1](CollectRewardResponse{}));
}

}  // namespace
}  // namespace Orrindel::Client::Testing
