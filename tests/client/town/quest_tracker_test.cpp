// Quests counted on the device from bus events, reported at once, and completed through the server.
#include "client/town/quests/quest_tracker_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/town/story/dialog_sequence_ui.h"
#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/level_definition.h"
#include "common/data/quest_objective.h"
#include "common/foundation/random_utils.h"
#include "common/player/quest_events.h"
#include "common/simulation/character.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::QuestParameters;
using Common::QuestType;
using ::testing::ElementsAre;

// Feeds events to the global bus and checks what the quest trackers make of them. A test adds
// definitions to the tuning, installs quest instances that refer to them, and sends events; each
// tracker that counts one changes its quest, reports the new count to the session and announces it
// on the bus. The fixture listens to those announcements, so tests can compare both the requests
// and the order of the bus events.
class QuestTrackerTest : public TownFixture {
 protected:
  std::vector<std::string> heard;  // bus events of the trackers, in order
  // Only its address matters: it names the owner of the listeners added by these tests.
  int owner = 0;

  void SetUp() override {
    TownFixture::SetUp();
    // Starts each test with empty sheets, so that only the quests added by that test can be found.
    tuning->Quests.emplace();
    tuning->QuestObjectives.emplace();
    auto& bus = Common::GlobalEventManager::Instance();
    for (std::string_view name : {QuestTrackerManager::QuestsUpdated, QuestTrackerManager::QuestProgressUpdated,
                                  QuestTracker::CollectionQuestEvent, QuestTracker::ObjectiveTracker::UpdateEvent})
      bus.AddListener(
          name, Common::EventManager::HandleEventDelegate::Of(
                    &owner, [this](std::string_view event, Object*, const std::any&) { heard.emplace_back(event); }));
  }

  // A quest definition with its objective: `params` as JSON, e.g. [{"Key": "type", "Value": "boss"}].
  void AddQuest(const std::string& id, QuestType type, int count, const std::string& event,
                const std::string& params = "[]", double chance = 0, std::vector<std::string> resets = {},
                std::optional<std::string> victory = std::nullopt) {
    // Builds the objective first, since the quest refers to it by id. The id is always "obj_" and
    // the quest's own id; Instance builds its progress key by the same rule, and the two have to
    // stay in step.
    auto objective = std::make_shared<Common::QuestObjective>();
    objective->Id = "obj_" + id;
    objective->Event = event;
    // Zero means that no chance is drawn and each matching event counts. A value above zero is the
    // share of events that count, so 0.25 counts about one in four.
    objective->EventChance = chance;
    objective->Params = FromJson<std::vector<Common::EventParameter>>(Json::Parse(params));
    tuning->QuestObjectives->Set(objective->Id, objective);
    auto quest = std::make_shared<Common::QuestDefinition>();
    quest->Id = id;
    quest->Type = type;
    quest->Count = count;
    quest->ObjectiveId = objective->Id;
    quest->ResetEvents = std::move(resets);
    // No value and an empty string are different cases: the first plays no dialog on completion,
    // the second still opens one.
    quest->VictorySequence = std::move(victory);
    tuning->Quests->Set(id, quest);
  }
  // The early creation date suits tests that do not care about it; the badge test passes a later
  // one for its daily quest.
  static Json Instance(const std::string& id, const std::string& definition, int progress = 0,
                       const std::string& status = "Accepted", const std::string& created = "2026-01-02T00:00:00Z") {
    return Json::Parse(R"({"id": ")" + id + R"(", "createdAt": ")" + created + R"(", "definitionId": ")" + definition +
                       R"(", "progress": {"obj_)" + definition + R"(": )" + std::to_string(progress) +
                       R"(}, "status": ")" + status + R"("})");
  }
  QuestTrackerManager& Manager() { return *QuestTrackerManager::Instance(); }
  // Each call replaces all quests of the call before, so a test can install again to start from
  // another set.
  void Install(std::vector<Json> quests, std::vector<Json> completed = {}) {
    QuestData data;
    data.Quests = std::move(quests);
    data.Completed = std::move(completed);
    Manager().Init(data);
  }
  // Without data the event carries an empty value, which is not the same as an empty parameter
  // map: a tracker then skips its filters.
  void Send(std::string_view name, Object* sender = nullptr, const std::any& data = {}) {
    Common::GlobalEventManager::Instance().SendEvent(name, sender, data);
  }
};

TEST_F(QuestTrackerTest, InitSortsTheQuestsAndTracksTheCampaignAndDailiesButNotTheMain) {
  AddQuest("daily_a", QuestType::Daily, 3, "dungeon.kill");
  AddQuest("daily_b", QuestType::Daily, 3, "dungeon.kill");
  AddQuest("camp_1", QuestType::Campaign, 1, "dungeon.kill");
  AddQuest("camp_2", QuestType::Campaign, 1, "dungeon.kill");
  AddQuest("main", QuestType::Main, 5, "dungeon.kill");
  AddQuest("pve", QuestType::PVE, 5, "dungeon.kill");
  // The first campaign quest is already complete and a second one follows it, to show that the
  // manager takes the first in the list and not the first unfinished one.
  Install({Instance("1", "main"), Instance("2", "daily_a"), Instance("3", "camp_1", 1, "Complete"),
           Instance("4", "camp_2"), Instance("5", "pve"), Instance("6", "daily_b")},
          {Instance("9", "camp_2", 1, "Complete")});
  EXPECT_EQ(Manager().MainQuest()->Id, "1");
  EXPECT_EQ(Manager().CampaignQuest()->Id, "3") << "only the first campaign quest";
  // Of the six quests only the two dailies are active. The PVE quest is in none of the lists
  // checked here.
  ASSERT_EQ(Manager().ActiveQuests().size(), 2u);
  EXPECT_EQ(Manager().ActiveQuests()[1]->Id, "6");
  std::vector<std::string> tracked;
  for (const auto& quest : Manager().GetCurrentQuests()) tracked.push_back(quest->Id);
  // The campaign quest comes first, then the dailies in the order the server sent them.
  EXPECT_THAT(tracked, ElementsAre("3", "2", "6"));
  // Completed quests can still be found by id although they are not among the current ones.
  EXPECT_EQ(Manager().GetQuestInstance("9")->Id, "9");
  EXPECT_EQ(Manager().GetQuestInstance("nope"), nullptr);
  EXPECT_THAT(heard, ElementsAre("quests_updated"));

  // Drops the event sent by the installation, so the list below holds only what the kill caused.
  heard.clear();
  Send("dungeon.kill");
  EXPECT_THAT(session->Requests, ElementsAre("quest 2 obj_daily_a=1", "quest 6 obj_daily_b=1"))
      << "the completed campaign quest never listens and the main quest is never counted";
  EXPECT_EQ(Manager().MainQuest()->ProgressCount(), 0);
  // Each counting quest sends its pair of events before the next quest takes its turn, with the
  // manager's event ahead of the tracker's.
  EXPECT_THAT(heard, ElementsAre("quest_progress_updated", "quest_tracker_updated", "quest_progress_updated",
                                 "quest_tracker_updated"));

  // A quest whose definition is not in the tuning makes the whole installation fail; it is not
  // skipped.
  EXPECT_THROW(Install({Instance("7", "unknown_quest")}), KeyNotFoundError);
}

TEST_F(QuestTrackerTest, ParametersCountsAndSendersDecideWhatAnEventAdds) {
  // Two filters with the same key are alternatives: a boss or a normal kill will do. The next
  // quest has two different keys, and there both must match.
  AddQuest("either", QuestType::Daily, 100, "dungeon.kill", R"([{"Key": "type", "Value": "boss"},
                                                                {"Key": "type", "Value": "normal"}])");
  AddQuest("both", QuestType::Daily, 100, "dungeon.kill", R"([{"Key": "type", "Value": "boss"},
                                                              {"Key": "dungeon_id", "Value": "d1"}])");
  // The level is a whole number here, which matters for the last case, where the event carries
  // 3.0.
  AddQuest("tagged", QuestType::Daily, 100, "player.collect_item", R"([{"Key": "item_tags", "Value": "Sword"},
                                                                        {"Key": "level", "Value": 3}])");
  Install({Instance("e", "either"), Instance("b", "both"), Instance("t", "tagged")});
  // Reads the counts in the order of installation: either, both, tagged.
  auto counts = [&] {
    std::vector<int> c;
    for (const auto& quest : Manager().ActiveQuests()) c.push_back(quest->ProgressCount());
    return c;
  };
  struct Case {
    const char* what;
    const char* event;
    QuestParameters params;
    bool withData;
    std::vector<int> expected;
  };
  // The counts build up from case to case, so the order is part of the test. For example, the
  // first three cases bring "either" to 3, the count of 5 makes it 8, and the following ones leave
  // it there. The third number first moves when the tag is spelled exactly as in the filter, with
  // a capital letter.
  std::vector<Case> cases = {
      {"no data counts one even with filters", "dungeon.kill", {}, false, {1, 1, 0}},
      {"a boss matches either type but lacks the dungeon",
       "dungeon.kill",
       {{"type", std::string("boss")}},
       true,
       {2, 1, 0}},
      {"boss in d1 satisfies both keys",
       "dungeon.kill",
       {{"type", std::string("boss")}, {"dungeon_id", std::string("d1")}},
       true,
       {3, 2, 0}},
      {"a count adds that much", "dungeon.kill", {{"type", std::string("normal")}, {"count", 5}}, true, {8, 2, 0}},
      {"a count of zero adds nothing",
       "dungeon.kill",
       {{"type", std::string("normal")}, {"count", 0}},
       true,
       {8, 2, 0}},
      {"a null value satisfies nothing", "dungeon.kill", {{"type", std::monostate{}}}, true, {8, 2, 0}},
      {"list elements match exactly",
       "player.collect_item",
       {{"item_tags", std::vector<std::string>{"sword", "Axe"}}, {"level", 3}},
       true,
       {8, 2, 0}},
      {"a listed tag and a whole number match",
       "player.collect_item",
       {{"item_tags", std::vector<std::string>{"Axe", "Sword"}}, {"level", 3}},
       true,
       {8, 2, 1}},
      {"a real number never equals a whole filter",
       "player.collect_item",
       {{"item_tags", std::vector<std::string>{"Sword"}}, {"level", 3.0}},
       true,
       {8, 2, 1}},
  };
  for (const auto& c : cases) {
    // The first case has to send no data at all; passing its empty map would test the filters
    // instead.
    if (c.withData)
      Send(c.event, nullptr, c.params);
    else
      Send(c.event);
    EXPECT_EQ(counts(), c.expected) << c.what;
  }

  tuning->LevelDefinitions = Common::ListSheet<Common::LevelDefinition>{std::make_shared<Common::LevelDefinition>()};
  tuning->SetGeneralTunings(Common::ListSheet<Common::GeneralTuning>{std::make_shared<Common::GeneralTuning>()});
  auto local = Common::Character::Create(1, 1, nullptr, nullptr);
  auto other = Common::Character::Create(2, 1, nullptr, nullptr);
  // The session decides which character is the local one. An event sent by a different character
  // is ignored before anything is counted.
  session->Local = local;
  Send("dungeon.kill", other.get());
  EXPECT_EQ(counts(), (std::vector<int>{8, 2, 1})) << "another player's character counts for nobody";
  // The event has no data, so the filters are skipped and both kill quests gain one, from 8 to 9
  // and from 2 to 3. The third quest waits for another event and stays at 1.
  Send("dungeon.kill", local.get());
  EXPECT_EQ(counts(), (std::vector<int>{9, 3, 1})) << "the local character, a screen or nobody counts";

  Send("dungeon.kill", nullptr, std::any(42));
  EXPECT_EQ(counts(), (std::vector<int>{10, 4, 1})) << "data that is no map counts as none";
  // A count that is not a number is an error, not a zero, and it reaches the code that sent the
  // event.
  EXPECT_THROW(Send("dungeon.kill", nullptr, QuestParameters{{"count", std::string("many")}}), FormatError);
}

TEST_F(QuestTrackerTest, AQuestStopsAtItsGoalAndResetsOnlyItsCounts) {
  // The goal is 3, and a defeat sets the tracker back.
  AddQuest("kill", QuestType::Daily, 3, "dungeon.kill", "[]", 0, {"dungeon.defeat"});
  Install({Instance("k", "kill", 1)});
  auto quest = Manager().ActiveQuests()[0];
  // The tracker keeps its own count beside the quest's. It drops from 1 to 0 here, while the quest
  // keeps 1 and nothing is sent to the server.
  Send("dungeon.defeat");
  EXPECT_EQ(quest->ProgressCount(), 1) << "a reset changes only the tracker's count";
  EXPECT_TRUE(session->Requests.empty());
  // The tracker goes from 0 to 1 and writes that to the quest, so the quest's count stays 1 and
  // its previous count is 1 as well.
  Send("dungeon.kill");
  EXPECT_THAT(session->Requests, ElementsAre("quest k obj_kill=1")) << "the next event reports from zero";
  EXPECT_EQ(quest->ProgressCountPrevious(), 1);

  // One and five make 6. The count is not cut off at the goal of 3, so the percentage is 6 / 3 =
  // 2.0.
  Send("dungeon.kill", nullptr, QuestParameters{{"count", 5}});
  EXPECT_EQ(quest->ProgressCount(), 6) << "counts pass the goal";
  EXPECT_TRUE(quest->IsReadyToComplete());
  EXPECT_DOUBLE_EQ(quest->Percentage(), 2.0);
  EXPECT_TRUE(Manager().HasClaimable());
  // Neither the kill nor the reset may change a finished quest; the two requests are those of the
  // two kills before.
  Send("dungeon.kill");
  Send("dungeon.defeat");
  EXPECT_EQ(session->Requests.size(), 2u) << "a finished quest no longer listens";
  EXPECT_EQ(quest->ProgressCount(), 6);
}

TEST_F(QuestTrackerTest, ChanceObjectivesDrawAndReportWhereTheyCounted) {
  // A chance of 1.0 goes through the draw too and must never miss, which gives an exact count of
  // 400. The goals of 1000 keep both quests from finishing during the loop.
  AddQuest("always", QuestType::Daily, 1000, "dungeon.kill", "[]", 1.0);
  AddQuest("quarter", QuestType::Daily, 1000, "dungeon.kill", "[]", 0.25);
  Install({Instance("a", "always"), Instance("q", "quarter")});
  // A fixed seed gives the same draws on each run.
  Common::RandomUtils::Seed(7);
  heard.clear();
  // The location in the data is what makes a counted event also send the collection event.
  QuestParameters at{{std::string(Common::QuestEvents::EventLocationKey), Common::Vector{1, 2}}};
  for (int i = 0; i < 400; ++i) Send("dungeon.kill", nullptr, at);
  int always = Manager().ActiveQuests()[0]->ProgressCount();
  int quarter = Manager().ActiveQuests()[1]->ProgressCount();
  EXPECT_EQ(always, 400);
  // A quarter of 400 is 100, with a standard deviation of about 8.7. The limits of 60 and 140 lie
  // more than four deviations away, so the test holds for nearly any seed.
  EXPECT_GT(quarter, 60);
  EXPECT_LT(quarter, 140);
  // An event that lost its draw sends no collection event, so the number of these equals the sum
  // of both counts.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "quest_collection_updated"), always + quarter)
      << "each counted event with a location, and only those";
}

TEST_F(QuestTrackerTest, BadgesLookAtDailiesAndTheMainQuestOnly) {
  AddQuest("daily", QuestType::Daily, 1, "dungeon.kill");
  AddQuest("camp", QuestType::Campaign, 1, "dungeon.kill");
  AddQuest("main", QuestType::Main, 1, "dungeon.kill");
  // A new tracking record, with its seen time as constructed, which the creation dates used here
  // are later than.
  auto tracking = std::make_shared<Common::NewStateTracking>();
  session->SignedIn->SetNewStateTracking(tracking);
  // Both quests stand at 1 of 1 and are ready, so only their type can keep the badge away.
  Install({Instance("c", "camp", 1), Instance("m", "main", 1)});
  EXPECT_FALSE(Manager().HasClaimable()) << "ready campaign and main quests carry no badge";
  EXPECT_TRUE(Manager().HasNew()) << "a main quest newer than the seen time";
  // The same campaign quest with the same date, now without a main quest: it was the main quest
  // that counted as new.
  Install({Instance("c", "camp", 1)});
  EXPECT_FALSE(Manager().HasNew()) << "no daily is new and there is no main quest";
  // No progress is needed to be new; the creation date alone decides it.
  Install({Instance("d", "daily", 0, "Accepted", "2026-03-01T00:00:00Z")});
  EXPECT_TRUE(Manager().HasNew());
}

TEST_F(QuestTrackerTest, CompletingInstallsTheReplyUnlocksFeaturesAndPlaysTheVictoryDialog) {
  // The victory sequence is present but empty, while the next quest has none at all. The two
  // completions below compare these cases.
  AddQuest("camp", QuestType::Campaign, 1, "dungeon.kill", "[]", 0, {}, std::string(""));
  AddQuest("next", QuestType::Campaign, 1, "dungeon.kill");
  Install({Instance("c", "camp", 1)});
  std::optional<TownSession::Reply<QuestRewardResponse>> pending;
  // Keeps the reply instead of answering, so the test decides when the server responds and can
  // look at the promise in between.
  session->OnCompleteQuest = [&](const std::string&, const TownSession::Reply<QuestRewardResponse>& reply) {
    pending = reply;
  };
  auto promise = Manager().CompleteQuest(Manager().CampaignQuest());
  EXPECT_THAT(session->Requests, ElementsAre("complete c"));
  ASSERT_TRUE(pending);

  QuestRewardResponse reply;
  // The quests in the reply replace the installed ones, so the completed quest gives way to the
  // next without another fetch.
  reply.QuestData.Quests = std::vector<Json>{Instance("n", "next")};
  reply.UnlockedFeatures = std::vector<Common::Player::UnlockedFeature>{{"feature_crafting", {}}};
  std::vector<std::string> dialogs;
  // The listener is added before the reply is given because the dialog opens and closes while the
  // reply is handled; afterwards it would be too late to see the promise still pending.
  Common::GlobalEventManager::Instance().AddListener(
      DialogSequenceUI::SequenceStartedEvent,
      Common::EventManager::HandleEventDelegate::Of(&owner, [&](std::string_view, Object*, const std::any& data) {
        dialogs.push_back(std::any_cast<std::string>(data));
        EXPECT_TRUE(promise.IsPending()) << "the promise waits for the dialog";
      }));
  (*pending)(reply);
  EXPECT_EQ(Manager().CampaignQuest()->Id, "n");
  EXPECT_TRUE(session->SignedIn->IsFeatureUnlocked("feature_crafting"));
  EXPECT_THAT(dialogs, ElementsAre("")) << "an empty victory sequence still opens the dialog";
  EXPECT_FALSE(promise.IsPending()) << "a sequence without lines closes at once, and the promise resolves";

  // Cleared so that the check below proves a second request was made, and does not find the first
  // reply again.
  pending.reset();
  // The next quest stands at 0 of 1, yet the request goes out: the manager leaves the decision to
  // the server.
  auto second = Manager().CompleteQuest(Manager().CampaignQuest());
  ASSERT_TRUE(pending);
  (*pending)(QuestRewardResponse{});
  EXPECT_EQ(dialogs.size(), 1u) << "no victory sequence, no dialog";
  EXPECT_FALSE(second.IsPending());
  // An empty response still installs its quest data, which here means that no campaign quest is
  // left.
  EXPECT_EQ(Manager().CampaignQuest(), nullptr);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
