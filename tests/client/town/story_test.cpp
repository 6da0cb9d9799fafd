// The intro story and a dialog sequence, both played by taps on the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../preview_support.h"
#include "base/log.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "common/data/character_definition.h"
#include "common/data/tuning_folder.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;
using Participant = Common::CharacterDialogData::ParticipantData;

using StoryTest = TownFixture;

// A tap means two things here: during typing it completes the text, and on a typed text it
// advances. The frames run from 0 to 11, and on the last one the advancing tap ends the story and
// settles the promise. The analytics lists are compared whole, so an event sent twice would fail
// as well.
TEST_F(StoryTest, TheIntroStoryTypesEachFrameAndAdvancesByTaps) {
  auto& story = ui->SpawnPopup<StorySequenceUI>(StorySequenceUI::Template, true);
  auto promise = story.Init();
  EXPECT_EQ(promise.Name(), "StorySequenceUI:Init");
  EXPECT_THAT(session->Analytics, ElementsAre("Story/Start"));
  EXPECT_EQ(story.CurrentFrame(), 0);
  EXPECT_TRUE(story.frames[0]->ActiveSelf());

  // Five frames are too few to type the first text, so the next tap falls into the typing.
  app.Step(5);
  EXPECT_FALSE(story.label->DoneTyping());
  app.Tap("TapArea");
  EXPECT_EQ(story.CurrentFrame(), 0) << "a tap while typing only completes the text";
  EXPECT_TRUE(story.label->DoneTyping());
  EXPECT_EQ(story.label->Text(), "Velmorrow was once a beautiful land under the rule of king Ruvi");
  // The wait for the hint is bracketed: after 170 frames it must still be hidden, and after 190 it
  // must show.
  app.Step(170);
  EXPECT_FALSE(story.tapAnimation->ActiveSelf()) << "the hint waits three seconds after the text";
  app.Step(20);
  EXPECT_TRUE(story.tapAnimation->ActiveSelf());
  app.SaveScreenshot("story_intro_first_frame");

  app.Tap("TapArea");
  EXPECT_EQ(story.CurrentFrame(), 1);
  EXPECT_FALSE(story.frames[0]->ActiveSelf());
  EXPECT_FALSE(story.tapAnimation->ActiveSelf());
  // Here the text is left to type itself out. After 30 frames it is still being typed; after 120
  // it is done, but the hint's three seconds have not passed.
  app.Step(30);
  EXPECT_FALSE(story.label->DoneTyping());
  EXPECT_FALSE(story.tapAnimation->ActiveSelf()) << "never while typing";
  app.Step(90);
  EXPECT_FALSE(story.tapAnimation->ActiveSelf()) << "not before three seconds after the text";
  ASSERT_TRUE(story.label->DoneTyping());
  app.SaveScreenshot("story_intro_frame_02");
  app.Tap("TapArea");  // a typed text: one tap advances
  // The tap before the loop leaves frame 2 with its text still typing, and each pass ends in the
  // same state one frame further on. The nine passes, for frames 2 to 10, take two taps each and
  // leave the story on frame 11.
  for (int frame = 2; frame < 11; ++frame) {
    ASSERT_FALSE(story.label->DoneTyping());
    app.Tap("TapArea");  // completes
    ASSERT_EQ(story.CurrentFrame(), frame);
    app.Step();
    // File names count from one and have two digits, so frame 2 is saved as
    // "story_intro_frame_03".
    app.SaveScreenshot(fmt::format("story_intro_frame_{:02}", frame + 1));
    app.Tap("TapArea");  // advances
    ASSERT_EQ(story.CurrentFrame(), frame + 1);
    // The halfway event has to be there as soon as the story moves from frame 5 to frame 6, with
    // six of its twelve frames behind it.
    if (frame == 5) {
      EXPECT_THAT(session->Analytics, ElementsAre("Story/Start", "Story/Halfway"));
    }
  }
  EXPECT_EQ(story.CurrentFrame(), 11);
  // Completes the last text. The promise must still be pending afterwards, since the story ends
  // with the next tap.
  app.Tap("TapArea");
  app.Step(2);
  app.SaveScreenshot("story_intro_last_frame");
  EXPECT_TRUE(promise.IsPending());
  app.Tap("TapArea");
  EXPECT_THAT(session->Analytics, ElementsAre("Story/Start", "Story/Halfway", "Story/End"));
  EXPECT_FALSE(promise.IsPending());
}

// Replaces the fixture's empty tuning with the project's content and adds its own cast and lines,
// so the expected texts and places do not hang on the game's dialogs. The tests then play "intro"
// by taps and decide themselves when the bot's reply arrives.
class DialogTest : public TownFixture {
 protected:
  void SetUp() override {
    TownFixture::SetUp();
    // Participants stand on the stage as live characters, made from the world's definitions and levels.
    tuning = Common::Tuning::FromJson(
        Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning"));
    // The base set-up has already made the empty tuning current, so the assembled one must be
    // installed again after the member has been replaced.
    Common::Tuning::SetCurrentTuning(tuning);
    session->SignedIn->SetLevel(1);
    // A copy under its own id, so that "quest_giver" keeps its entry in the table unchanged. The
    // definition has to exist, because the result of Find is dereferenced unchecked.
    auto guide = std::make_shared<Common::CharacterDefinition>(**tuning->AllyDefinitions->Find("quest_giver"));
    guide->Id = "guide";
    tuning->AllyDefinitions->Set("guide", guide);
    ASSERT_TRUE(tuning->MonsterDefinitions->Find("slime"));
    tuning->DialogSequences.emplace();
    // The participants' values come back in the tests: {"guide", "emote_point", true, 2} must face
    // left, play "emote_point" and stand at 2 * stageUnit. The line of "other" sits between lines
    // of "intro" on purpose for the lookup: the second line of "intro" is the third in the list,
    // yet its SequenceIndex() is 1.
    Line("intro", "Brannoc", "Slimes on the meadow path again! Show me what you can do.",
         {{"$player", "idle", false, -2}, {"guide", "emote_point", true, 2}});
    Line("other", std::nullopt, "Not this one.", {});
    Line("intro", std::nullopt, "Watch out for the slime and its friend!",
         {{"guide", "idle", true, 2},
          {"slime", "idle", true, 0.5},
          {"$rival", "taunt", true, 3},
          {"ghost", "", false, 0}});
    Line("intro", "Brannoc", "Off you go.", {{"$player", "cheer", false, -1}});
  }
  // Appends to tuning->DialogSequences, which must have been emplaced before the first call. The
  // order of the calls is the order in which a sequence plays.
  void Line(std::string id, std::optional<std::string> speaker, std::string text, std::vector<Participant> who) {
    auto line = std::make_shared<Common::CharacterDialogData>();
    line->SequenceId = std::move(id);
    line->Speaker = std::move(speaker);
    line->Text = std::move(text);
    line->Participants = std::move(who);
    tuning->DialogSequences->push_back(line);
  }

  // As a member of the derived class it is destroyed before the base's app, and so before the
  // scene it refers to.
  GamePreviews previews{scene};  // the cast stands on the stage
};

TEST_F(DialogTest, ADialogPlaysItsLinesWithReusedParticipantsAndRunsItsActionOnce) {
  // The "[ghost missing]" note in the text depends on this flag; the next test leaves it off and
  // expects no note.
  session->DevelopmentBuild = true;
  std::vector<TownSession::Reply<std::shared_ptr<Common::Player>>> botReplies;
  // The reply is kept instead of answered, so the dialog can move on to another line before the
  // bot arrives.
  session->OnGetSpecialBot = [&](const std::string&, TownSession::Reply<std::shared_ptr<Common::Player>> reply) {
    botReplies.push_back(std::move(reply));
  };
  std::vector<std::string> started;
  int owner = 0;
  Common::GlobalEventManager::Instance().AddListener(
      DialogSequenceUI::SequenceStartedEvent,
      Common::EventManager::HandleEventDelegate::Of(&owner, [&](std::string_view, Object*, const std::any& data) {
        started.push_back(std::any_cast<std::string>(data));
      }));
  std::vector<std::string> errors;
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    // Only error lines are gathered, so the count below is not disturbed by messages of other
    // levels.
    if (level == Log::Level::Error) errors.emplace_back(line);
  });

  AddTownBackdrop();
  int ended = 0;
  auto& dialog = ui->SpawnPopup<DialogSequenceUI>("ui/story/character_dialog_ui", true);
  dialog.Init("intro", [&] { ++ended; });
  EXPECT_THAT(started, ElementsAre("intro"));
  EXPECT_TRUE(dialog.nameHeader->ActiveSelf());
  EXPECT_EQ(dialog.nameLabel->Text, "Brannoc");
  ASSERT_NE(dialog.Participant("guide"), nullptr);
  EXPECT_TRUE(dialog.Participant("guide")->FacesLeft());
  EXPECT_EQ(dialog.Participant("guide")->Animation(), "emote_point");
  EXPECT_EQ(dialog.Participant("guide")->GetNode().LocalPosition().X, 2 * dialog.stageUnit);
  app.Step(3);
  // Completes the first line's text, so that the tap after the screenshot advances. The same pair
  // of taps leads from each line to the next.
  app.Tap("TapArea");
  app.Step(10);
  app.SaveScreenshot("dialog_first_line");

  app.Tap("TapArea");  // the second line of "intro"
  EXPECT_EQ(dialog.SequenceIndex(), 1);
  EXPECT_FALSE(dialog.nameHeader->ActiveSelf()) << "no speaker, no name";
  // The count covers everyone met so far and not just those on view: "$player" and "guide" from
  // the first line, then "slime", "$rival" and "ghost". The ghost takes a place although it has no
  // definition.
  EXPECT_EQ(dialog.ParticipantCount(), 5u) << "the guide is reused; the slime, the bot and the ghost are new";
  EXPECT_FALSE(dialog.Participant("$player")->GetNode().ActiveSelf()) << "absent from this line: hidden";
  EXPECT_EQ(dialog.Participant("guide")->Animation(), "idle");
  EXPECT_EQ(dialog.Participant("slime")->GetNode().SiblingIndex(), 1u) << "later participants draw over earlier ones";
  EXPECT_FALSE(dialog.Participant("$rival")->GetNode().ActiveSelf()) << "the bot waits for its reply";
  EXPECT_NE(dialog.textLabel->Text().find("[ghost missing]"), std::string::npos);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Cannot find character definition for: ghost in sequence: intro"), std::string::npos);
  EXPECT_THAT(session->Requests, ElementsAre("bot rival"));

  app.Tap("TapArea");
  app.Tap("TapArea");  // the last line; the bot's reply comes afterwards
  EXPECT_EQ(dialog.SequenceIndex(), 2);
  ASSERT_EQ(botReplies.size(), 1u);
  auto rival = std::make_shared<Common::Player>();
  rival->SetLevel(1);
  // The bot was asked for by the line at index 1 and arrives during index 2, which does not name
  // it. Its place, 3 * stageUnit, and its "taunt" must therefore have been kept from the line that
  // made the request.
  botReplies[0](rival);
  EXPECT_TRUE(dialog.Participant("$rival")->GetNode().ActiveSelf()) << "a late bot still shows";
  EXPECT_EQ(dialog.Participant("$rival")->GetNode().LocalPosition().X, 3 * dialog.stageUnit)
      << "where the line that asked for it put it";
  EXPECT_EQ(dialog.Participant("$rival")->Animation(), "taunt");

  app.Tap("TapArea");
  app.Tap("TapArea");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(ui->IsUIOpen<DialogSequenceUI>());
  // More frames after the end must not run the action a second time.
  app.Step(30);
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogTest, ABotReplyWithoutAPlayerLeavesItsPlaceEmptyAndAnUnknownSequenceEndsAtOnce) {
  std::vector<TownSession::Reply<std::shared_ptr<Common::Player>>> botReplies;
  session->OnGetSpecialBot = [&](const std::string&, TownSession::Reply<std::shared_ptr<Common::Player>> reply) {
    botReplies.push_back(std::move(reply));
  };
  std::vector<std::string> errors;
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  auto& dialog = ui->SpawnPopup<DialogSequenceUI>("ui/story/character_dialog_ui", true);
  dialog.Init("intro", {});
  app.Tap("TapArea");
  app.Tap("TapArea");
  ASSERT_EQ(botReplies.size(), 1u);
  EXPECT_EQ(dialog.textLabel->Text().find("missing"), std::string::npos) << "only development builds say so";
  // A null player is a valid answer from the session. The participant stays hidden and the dialog
  // logs an error, the second after the ghost's.
  EXPECT_NO_THROW(botReplies[0](nullptr));
  EXPECT_FALSE(dialog.Participant("$rival")->GetNode().ActiveSelf());
  EXPECT_EQ(errors.size(), 2u) << "the ghost, then the bot without a player";

  int ended = 0;
  auto& empty = ui->SpawnPopup<DialogSequenceUI>("ui/story/character_dialog_ui", true);
  // No line carries this id, so the end action has to run inside Init, without a tap.
  empty.Init("nobody_speaks", [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(ui->IsUIOpen<DialogSequenceUI>());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
