/*
 * Follows a platform identity from sign-in to the account it belongs to, with the scripted server
 * answering each step. A returning player's sign-in sends the identity to the server; a new
 * player's first asks whether an account already has it. If that account sits on another device,
 * an alert offers it, and the choice leads either to a link and a restart or to binding the
 * identity to the new account. The recovery popup reaches the same link request by a typed
 * confirmation and a second question. Answers are scripted before the tap or call that sends the
 * request.
 */
#include <gtest/gtest.h>

#include "client/framework/config/device_utils.h"
#include "client/session/social/account_texts.h"
#include "client/session/social/recover_account_popup.h"
#include "client/session/social/social_manager.h"
#include "platform/ui/text/text_field.h"
#include "services_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class SocialAccountsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The flag is static and would keep the sign-in of an earlier test, which would make the next
    // one do nothing. The account is set after the base SetUp, because that resets the platform
    // services.
    SocialManager::DidProcessAuthentication = false;
    Services().Account = Platform::GameServicesUser{"g-77", "AylaOnline", true};
  }
  Platform::GameServices& Services() { return Platform::GameServices::Current(); }
  // The device id decides the outcome: this device's own id means the account is already here,
  // another one means it can be offered. The name carries markup on purpose, to show how the alert
  // treats it.
  void ReplyAccount(const std::string& deviceId) {
    Reply(R"({"DeviceId":")" + deviceId +
          R"(","Name":"Old <b>Ayla</b>","Level":23,"LastSeenAt":"2026-11-30T17:45:00Z"})");
  }
  // Taps the alert's button ("Ok" or "Cancel") and gives its label.
  std::string TapAlert(const std::string& button) {
    BaseAlert* alert = ui->CurrentAlert();
    if (!alert) return "<no alert>";
    // The label is read before the tap, since the tap may close the alert and take the label with
    // it.
    std::string text = TextAt(alert->GetNode(), "Panel/Buttons/" + button + "/Label");
    TapAt(alert->GetNode(), "Panel/Buttons/" + button);
    return text;
  }
  // Reads the first request to the path and throws if there was none, so tests wait for the
  // request or its effect first.
  Json Body(const std::string& path) { return Json::Parse(RequestsTo(path).at(0).Body); }
  std::string AlertText(const std::string& path) {
    BaseAlert* alert = ui->CurrentAlert();
    return alert ? TextAt(alert->GetNode(), path) : "<no alert>";
  }
};

TEST_F(SocialAccountsTest, AReturningPlayerSignsInOnceARunAndTellsTheServerWhoTheyAre) {
  ReplyOk();
  // False stands for a returning player, true for a new one; it selects between the update request
  // and the check for an existing account.
  SocialManager::ConfigureSocialPlatform(false);
  EXPECT_TRUE(Services().IsActive());
  EXPECT_TRUE(SocialManager::DidProcessAuthentication);
  ASSERT_TRUE(Run([&] { return RequestsTo("players/social/update").size() == 1; }));
  EXPECT_EQ(Body("players/social/update").Dump(),
            R"({"socialId":"g-77","socialName":"AylaOnline","platform":"Standalone"})");
  // The flag set by the first call stops this one before it reaches the platform, so the count of
  // sign-ins stays at one.
  SocialManager::ConfigureSocialPlatform(false);
  Settle();
  EXPECT_EQ(Services().Authentications(), 1) << "a restart signs in no second time";
}

TEST_F(SocialAccountsTest, NoRequestFollowsAnAuthenticatedUserAFailedSignInOrThePlaceholderUser) {
  Services().Authenticate({});
  SocialManager::ConfigureSocialPlatform(true);
  EXPECT_FALSE(SocialManager::DidProcessAuthentication) << "someone already signed in: nothing processed";

  // The flag is still false here, because the first case processed nothing. A failed sign-in does
  // set it, which is why the third case has to clear it by hand.
  Services().Reset();
  Services().NextOutcome = Platform::ServiceOutcome::Fail;
  SocialManager::ConfigureSocialPlatform(true);
  EXPECT_TRUE(SocialManager::DidProcessAuthentication);

  Services().Reset();
  SocialManager::DidProcessAuthentication = false;
  Services().Account = Platform::GameServicesUser{Platform::GameServices::PlaceholderId, "", true};
  SocialManager::ConfigureSocialPlatform(true);
  // One wait serves all three cases: the server's record runs through the whole test, so a request
  // from any of them would show up here.
  Settle();
  EXPECT_TRUE(http.Requests().empty());
  EXPECT_EQ(ui->CurrentAlert(), nullptr);
}

TEST_F(SocialAccountsTest, ANewPlayerWhoseIdentityIsBoundToThisDeviceSeesNoOffer) {
  ReplyAccount(DeviceUtils::CachedDeviceId());
  SocialManager::ConfigureSocialPlatform(true);
  ASSERT_TRUE(Run([&] { return RequestsTo("players/accounts/check_existing").size() == 1; }));
  // The request has been received, but its answer still has to be handled; an offer would appear
  // in these frames.
  Settle();
  EXPECT_EQ(Body("players/accounts/check_existing").Dump(), R"({"socialId":"g-77","platform":"Standalone"})");
  EXPECT_EQ(ui->CurrentAlert(), nullptr);
}

TEST_F(SocialAccountsTest, ANewPlayerWithAnOlderAccountElsewhereIsOfferedItAndTakingItRestarts) {
  ReplyAccount("device-elsewhere");
  SocialManager::ConfigureSocialPlatform(true);
  ASSERT_TRUE(Run([&] { return ui->CurrentAlert() != nullptr; }));
  app.Step(20);
  EXPECT_EQ(AlertText("Panel/Ribbon/Title"), "Existing Account Found");
  std::string message = AlertText("Panel/Page/Message");
  EXPECT_NE(message.find("existing level 23 account named <font=\"Mixed Breed Bold SDF\""), std::string::npos);
  // The alert's own bold tags stay markup, while those in the name are escaped: "<b>" arrives as
  // "&lt;b&gt;" and can't style the message.
  EXPECT_NE(message.find("<b>Old &lt;b&gt;Ayla&lt;/b&gt;</b>"), std::string::npos) << "the name is shown as written";
  // The expected time goes through the same local conversion as the alert's, so the check holds in
  // any time zone.
  EXPECT_NE(message.find("last seen " + AccountTexts::LocalDateTimeText(DateTime::FromParts(2026, 11, 30, 17, 45))),
            std::string::npos);
  EXPECT_NE(message.find("Note: You can also do this later in the Options menu."), std::string::npos);
  app.SaveScreenshot("existing_account");

  // This answers the link request that the tap sends. It now names this device, as the account has
  // moved here.
  ReplyAccount(DeviceUtils::CachedDeviceId());
  EXPECT_EQ(TapAlert("Ok"), "Use Existing\nAccount");
  ASSERT_TRUE(Run([&] { return restarts == 1; }));
  EXPECT_EQ(Body("players/accounts/link").Dump(), R"({"socialId":"g-77","platform":"Standalone"})");
  EXPECT_TRUE(RequestsTo("players/social/update").empty());
}

TEST_F(SocialAccountsTest, CreatingANewAccountInsteadBindsTheIdentityToIt) {
  ReplyAccount("device-elsewhere");
  SocialManager::ConfigureSocialPlatform(true);
  ASSERT_TRUE(Run([&] { return ui->CurrentAlert() != nullptr; }));
  // Declining the offer is a choice of its own: the identity goes to the account now playing, so
  // no link is made and no restart follows.
  ReplyOk();
  EXPECT_EQ(TapAlert("Cancel"), "Create New\nAccount");
  ASSERT_TRUE(Run([&] { return RequestsTo("players/social/update").size() == 1; }));
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(RequestsTo("players/accounts/link").empty());
}

TEST_F(SocialAccountsTest, RecoveryWaitsForATypedConfirmAndASecondYesThenLinksAndRestarts) {
  // The popup is opened directly, without the sign-in flow, so the identity that the link request
  // will carry has to be signed in here.
  Services().Authenticate({});
  LinkAccountsResponse found{"device-elsewhere", "Old Ayla", 1234, DateTime::FromParts(2026, 11, 30, 17, 45)};
  auto& popup = ui->SpawnPopup<RecoverAccountPopup>(RecoverAccountPopup::Template);
  popup.Init(found);
  app.Step(20);
  EXPECT_EQ(popup.nameLabel->Text, "Old Ayla");
  EXPECT_EQ(popup.levelLabel->Text, "1,234");
  EXPECT_EQ(popup.lastSeenAtLabel->Text, AccountTexts::LocalDateTimeText(found.LastSeenAt));
  EXPECT_FALSE(popup.recoverButton->Interactable());

  struct Case {
    const char* typed;
    bool accepted;
  } cases[] = {{"CONFIRM", true}, {"Confirm", true}, {" confirm", false}, {"confirmed", false}, {"confirm", true}};
  auto* field = popup.GetNode().FindChild("Panel/Page/Confirm")->Find<Platform::TextField>();
  for (const auto& c : cases) {
    field->SetText(c.typed);
    EXPECT_EQ(popup.recoverButton->Interactable(), c.accepted) << c.typed;
  }
  // The last case left "confirm" in the field and the button enabled; without clearing it, the
  // keyboard check would start from an accepted text.
  field->SetText("");
  TapAt(popup.GetNode(), "Panel/Page/Confirm");
  app.Type("Confirm");
  app.Step(5);
  EXPECT_TRUE(popup.recoverButton->Interactable()) << "typed through the keyboard";
  app.SaveScreenshot("social_accounts");

  app.Tap(popup.recoverButton->GetNode());
  app.Step(20);
  EXPECT_EQ(AlertText("Panel/Ribbon/Title"), "Confirm Recovery");
  EXPECT_EQ(TapAlert("Cancel"), "Cancel");
  app.Step(20);
  // The list covers the test from its start, so it also shows that opening the popup and typing
  // send nothing.
  EXPECT_TRUE(http.Requests().empty()) << "cancel does nothing";

  app.Tap(popup.recoverButton->GetNode());
  app.Step(20);
  ReplyAccount(DeviceUtils::CachedDeviceId());
  EXPECT_EQ(TapAlert("Ok"), "Recover");
  ASSERT_TRUE(Run([&] { return restarts == 1; }));
  EXPECT_EQ(Body("players/accounts/link").Dump(), R"({"socialId":"g-77","platform":"Standalone"})");
  Settle();
  EXPECT_FALSE(ui->IsUIOpen<RecoverAccountPopup>());
}

TEST_F(SocialAccountsTest, AFailedLinkLeavesThePopupOpenWithoutARestart) {
  Services().Authenticate({});
  auto& popup = ui->SpawnPopup<RecoverAccountPopup>(RecoverAccountPopup::Template);
  popup.Init({"device-elsewhere", "Old Ayla", 3, DateTime::FromParts(2026, 11, 30, 17, 45)});
  // Calls the field's handler directly in place of typing, which the recovery test covers; this
  // unlocks the step that raises the second question.
  popup.ConfirmFieldValueChanged("confirm");
  app.Step(20);
  popup.ConfirmAccountRecovery();
  app.Step(20);
  // The refusal reaches the player as the request layer's alert. The popup has to outlive it, so
  // that the player can try again.
  http.Script({409, R"({"message":"That account is in use.","title":"Account In Use"})"});
  EXPECT_EQ(TapAlert("Ok"), "Recover");
  ASSERT_TRUE(Run([&] { return !services->Alerts.empty(); }));
  Settle();
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(ui->IsUIOpen<RecoverAccountPopup>());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
