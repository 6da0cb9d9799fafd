/*
 * Drives the screen where a guild is found or founded. The search panel asks the server for guilds
 * and spawns a row for each non-null result, and a row opens the info popup of its guild. The
 * founding panel gathers name, description, privacy and banner, checks the cost and sends the
 * creation request. The outcomes reach the screen as events on the global bus, and it closes on
 * hearing one. Server replies and popup choices arrive later, so their callbacks hold a handle to
 * the component and test it before they touch its state.
 */
#include "client/guild/guild_membership_ui.h"

#include <fmt/format.h>

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/guild/guild_banner.h"
#include "client/guild/guild_info_ui.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_text.h"
#include "client/guild/guild_ui.h"
#include "client/net/guild_endpoint_records.h"
#include "client/net/server_request_manager.h"
#include "common/data/general_tuning.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

std::shared_ptr<Common::GeneralTuning> General() { return Common::Tuning::CurrentTuning()->General(); }

}  // namespace

// ---- the screen

void GuildMembershipUI::OnEnabled() {
  // The base class runs first here and last in OnDisabled, so the listeners exist only inside the
  // base's enabled span.
  UIScreen::OnEnabled();
  auto& bus = Common::GlobalEventManager::Instance();
  for (const char* event : {JoinedGuildEvent, CreatedGuildEvent, RequestedGuildInviteEvent})
    bus.AddListener(event, Platform::HandleOf(this), &GuildMembershipUI::OnMembershipChanged);
}

void GuildMembershipUI::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  // Has to name the same three events as OnEnabled; one left out would stay subscribed after the
  // screen is disabled.
  for (const char* event : {JoinedGuildEvent, CreatedGuildEvent, RequestedGuildInviteEvent})
    bus.RemoveListener(event, Platform::HandleOf(this), &GuildMembershipUI::OnMembershipChanged);
  UIScreen::OnDisabled();
}

void GuildMembershipUI::OnMembershipChanged(std::string_view name, Object*, const std::any& data) {
  if (name == JoinedGuildEvent) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload
    // of another type, or a null guild, skips the banner event and the screen still closes.
    if (const auto* guild = std::any_cast<std::shared_ptr<Common::Guild>>(&data); guild && *guild)
      Common::GlobalEventManager::Instance().SendEvent(GuildUI::ChangedBannerEvent, this, (*guild)->Banner());
  }
  Close();
}

void GuildMembershipUI::ShowJoinGuildPanel() {
  // Neither panel is deactivated: moving one to last sibling puts it over the other. The shown
  // panel's tab button is then disabled and the other one enabled.
  if (joinGuildPanel) joinGuildPanel->SetLastSibling();
  if (createGuildTabButton) createGuildTabButton->SetInteractable(true);
  if (joinGuildTabButton) joinGuildTabButton->SetInteractable(false);
}

void GuildMembershipUI::ShowCreateGuildPanel() {
  if (createGuildPanel) createGuildPanel->SetLastSibling();
  if (joinGuildTabButton) joinGuildTabButton->SetInteractable(true);
  if (createGuildTabButton) createGuildTabButton->SetInteractable(false);
}

// ---- the search

void JoinGuildPanel::OnCreated() {
  // The field is emptied before it is read back, so the remembered text starts out equal to the
  // field's and SearchForGuilds sends nothing until the player has typed something.
  if (searchField) searchField->SetText("");
  currentSearchString = searchField ? searchField->Text() : std::string();
}

void JoinGuildPanel::OnEnabled() {
  // Rows left from an earlier search are kept when the panel is shown again. Search is called
  // directly because the remembered text starts as the emptied field's, and SearchForGuilds would
  // take an empty search for a repeat.
  if (!HasRows()) Search("");
}

bool JoinGuildPanel::HasRows() const { return guildEntryContainer && guildEntryContainer->ChildCount() > 0; }

void JoinGuildPanel::SearchForGuilds() {
  std::string text = searchField ? searchField->Text() : std::string();
  // Compared with the last search that was answered, not the last one sent: once "abc" has
  // succeeded, submitting "abc" again stops here, but after a failed "abc" the same text goes out
  // again.
  if (text == currentSearchString) return;
  Search(text);
}

void JoinGuildPanel::Search(const std::string& text) {
  auto* server = GuildLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  // The text is remembered and the rows replaced only on success: a failed search changes nothing.
  server->SearchGuilds(text, [self, text](const GuildsResponse& reply) {
    if (!self) return;
    self->currentSearchString = text;
    self->PopulateGuilds(reply.Guilds);
  });
}

void JoinGuildPanel::PopulateGuilds(const std::vector<std::shared_ptr<Common::Guild>>& guilds) {
  // Both are checked before anything is destroyed, so a missing prefab leaves the old rows in
  // place.
  if (!guildEntryContainer || !guildEntryPrefab) return;
  SceneObjectUtils::DestroyChildren(*guildEntryContainer);
  for (const auto& guild : guilds)
    if (guild) SceneObjectUtils::SpawnPrefabAs<GuildEntry>(*guildEntryPrefab, guildEntryContainer.Get()).Init(guild);
}

// ---- a search row

void GuildEntry::Init(std::shared_ptr<Common::Guild> g) {
  // Stored before the null test, because ShowGuildInfoPopup reads it later; a row given no guild
  // keeps its labels as they were and opens nothing.
  guild = std::move(g);
  if (!guild) return;
  if (nameLabel) nameLabel->SetText(GuildText::FormattedGuildName(*guild));
  // For example, 12 members under a maximum of 50 read "12/50".
  if (memberCountLabel) memberCountLabel->SetText(fmt::format("{}/{}", guild->MemberCount, General()->GuildMaxMembers));
  if (guildBannerWrapper) GuildUI::SpawnGuildBanner(guild, *guildBannerWrapper, true);
}

void GuildEntry::ShowGuildInfoPopup() {
  UIManager* ui = UIManager::Instance();
  if (!ui || !guild || !guildInfoPopupPrefab) return;
  ui->SpawnPopup<GuildInfoUI>(*guildInfoPopupPrefab).Init(guild);
}

// ---- the founding form

void CreateGuildPanel::OnFirstFrame() {
  auto general = General();
  // The label shows the quantity of the first cost entry, or 0 when the list is empty. CreateGuild
  // checks the whole list.
  int price = general->CreateGuildResources.empty() ? 0 : general->CreateGuildResources.front().Quantity;
  if (createButtonLabel)
    createButtonLabel->SetText(
        fmt::format("Create Guild\n{} <sprite name=\"gold\">", NumberExtensions::ToUIString(price)));
  // Sets the button for the text the field starts with; from then on GuildNameUpdated does it on
  // each change. Without a name field the button stays disabled here.
  if (createButton)
    createButton->SetInteractable(nameInputField && !StringExtensions::IsNullOrWhiteSpace(nameInputField->Text()));
  currentPrivacy = Common::GuildPrivacy::Public;
  const auto& sheet = Common::Tuning::Current()->GuildBanners;
  // The sheet's first entry is the starting banner. With no sheet or an empty one it is null, and
  // CreateGuildInternal sends nothing until a banner has been chosen.
  currentBanner = sheet && !sheet->empty() ? sheet->begin()->second : nullptr;
  if (guildBannerWrapper) GuildUI::SpawnGuildBanner(currentBanner, *guildBannerWrapper, true);
  ShowPrivacy();
}

void CreateGuildPanel::GuildNameUpdated(const std::string& value) {
  if (createButton) createButton->SetInteractable(!StringExtensions::IsNullOrWhiteSpace(value));
}

void CreateGuildPanel::ChangePrivacy() {
  currentPrivacy =
      currentPrivacy == Common::GuildPrivacy::Public ? Common::GuildPrivacy::InviteOnly : Common::GuildPrivacy::Public;
  ShowPrivacy();
}

void CreateGuildPanel::ShowPrivacy() {
  if (privacyButtonLabel) privacyButtonLabel->SetText(GuildText::PrivacyButtonText(currentPrivacy));
  // The "on" sprite stands for invite-only. A missing sprite leaves the picture as it was.
  auto sprite = currentPrivacy == Common::GuildPrivacy::InviteOnly ? privacyButtonSpriteOn : privacyButtonSpriteOff;
  if (privacyButtonImage && sprite) privacyButtonImage->Picture = sprite;
}

void CreateGuildPanel::ShowBannerChooser() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto self = Platform::HandleOf(this);
  ui->SpawnPopup<GuildBannerPopup>(GuildBannerPopup::Template, true)
      .Init(
          currentBanner,
          [self](const std::shared_ptr<Common::GuildBannerDefinition>& chosen) {
            // A null choice keeps the earlier banner, so the popup cannot clear it.
            if (self && chosen) self->currentBanner = chosen;
          },
          true);
}

void CreateGuildPanel::CreateGuild() {
  auto player = GuildLinks::Player();
  if (!player) return;
  // Starts true, so an empty cost list counts as affordable. The first entry the player cannot pay
  // ends the checks and leads to the gem offer.
  bool affordable = true;
  for (const auto& cost : General()->CreateGuildResources) {
    if (!affordable) break;
    affordable = player->CanSpendResource(*cost.Definition(), cost.Quantity);
  }
  if (affordable) return CreateGuildInternal(false);

  auto self = Platform::HandleOf(this);
  auto withGems = [self] {
    if (self) self->CreateGuildInternal(true);
  };
  const char* title = "Not Enough Resources";
  const char* message =
      "You don't have enough resources to create a guild. Would you like to spend gems to create one?";
  int gems = General()->CreateGuildGemCost;
  // Returning here keeps the plain alert from opening as well. On either path the guild is
  // requested only when withGems is called; cancelling the plain alert does nothing.
  if (ShowGemAlert) return ShowGemAlert(title, message, gems, withGems);
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert(title, message, fmt::format("{} <sprite name=\"gem\">", NumberExtensions::ToUIString(gems)), withGems,
                  "CANCEL", [] {});
}

void CreateGuildPanel::CreateGuildInternal(bool withGems) {
  auto* server = GuildLinks::Requests();
  // The form is read when the request is sent, not when the button was pressed, so the gem path
  // sends whatever the fields hold at the moment of confirmation.
  if (!server || !currentBanner) return;
  std::string name = nameInputField ? nameInputField->Text() : std::string();
  std::string description = descriptionInputField ? descriptionInputField->Text() : std::string();
  auto self = Platform::HandleOf(this);
  server->CreateGuild(
      name, description, currentPrivacy, *currentBanner, withGems, [self](const CreateGuildResponse& reply) {
        // A reply without a guild leaves player and screen unchanged, so the form stays open for
        // another try.
        if (!reply.Guild) return;
        if (auto player = GuildLinks::Player()) {
          // The player is updated before the events go out, so listeners already find the new
          // guild and balance on the player. The resources are replaced by the server's figures,
          // not reduced by a cost worked out here.
          player->JoinGuild(reply.Guild, reply.Status);
          player->SetResources(std::make_shared<Common::Player::ResourceMap>(reply.PlayerResources));
        }
        // The handle serves only as the sender. It is not tested first, because the player must be
        // updated and the events sent even if the panel is gone by now.
        Common::GlobalEventManager::Instance().SendEvent(GuildMembershipUI::CreatedGuildEvent, self.Get(), reply.Guild);
        // As a join does: the chat and the HUD follow the new guild at once.
        if (GuildManager* manager = GuildManager::Running()) manager->JoinedGuildEvent.Invoke({reply.Guild});
      });
}

}  // namespace Orrindel::Client
