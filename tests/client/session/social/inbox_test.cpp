/*
 * Tests the inbox screen, the popup of a single message, and the fading message log. OpenInbox
 * queues a list of letters and spawns the screen; OpenLetter then taps an entry, which opens the
 * popup and posts the seen-mark. A claim runs from the popup's button to the server, and its
 * answer flows back into the popup, the player's resources and the entry in the list. The clock is
 * fixed for the whole test and given back at the end. The log is tested on its own, with nodes
 * made by hand and time counted in frames.
 */
#include <gtest/gtest.h>

#include "client/session/social/message_popup.h"
#include "client/session/social/messaging_ui.h"
#include "common/player/player_resource.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_group.h"
#include "services_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// A time of this value counts as not set: a letter seen "never" shows as new.
constexpr const char* kNever = "0001-01-01T00:00:00Z";

// The rewards go in as raw JSON, so a caller passes an object or the word null. The id and title
// are not escaped and must not contain quotes.
std::string Letter(const std::string& id, const std::string& title, const std::string& rewards, bool seen,
                   bool claimed) {
  return R"({"Id":")" + id + R"(","Source":0,"SourceId":0,"Title":")" + title +
         R"(","Body":"Well met, hero! The quartermaster kept these for you while you were away.","Rewards":)" +
         rewards + R"(,"CreatedAt":"2026-12-27T10:00:00Z","SeenAt":")" + (seen ? "2026-12-28T10:00:00Z" : kNever) +
         R"(","ClaimedAt":")" + (claimed ? "2026-12-28T10:05:00Z" : kNever) + R"("})";
}

class InboxTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Clock::SetSource([] { return DateTime::FromParts(2026, 12, 29, 8, 0, 0); });
    // The player model holds the handshake's copy of the first letter.
    auto own = std::make_shared<Common::PlayerMessage>();
    // Only the first letter is in the player's model, so it is the one whose seen-mark can be
    // checked there as well as on the screen.
    own->Id = "m1";
    player->Messages.emplace({own});
    auto resources = std::make_shared<Common::Player::ResourceMap>();
    // The claim test starts from these 1000 gold.
    resources->Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", 1000));
    player->SetResources(resources);
  }
  void TearDown() override {
    // The source is global, so it is taken away again before the base fixture is torn down.
    Clock::SetSource({});
    ServicesFixture::TearDown();
  }
  MessagingUI& OpenInbox() {
    // The three letters cover the states an entry can show: new with rewards, seen without
    // rewards, and seen with its rewards claimed.
    Reply(R"({"Messages":[)" +
          Letter("m1", "Welcome to Orrindel!",
                 R"({"Resources":[{"Id":"gold","Quantity":250},{"Id":"gem","Quantity":20}]})", false, false) +
          "," + Letter("m2", "Guild news", "null", true, false) + "," +
          Letter("m3", "Arena prize", R"({"Resources":[{"Id":"gold","Quantity":90}]})", true, true) + "]}");
    auto& screen = ui->SpawnUIScreen<MessagingUI>(MessagingUI::Template);
    app.Step();
    // An ASSERT would return without a value, which a function that returns a reference cannot do,
    // so the helpers use EXPECT.
    EXPECT_TRUE(Run([&] { return Entries(screen).size() == 3; }));
    app.Step(20);
    return screen;
  }
  std::vector<MessageEntry*> Entries(MessagingUI& screen) {
    return screen.messagesContainer->FindAllDown<MessageEntry>(true);
  }
  // A handle that is empty and a node that is switched off both read as false.
  static bool Active(const Platform::Handle<Platform::Node>& node) { return node && node->ActiveSelf(); }
  MessagePopup& OpenLetter(MessageEntry& entry) {
    // Opening a letter posts its seen-mark, so an answer must be waiting before the tap.
    ReplyOk();
    app.Tap(entry.GetNode());
    app.Step(20);
    auto* popup = scene.FindFirst<MessagePopup>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
};

TEST_F(InboxTest, EachMessageShowsItsTitleAndWhetherItIsNewCarriesRewardsOrIsClaimed) {
  MessagingUI& screen = OpenInbox();
  std::vector<MessageEntry*> entries = Entries(screen);
  EXPECT_EQ(entries[0]->titleLabel->Text, "Welcome to Orrindel!");
  EXPECT_EQ(entries[1]->titleLabel->Text, "Guild news");
  struct Flags {
    bool rewards, claimed, fresh;
  } expected[] = {{true, false, true}, {false, true, false}, {true, true, false}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Active(entries[i]->rewardsIconGO), expected[i].rewards) << i;
    EXPECT_EQ(Active(entries[i]->claimedLabelGO), expected[i].claimed)
        << i << ": a message without rewards reads claimed";
    EXPECT_EQ(Active(entries[i]->newLabelGO), expected[i].fresh) << i;
  }
  EXPECT_FALSE(entries[0]->receivedAtLabel->Text.empty());
  app.SaveScreenshot("inbox");
}

TEST_F(InboxTest, OpeningAMessageMarksItSeenAndClaimingGrantsTheResourcesAndMarksItsEntry) {
  MessagingUI& screen = OpenInbox();
  MessageEntry& first = *Entries(screen)[0];
  MessagePopup& popup = OpenLetter(first);
  EXPECT_FALSE(Active(first.newLabelGO));
  EXPECT_EQ(popup.titleLabel->Text, "Welcome to Orrindel!");
  EXPECT_TRUE(Active(popup.rewardsContainerGO));
  EXPECT_EQ(popup.rewardsContainer->ChildCount(), 2u);
  EXPECT_EQ(TextAt(*popup.rewardsContainer, "RewardRow/Quantity"), "250");
  EXPECT_TRUE(popup.claimButton->Interactable());
  EXPECT_EQ(popup.claimButtonLabel->Text, "Claim");
  // The new label goes off with the opening, but the model's SeenAt may come only with the
  // server's answer, so this check waits.
  ASSERT_TRUE(Run([&] { return (*player->Messages)[0]->SeenAt.IsSet(); })) << "the model follows the seen-mark";
  EXPECT_EQ(RequestsTo("players/social/message/seen").at(0).Body, R"({"messageId":"m1"})");
  app.SaveScreenshot("message");

  // The quantity is the new total and not the gain: 1000 + 250 = 1250. The player's gold must end
  // at 1250; adding the answer to the old amount would give 2250.
  Reply(R"({"ClaimedAt":"2026-12-29T08:00:00Z","Resources":[{"Id":1,"definitionId":"gold","Quantity":1250}]})");
  app.Tap(popup.claimButton->GetNode());
  // The button is off from the tap on, before the answer comes, so a second tap cannot send
  // another claim in the meantime.
  EXPECT_FALSE(popup.claimButton->Interactable());
  ASSERT_TRUE(Run([&] { return popup.claimButtonLabel->Text == "Claimed"; }));
  EXPECT_EQ(RequestsTo("players/social/message/claim").at(0).Body, R"({"messageId":"m1"})");
  EXPECT_EQ(player->Gold(), 1250);
  EXPECT_TRUE(popup.Message()->ClaimedAt.IsSet());
  EXPECT_TRUE(Active(first.claimedLabelGO)) << "the entry hears of the claim";
  EXPECT_FALSE(Active(Entries(screen)[1]->newLabelGO));
  app.Tap(popup.claimButton->GetNode());
  // Gives a second request time to arrive before the count is taken.
  Settle();
  EXPECT_EQ(RequestsTo("players/social/message/claim").size(), 1u) << "a claim is made once";
}

TEST_F(InboxTest, AFailedClaimAlertsAndKeepsTheButtonOffAndASeenMessageIsMarkedAgain) {
  MessagingUI& screen = OpenInbox();
  MessageEntry& second = *Entries(screen)[1];
  MessagePopup& rewardless = OpenLetter(second);
  EXPECT_FALSE(Active(rewardless.rewardsContainerGO));
  ASSERT_TRUE(Run([&] { return RequestsTo("players/social/message/seen").size() == 1; })) << "seen already, sent again";
  // The first popup must be gone before the next letter opens, because OpenLetter takes the first
  // popup it finds in the scene.
  rewardless.Close();
  app.Step(30);

  MessagePopup& popup = OpenLetter(*Entries(screen)[0]);
  // The server refuses the claim. The button stays off afterwards but keeps the text "Claim", and
  // the entry does not turn to claimed, so a refusal stays distinct from a success.
  http.Script({409, R"({"message":"You have already claimed these rewards.","title":"Already Claimed"})"});
  app.Tap(popup.claimButton->GetNode());
  ASSERT_TRUE(Run([&] { return !services->Alerts.empty(); }));
  Settle();
  EXPECT_FALSE(popup.claimButton->Interactable());
  EXPECT_EQ(popup.claimButtonLabel->Text, "Claim");
  EXPECT_FALSE(Active(Entries(screen)[0]->claimedLabelGO));
}

TEST_F(InboxTest, TheLogKeepsFourEntriesAndFadesOutAfterFiveSeconds) {
  Platform::Node& root = scene.CreateNode("Log");
  auto& group = root.AddComponent<Platform::UiGroup>();
  auto& log = root.AddComponent<MessageLogUI>();
  log.messageCanvasGroup = Platform::HandleOf(&group);
  std::vector<Platform::Handle<Platform::Node>> added;
  // One more than the log keeps: adding the fifth entry pushes out the first. The handles are kept
  // because a handle turns empty once its node is destroyed.
  for (int i = 0; i < 5; ++i) {
    Platform::Node& entry = scene.CreateNode("Entry" + std::to_string(i), &root);
    added.push_back(Platform::HandleOf(&entry));
    log.AddMessage(entry, false);
  }
  app.Step();
  EXPECT_EQ(log.EntryCount(), 4u);
  EXPECT_FALSE(added[0]) << "the oldest entry is destroyed";
  EXPECT_TRUE(added[1]);
  EXPECT_EQ(group.Alpha, 1.0f);
  // At 60 frames a second this is 5.5 seconds, half a second into the fade, so the alpha lies
  // between 1 and 0. The next 60 frames take the time to 6.5 seconds, when the fade is over.
  app.Step(60 * 5 + 30);
  EXPECT_GT(group.Alpha, 0.0f);
  EXPECT_LT(group.Alpha, 1.0f);
  app.Step(60);
  EXPECT_EQ(group.Alpha, 0.0f);
  // Once faded out, the log must also stop taking input, or it would block what lies under it
  // unseen.
  EXPECT_FALSE(group.Interactable);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
