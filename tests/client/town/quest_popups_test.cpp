// The quest progress toast in the town, the campaign gate before a boss or bot battle, and a quest's details
// from the map, each driven as a player would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/error.h"
#include "client/town/map/encounter_reward_entry.h"
#include "client/town/quests/campaign_quest_popup.h"
#include "client/town/quests/quest_popup.h"
#include "client/town/quests/quest_progress_popup.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "common/data/character_definition.h"
#include "common/data/level_definition.h"
#include "quest_screens_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// Plays the toast, the campaign gate and the quest details on the sample world. Tests install
// quests through the base fixture, change their counts through the manager as a tracker would, and
// then step the app until the screen under test reacts. Taps go by the text on a button, and what
// the screens ask of the server is read from the recorded session.
class QuestPopupsTest : public QuestScreensFixture {
 protected:
  QuestProgressPopup& SpawnToast() {
    return SceneObjectUtils::SpawnPrefab<QuestProgressPopup>("ui/quests/quest_toast", root);
  }
  // Sets an absolute count, not an increase. The old progress must be saved before the new one is
  // written, because the toast starts its bar from it: counts of 7, 8 and 10 in a row leave 8 as
  // the previous count. The quest's definition must have an objective.
  void Count(const std::string& id, int count) {
    auto quest = Quests().GetQuestInstance(id);
    quest->PreviousProgress = quest->Progress;
    quest->Progress.Set(*quest->Definition()->ObjectiveId, count);
    Quests().UpdateQuestProgress(quest);
  }
};

TEST_F(QuestPopupsTest, TheToastShowsOneQuestOnceFromItsLastCountAndReadsCompleteAtTheGoal) {
  AddTownBackdrop();
  InstallQuests({Quest("d1", "daily_slimes", 6), Quest("d2", "daily_gold", 0)});
  auto& toast = SpawnToast();
  // All three changes arrive before the app takes a step, so the toast is still waiting when the
  // later ones come in and shows just the last increase, from 8 to 10.
  Count("d1", 7);
  Count("d1", 8);
  Count("d1", 10);
  ASSERT_EQ(toast.Queue().size(), 1u) << "a queued quest is queued once";

  // The wait gives up after its limit without failing the test, so the line below must check the
  // quest before anything reads it.
  app.WaitUntil([&] { return toast.CurrentQuest() != nullptr; }, 120);
  ASSERT_TRUE(toast.CurrentQuest());
  EXPECT_EQ(toast.questTitleLabel->Text, "Slime Sweep");
  EXPECT_EQ(toast.progressMeter->CurrentValue(), 8) << "the bar starts at the count before the last increase";
  // The label names only what the fill has reached, so it reads complete once the fill is there.
  app.WaitUntil([&] { return toast.progressMeter->valueLabel->Text == "COMPLETE!"; }, 200);
  EXPECT_EQ(toast.progressMeter->valueLabel->Text, "COMPLETE!");
  EXPECT_EQ(toast.progressMeter->CurrentValue(), 10);
  app.SaveScreenshot("quest_toast");
  // With nothing else queued, the current quest goes back to null once the toast has finished.
  app.WaitUntil([&] { return toast.CurrentQuest() == nullptr; }, 300);
  EXPECT_EQ(toast.CurrentQuest(), nullptr) << "the toast hides again";
}

TEST_F(QuestPopupsTest, TheToastDropsHiddenQuestsAndProgressWhileTheQuestsScreenIsOpenAndWaitsForTheTown) {
  InstallQuests({Quest("d1", "daily_slimes", 1), Quest("d2", "daily_gold", 0)});
  auto& toast = SpawnToast();
  auto& screen = ui->SpawnPopup<QuestsUI>(QuestsUI::Template, true);
  // The screen that is open already shows this progress, so d1 must not turn up later. The check
  // for d2 as the first quest shown, further down, confirms it.
  Count("d1", 2);
  EXPECT_TRUE(toast.Queue().empty()) << "dropped, not postponed";
  screen.Close();
  app.Step(20);

  // Leaving the town holds a quest back but does not drop it, unlike the open quests screen above:
  // the queue keeps d2.
  session->InTownHall = false;
  Count("d2", 40);
  ASSERT_EQ(toast.Queue().size(), 1u);
  // Longer than the 120 the toast is given to appear in the town, so its absence is not just a
  // slow start.
  app.Step(150);
  EXPECT_EQ(toast.CurrentQuest(), nullptr) << "outside the town the toast waits";
  session->InTownHall = true;
  app.WaitUntil([&] { return toast.CurrentQuest() != nullptr; }, 120);
  ASSERT_TRUE(toast.CurrentQuest());
  EXPECT_EQ(toast.CurrentQuest()->Id, "d2");
  // The label follows the bar, which starts at the previous count of 0 and has not yet moved
  // towards 40.
  EXPECT_EQ(toast.progressMeter->valueLabel->Text, "0/500");
}

TEST_F(QuestPopupsTest, AnUnchangedCountStillEndsTheToast) {
  InstallQuests({Quest("d1", "daily_slimes", 3)});
  auto& toast = SpawnToast();
  // The previous and the new count are both 3, so the bar has no distance to fill. The toast must
  // end without relying on that movement.
  Count("d1", 3);
  app.WaitUntil([&] { return toast.CurrentQuest() != nullptr; }, 120);
  ASSERT_TRUE(toast.CurrentQuest());
  app.WaitUntil([&] { return toast.CurrentQuest() == nullptr; }, 300);
  EXPECT_EQ(toast.CurrentQuest(), nullptr);
}

TEST_F(QuestPopupsTest, TheCampaignGateRefusesOtherQuestsAndShowsWhoWaitsWhatItGivesAndUnlocks) {
  InstallQuests({Quest("c1", "campaign_goblin_camp"), Quest("d1", "daily_slimes")});
  int started = 0;
  auto& daily = ui->SpawnPopup<CampaignQuestPopup>(CampaignQuestPopup::Template, true);
  // The refusal comes as an exception from Init, and the start callback must not run; the later
  // check that started is still 0 covers this call too.
  EXPECT_THROW(daily.Init(Quests().GetQuestInstance("d1"), nullptr, nullptr, "", [&] { ++started; }), VarnException);
  // A refused popup stays on the screen until it is closed. Left there, it would be found by the
  // search for a gate at the end of this test.
  daily.Close();
  app.Step(20);

  auto boss = *SampleTuning()->MonsterDefinitions->Find("goblin_chief");
  auto& gate = ui->SpawnPopup<CampaignQuestPopup>(CampaignQuestPopup::Template, true);
  // The second argument is the boss and the third the bot. Only the boss is given, so only the
  // boss's stage may be active.
  gate.Init(Quests().CampaignQuest(), boss, nullptr, "Forest Arena", [&] { ++started; });
  EXPECT_TRUE(gate.bossPreview->GetNode().ActiveSelf());
  EXPECT_FALSE(gate.botPreview->GetNode().ActiveSelf());
  EXPECT_THAT(previewed, ::testing::ElementsAre("Goblin Chief facing right"));
  ASSERT_NE(gate.bossPreview->CharacterView(), nullptr) << "the boss stands on the stage";
  EXPECT_TRUE(gate.unlockContainerGO->ActiveSelf());
  EXPECT_EQ(gate.unlockLabel->Text, "Forest Arena");
  EXPECT_EQ(gate.nameLabel->Text, "Goblin Trouble");
  app.Step(10);
  app.SaveScreenshot("campaign_quest_popup");

  // Its intro dialog plays first, and the battle starts once the dialog ends.
  app.Tap("FIGHT!");
  auto* dialog = scene.FindFirst<DialogSequenceUI>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(started, 0);
  app.Step(2);
  EXPECT_FALSE(gate.nameLabel->GetNode().ActiveInHierarchy()) << "the gate shows behind its dialog";
  // The scene is searched before each press because the last press closes the dialog, and the
  // pointer must not be used after that. The limit of 40 turns a dialog that never ends into a
  // failed check instead of an endless loop.
  for (int i = 0; i < 40 && scene.FindFirst<DialogSequenceUI>(); ++i) {
    dialog->OnPress();
    app.Step(3);
  }
  EXPECT_EQ(started, 1);
  // The gate closes by itself after starting the battle; it only needs some steps to go.
  app.Step(20);
  EXPECT_EQ(scene.FindFirst<CampaignQuestPopup>(), nullptr);
}

TEST_F(QuestPopupsTest, ABotQuestWithoutItsBotAndWithoutAnIntroShowsNobodyAndStartsAtOnce) {
  // The same world, with a bot quest that has no intro dialog.
  auto world = std::make_shared<Common::Tuning>(*SampleTuning());
  world->Quests = *SampleTuning()->Quests;
  // The quest sheet holds shared pointers, so copying the sheet alone would still share this
  // definition. Clearing the intro on the shared one would change the sample world for the tests
  // that follow.
  auto plain = std::make_shared<Common::QuestDefinition>(**world->Quests->Find("campaign_arena_0_bot_1"));
  plain->IntroSequence.reset();
  world->Quests->Set(plain->Id, plain);
  Common::Tuning::SetCurrentTuning(world);
  InstallQuests({Quest("c1", "campaign_arena_0_bot_1")});
  auto quest = Quests().CampaignQuest();
  int started = 0;
  auto& gate = ui->SpawnPopup<CampaignQuestPopup>(CampaignQuestPopup::Template, true);
  // Neither a boss nor a bot is given. The gate must accept that, hide both stages and draw no
  // preview.
  gate.Init(quest, nullptr, nullptr, "", [&] { ++started; });
  EXPECT_FALSE(gate.botPreview->GetNode().ActiveSelf());
  EXPECT_FALSE(gate.bossPreview->GetNode().ActiveSelf());
  EXPECT_FALSE(gate.unlockContainerGO->ActiveSelf()) << "an empty unlock text hides the container";
  EXPECT_TRUE(previewed.empty());
  app.Tap("FIGHT!");
  EXPECT_EQ(started, 1) << "no dialog to play: the battle starts at once";
  EXPECT_EQ(scene.FindFirst<DialogSequenceUI>(), nullptr);
}

TEST_F(QuestPopupsTest, TheQuestDetailsShowCountBackgroundAndExperienceAndAcceptOnlyChecksMaintenance) {
  AddTownBackdrop();
  InstallQuests({Quest("d1", "daily_slimes", 4)});
  auto& popup = ui->SpawnPopup<QuestPopup>("ui/quests/quest_popup", true);
  popup.Init(Quests().GetQuestInstance("d1"));
  EXPECT_EQ(popup.nameLabel->Text, "Slime Sweep");
  EXPECT_EQ(popup.progressLabel->Text, "4/10");
  // The experience is the one reward entry expected here.
  ASSERT_EQ(popup.rewardContainer->ChildCount(), 1u);
  auto* reward = popup.rewardContainer->Child(0)->Find<EncounterRewardEntry>();
  // The amount comes from the definition of the player's level, not from the quest.
  EXPECT_EQ(reward->label->Text, std::to_string(player->LevelDefinition()->QuestExperience));
  EXPECT_EQ(reward->icon->Picture, reward->experienceSprite);
  EXPECT_FALSE(popup.warningContents->ActiveSelf());
  app.Step(10);
  app.SaveScreenshot("quest_popup");

  app.Tap("ACCEPT");
  EXPECT_FALSE(popup.acceptButton->Interactable());
  // Pressing the button sends a maintenance check and waits for its answer; the quest itself is
  // untouched.
  ASSERT_EQ(session->MaintenanceChecks.size(), 1u);
  CheckForMaintenanceResponse maintenance;
  maintenance.IsPreparing = true;
  // An answer that maintenance is being prepared is passed on to the session, which logs it.
  session->MaintenanceChecks[0](maintenance);
  EXPECT_THAT(session->Requests, ::testing::Contains("maintenance preparing"));
  EXPECT_FALSE(popup.acceptButton->Interactable()) << "the button stays off";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
