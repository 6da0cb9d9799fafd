/*
 * Fills the screen from the player's guild on the first frame, then turns the player's edits into
 * server requests. The description, privacy and banner are written to the guild record in the
 * reply, not when the request goes out. The edit methods return early while the guild is null, so
 * they do nothing before OnFirstFrame has run. The description and privacy replies touch the
 * widgets after testing a handle to the screen.
 */
#include "client/guild/guild_ui.h"

#include "client/framework/ui/ui_manager.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_member_requests_popup.h"
#include "client/guild/guild_membership_ui.h"
#include "client/guild/guild_text.h"
#include "client/net/server_request_manager.h"
#include "common/data/guild_banner_definition.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void GuildUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  auto player = GuildLinks::Player();
  guild = player ? player->Guild() : Common::Guild::Empty();
  // Covers a player who has no guild: the line above falls back to the empty guild only when there
  // is no player, and the code below dereferences the pointer.
  if (!guild) guild = Common::Guild::Empty();
  const std::string& description = guild->Description;
  if (nameLabel) nameLabel->SetText(GuildText::FormattedGuildName(*guild));
  if (descriptionLabel) descriptionLabel->SetText(GuildText::Literal(description));
  if (descriptionInputField) descriptionInputField->SetText(description);
  if (requestsButtonGO) requestsButtonGO->SetActive(player && player->IsGuildOfficer());
  currentPrivacy = guild->Privacy;
  // The leader gets the form and other members the details. Without a membership neither node is
  // switched, so both stay as the template set them.
  if (player && player->GuildMembership) {
    bool leads = player->GuildMembership->Status == Common::GuildMemberStatus::Leader;
    if (detailsGO) detailsGO->SetActive(!leads);
    if (formGO) formGO->SetActive(leads);
  }
  if (guildBannerWrapper) SpawnGuildBanner(guild, *guildBannerWrapper, true);
  ShowPrivacy();
}

void GuildUI::ShowPrivacy() {
  if (privacyButtonLabel) privacyButtonLabel->SetText(GuildText::PrivacyButtonText(currentPrivacy));
  if (!privacyButtonImage) return;
  // The "on" sprite stands for InviteOnly. A missing sprite leaves the picture already shown.
  auto sprite = currentPrivacy == Common::GuildPrivacy::InviteOnly ? privacyButtonSpriteOn : privacyButtonSpriteOff;
  if (sprite) privacyButtonImage->Picture = sprite;
}

void GuildUI::Pulse() {
  if (formLabelAnimator) formLabelAnimator->Play(PulseState, 0);
}

void GuildUI::ChangeDescription(const std::string& text) {
  auto* server = GuildLinks::Requests();
  if (!guild || !server || text == guild->Description) return;
  auto self = Platform::HandleOf(this);
  // Shares ownership, so the reply can write to the record after the screen is gone. The handle to
  // the screen is tested separately.
  auto record = guild;
  server->UpdateGuildDescription(text, [self, record, text](const StatusResponse&) {
    // Kept in the record, so that the screen opens with it and typing the old text again is a change.
    record->Description = text;
    if (!self) return;
    if (self->descriptionLabel) self->descriptionLabel->SetText(GuildText::Literal(text));
    self->Pulse();
  });
}

// currentPrivacy moves in the reply, so two presses before the first reply, with Public shown,
// both ask for InviteOnly.
void GuildUI::ChangePrivacy() {
  auto* server = GuildLinks::Requests();
  if (!guild || !server) return;
  // Sent toggled, taken only when the server agrees: a refused change leaves the screen as it was.
  auto next =
      currentPrivacy == Common::GuildPrivacy::Public ? Common::GuildPrivacy::InviteOnly : Common::GuildPrivacy::Public;
  auto self = Platform::HandleOf(this);
  auto record = guild;
  server->UpdateGuildPrivacy(next, [self, record, next](const StatusResponse&) {
    record->Privacy = next;
    if (!self) return;
    // Must come before ShowPrivacy, which picks the text and sprite from this field.
    self->currentPrivacy = next;
    self->Pulse();
    self->ShowPrivacy();
  });
}

void GuildUI::ShowBannerChooser() {
  UIManager* ui = UIManager::Instance();
  if (!ui || !guild) return;
  auto record = guild;
  auto& chooser = ui->SpawnPopup<GuildBannerPopup>(GuildBannerPopup::Template, true);
  // The callback holds no screen: it runs after the screen has gone too.
  chooser.Init(guild->Banner(), [record](const std::shared_ptr<Common::GuildBannerDefinition>& chosen) {
    // Looked up when a banner is chosen, not when the popup opens, since the request manager may
    // have changed by then.
    auto* server = GuildLinks::Requests();
    if (!server || !chosen) return;
    server->UpdateGuildBanner(*chosen, [record, chosen](const StatusResponse&) { record->SetBanner(chosen); });
  });
}

void GuildUI::ChangeGuild() {
  if (UIManager* ui = UIManager::Instance()) ui->SpawnUIScreen<GuildMembershipUI>(GuildMembershipUI::Template);
}

void GuildUI::ShowRequests() {
  if (UIManager* ui = UIManager::Instance())
    ui->SpawnPopup<GuildMemberRequestsPopup>(GuildMemberRequestsPopup::Template, true);
}

}  // namespace Orrindel::Client
