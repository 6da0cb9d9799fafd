/*
 * Shows one guild and carries the player's choice to join it through confirmation, server request
 * and reply. Init fills the screen at once and adds the member rows when the server answers.
 * JoinGuild picks between joining and requesting an invite, asking first where the player would
 * leave a guild. Replies hold only a handle to the screen, so they check it before touching it and
 * do the rest without it. Both paths end in the push notification offer, which depends on the
 * guild the player had when the request was sent.
 */
#include "client/guild/guild_info_ui.h"

#include "base/error_text.h"
#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_membership_ui.h"
#include "client/guild/guild_roster_ui.h"
#include "client/guild/guild_text.h"
#include "client/guild/guild_ui.h"
#include "client/net/guild_endpoint_records.h"
#include "client/net/server_request_manager.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kNotificationsTitle = "Notifications";

int MaxMembers() { return Common::Tuning::CurrentTuning()->General()->GuildMaxMembers; }

}  // namespace

Common::GuildPrivacy GuildInfoUI::CurrentPrivacy() {
  auto player = GuildLinks::Player();
  auto current = player ? player->Guild() : nullptr;
  // Without a guild the player stands in the placeholder, which counts as public.
  if (!current || current == Common::Guild::Empty()) return Common::GuildPrivacy::Public;
  return current->Privacy;
}

void GuildInfoUI::Init(std::shared_ptr<Common::Guild> g) {
  guild = std::move(g);
  if (!guild) return;
  if (nameLabel) nameLabel->SetText(GuildText::FormattedGuildName(*guild));
  auto player = GuildLinks::Player();
  // The player's own guild can be viewed here too, but its join button is hidden.
  bool own = player && Common::Guild::Equals(guild, player->Guild());
  if (joinButton) joinButton->GetNode().SetActive(!own);
  if (joinButtonLabel)
    joinButtonLabel->SetText(guild->Privacy == Common::GuildPrivacy::Public ? "Join Guild" : "Request Invite");
  if (guildBannerWrapper) GuildUI::SpawnGuildBanner(guild, *guildBannerWrapper, true);

  auto* server = GuildLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  server->GetGuildMembers(*guild, [self](const ServerRequestManager::PlayerList& members) {
    if (!self) return;
    // The limit itself counts as full: with a maximum of 50, 50 members disable the button and 49
    // leave it usable.
    if (static_cast<int>(members.size()) >= MaxMembers()) {
      if (self->joinButton) self->joinButton->SetInteractable(false);
      if (self->joinButtonLabel) self->joinButtonLabel->SetText("Guild Full");
    }
    if (!self->guildMembersContainer || !self->guildMemberPrefab) return;
    int rank = 0;
    for (const auto& member : members) {
      auto& row = SceneObjectUtils::SpawnPrefabAs<GuildMemberEntry>(*self->guildMemberPrefab,
                                                                    self->guildMembersContainer.Get());
      // Ranks start at 1 and follow the order of the server's list.
      row.Init(++rank, member, {}, {}, false);
    }
  });
}

// A public guild is joined at once by a player with no guild or a Provisional one; others confirm
// first. For an invite-only guild just the guildless skip the question, so a Provisional player is
// asked there. With other privacy values the button does nothing.
void GuildInfoUI::JoinGuild() {
  UIManager* ui = UIManager::Instance();
  auto player = GuildLinks::Player();
  if (!guild || !ui || !player) return;
  auto self = Platform::HandleOf(this);
  bool guildless = player->Guild() == Common::Guild::Empty() || !player->Guild();
  if (guild->Privacy == Common::GuildPrivacy::Public) {
    // Guild() can be followed here because guildless already covers null.
    if (guildless || player->Guild()->Privacy == Common::GuildPrivacy::Provisional) return JoinGuildInternal();
    ui->ShowAlert(
        "Change Guild?", "Are you sure you want to change your guild? This will cause you to leave your current guild.",
        "CHANGE",
        [self] {
          // The alert can outlive this screen, so the answer goes through the handle.
          if (self) self->JoinGuildInternal();
        },
        "STAY", [] {}, true);
  } else if (guild->Privacy == Common::GuildPrivacy::InviteOnly) {
    if (guildless) return RequestInviteInternal();
    ui->ShowAlert(
        "Are You Sure?",
        "If your request is approved, you will immediately leave your current guild and join the new guild.",
        "Request Invite",
        [self] {
          if (self) self->RequestInviteInternal();
        },
        "CANCEL", [] {}, true);
  }
}

void GuildInfoUI::JoinGuildInternal() {
  auto* server = GuildLinks::Requests();
  if (!server || !guild) return;
  // Must be read before the request: the reply puts the player in the new guild, and reading it
  // then would give that guild's privacy and lose the offer for someone coming from a Provisional
  // one.
  Common::GuildPrivacy previous = CurrentPrivacy();
  auto self = Platform::HandleOf(this);
  server->JoinGuild(*guild, [self, previous](const JoinGuildResponse& reply) {
    // Without a guild in the reply nothing changes and the screen stays open.
    if (!reply.Guild) return;
    // The player is updated before the events go out, so listeners that ask for the player's guild
    // see the new one.
    if (auto player = GuildLinks::Player()) player->JoinGuild(reply.Guild, reply.Status);
    Common::GlobalEventManager::Instance().SendEvent(GuildMembershipUI::JoinedGuildEvent, self.Get(),
                                                     std::shared_ptr<Common::Guild>(reply.Guild));
    if (GuildManager* manager = GuildManager::Running()) manager->JoinedGuildEvent.Invoke({reply.Guild});
    if (self) self->Close();
    OfferPushNotifications(previous, Common::Tuning::CurrentTuning()->General()->JoinGuildPushNotificationsMessage);
  });
}

void GuildInfoUI::RequestInviteInternal() {
  auto* server = GuildLinks::Requests();
  if (!server || !guild) return;
  Common::GuildPrivacy previous = CurrentPrivacy();
  auto self = Platform::HandleOf(this);
  // Keeps the guild for the event below, even if the screen is gone when the reply comes.
  auto shown = guild;
  server->RequestGuildMembership(*guild, "", [self, shown, previous](const StatusResponse&) {
    if (UIManager* ui = UIManager::Instance())
      ui->ShowAlert(
          "Request Sent", "Your request has been sent to the guild leaderhip.", "OK", [] {}, "", nullptr, true);
    Common::GlobalEventManager::Instance().SendEvent(GuildMembershipUI::RequestedGuildInviteEvent, self.Get(), shown);
    if (self) self->Close();
    OfferPushNotifications(previous, Common::Tuning::CurrentTuning()->General()->RequestInvitePushNotificationsMessage);
  });
}

void GuildInfoUI::OfferPushNotifications(Common::GuildPrivacy previousPrivacy, const std::string& message) {
  auto player = GuildLinks::Player();
  UIManager* ui = UIManager::Instance();
  // Guildless players are reported as Public by CurrentPrivacy, so they get no offer.
  if (previousPrivacy != Common::GuildPrivacy::Provisional || !player || !ui) return;
  auto& tips = player->TutorialTipsState;
  // A tip list that is not set yet counts as one without this tip.
  if (tips && std::ranges::find(*tips, PushTipId) != tips->end()) return;
  auto& popup = ui->SpawnPopup<TutorialMessagePopup>(GuildManager::TipTemplate, true);
  auto tip = Platform::HandleOf(&popup);
  popup.Init(kNotificationsTitle, message, [] {})
      .Then([tip, player] {
        if (tip) tip->Close();
        auto& state = player->TutorialTipsState;
        if (!state) state.emplace();
        // The tip is recorded once the popup's promise resolves, before the server is told, so a
        // later offer in this session stops at the check above. The system permission prompt waits
        // for the server's reply.
        state->push_back(PushTipId);
        if (auto* server = GuildLinks::Requests())
          server->UpdateTutorialTipsState(*state, [](const ServerRequestManager::StateList&) {
            if (GuildLinks::PromptForPushPermission) GuildLinks::PromptForPushPermission();
          });
      })
      .Catch([](std::exception_ptr error) { Log::Error("The push notification offer failed: {}", ErrorText(error)); });
}

}  // namespace Orrindel::Client
