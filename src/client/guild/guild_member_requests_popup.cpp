/*
 * Fills the popup with one row per membership request and lets each row send its own answer. The
 * popup asks the server once and hands every request to a spawned row, which keeps the player and
 * acts without the popup from then on. A row destroys itself when the server has replied, not at
 * the press.
 */
#include "client/guild/guild_member_requests_popup.h"

#include <fmt/format.h>

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_text.h"
#include "client/net/guild_endpoint_records.h"
#include "client/net/server_request_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void GuildMemberRequestsPopup::OnFirstFrame() {
  UIPopup::OnFirstFrame();
  auto* server = GuildLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  server->GetGuildMembershipRequests([self](const GuildMembershipRequestsResponse& reply) {
    // The reply can come after the popup has closed, so the handle is tested before its fields
    // are.
    if (!self || !self->guildMemberRequestEntriesContainer || !self->guildMemberRequestEntryPrefab) return;
    for (const auto& request : reply.Requests) {
      if (!request) continue;
      SceneObjectUtils::SpawnPrefabAs<GuildMembershipRequestEntry>(*self->guildMemberRequestEntryPrefab,
                                                                   self->guildMemberRequestEntriesContainer.Get())
          .Init(*request);
    }
    if (self->emptyLabelGO) self->emptyLabelGO->SetActive(reply.Requests.empty());
  });
}

// A request without a player leaves the row's labels as they were, and both of its buttons then do
// nothing.
void GuildMembershipRequestEntry::Init(const GuildMembershipRequest& request) {
  player = request.Player;
  if (!player) return;
  if (levelLabel) levelLabel->SetText(NumberExtensions::ToUIString(player->Level()));
  if (nameLabel) nameLabel->SetText(GuildText::FormattedPlayerName(player.get()));
}

// Sent without a confirmation, unlike a rejection.
void GuildMembershipRequestEntry::ApproveRequest() {
  auto* server = GuildLinks::Requests();
  if (!server || !player) return;
  auto self = Platform::HandleOf(this);
  server->ApproveGuildMembershipRequest(*player, [self](const std::shared_ptr<Common::Player>& admitted) {
    // A record that came without members has an empty list, not none: the member is added either way.
    if (auto local = GuildLinks::Player(); local && local->Guild() && local->Guild() != Common::Guild::Empty()) {
      // A reference, so the new member goes into the guild's own list and not a copy.
      auto& members = local->Guild()->Members;
      if (!members) members.emplace();
      if (admitted) members->push_back(admitted);
    }
    if (self) self->GetNode().Destroy();
  });
}

void GuildMembershipRequestEntry::RejectRequest() {
  UIManager* ui = UIManager::Instance();
  if (!ui || !player) return;
  auto self = Platform::HandleOf(this);
  // Captured apart from the row, so a confirmed rejection is still sent if the row has gone.
  auto target = player;
  ui->ShowAlert(
      "Reject Request",
      fmt::format("Are you sure you want to reject {}'s membership request?", GuildText::Literal(player->Name())),
      "Reject",
      [self, target] {
        // Looked up on confirming, not when the alert opens, since the session may have ended in
        // between.
        auto* server = GuildLinks::Requests();
        if (!server) return;
        server->RejectGuildMembershipRequest(*target, [self](const StatusResponse&) {
          if (self) self->GetNode().Destroy();
        });
      },
      "CANCEL", [] {}, true);
}

}  // namespace Orrindel::Client
