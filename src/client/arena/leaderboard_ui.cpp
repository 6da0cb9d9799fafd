/*
 * Shows the player and guild rankings as two lists behind tabs. Opening the screen requests both
 * at once, and each reply fills its own container whenever it arrives, whichever tab is showing.
 * Switching tabs therefore sends no request: it flips one flag, and UpdateUI derives the visible
 * list and the look of both tabs from it. Rows get their position from their order in the reply.
 */
#include "client/arena/leaderboard_ui.h"

#include "client/arena/arena_links.h"
#include "client/arena/arena_texts.h"
#include "client/arena/leaderboard_records.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/pvp_records.h"
#include "client/net/server_request_manager.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "platform/ui/button.h"

namespace Orrindel::Client {

void LeaderboardEntryBase::ShowPosition(int position) {
  if (positionBG && !positionSprites.empty()) {
    // The first three places have their own sprites and the rest share the last. With four
    // sprites, position 2 takes index 1 and position 7 takes index 3. The clamp below covers a
    // short list: with two sprites, position 3 falls back from index 2 to index 1.
    size_t index = position >= 1 && position <= 3 ? static_cast<size_t>(position - 1) : positionSprites.size() - 1;
    positionBG->Picture = positionSprites[std::min(index, positionSprites.size() - 1)];
  }
  if (positionLabel) positionLabel->SetText(NumberExtensions::ToUIString(position));
}

void LeaderboardEntryBase::MarkOwnRow() {
  // Tints the image on the row's own node; a row without one there stays unmarked.
  if (auto* image = GetNode().Find<Platform::Image>()) image->Colour = OwnRowColor;
}

void LeaderboardPlayerEntry::Init(std::shared_ptr<Common::Player> shown, int position) {
  player = std::move(shown);
  // Shown before the null test, so a missing record still takes up its numbered place.
  ShowPosition(position);
  if (!player) return;
  if (nameLabel) nameLabel->SetText(UIUtils::GetFormattedPlayerName(*player));
  // The level is plain and the trophies go through ToUIString, the reverse of the battle log's
  // rows.
  if (levelLabel) levelLabel->SetText(std::to_string(player->Level()));
  if (rankingLabel) rankingLabel->SetText(NumberExtensions::ToUIString(player->Trophies()));
  auto guild = player->Guild();
  if (guild && guild != Common::Guild::Empty()) {
    if (guildBannerWrapper) ArenaTexts::ShowGuildBanner(*guildBannerWrapper, guild, false);
    if (guildNameLabel) guildNameLabel->SetText(ArenaTexts::FormattedGuildName(*guild));
  }
  auto local = ArenaLinks::Player();
  if (local && local->Id == player->Id) MarkOwnRow();
}

void LeaderboardPlayerEntry::InspectPlayer() {
  // Passes the id rather than the record, so the profile is loaded afresh instead of being shown
  // from the ranking's data.
  if (player && ArenaLinks::OpenPlayerProfileById) ArenaLinks::OpenPlayerProfileById(player->Id);
}

void LeaderboardGuildEntry::Init(std::shared_ptr<Common::Guild> shown, int position) {
  guild = std::move(shown);
  ShowPosition(position);
  if (!guild) return;
  const auto& leader = guild->Leader();
  // In a guild row this label names the leader; the guild's own name goes to guildNameLabel. With
  // no leader, or one without a name, the label is blanked.
  if (nameLabel)
    nameLabel->SetText(leader && !leader->Name().empty() ? "Leader: " + UIUtils::GetFormattedPlayerName(*leader)
                                                         : std::string());
  if (rankingLabel) rankingLabel->SetText(NumberExtensions::ToUIString(guild->Trophies()));
  if (guildBannerWrapper) ArenaTexts::ShowGuildBanner(*guildBannerWrapper, guild, true);
  if (guildNameLabel) guildNameLabel->SetText(ArenaTexts::FormattedGuildName(*guild));
  auto local = ArenaLinks::Player();
  if (local && guild->Id == local->GuildId()) MarkOwnRow();
  // Without tuning data the limit reads 0, so a guild of 12 shows "12/0".
  int limit = Common::Tuning::Current() ? Common::Tuning::Current()->General()->GuildMaxMembers : 0;
  if (membersLabel) membersLabel->SetText(std::to_string(guild->MemberCount) + "/" + std::to_string(limit));
}

void LeaderboardGuildEntry::InspectGuild() {
  if (guild && ArenaLinks::OpenGuildInfo) ArenaLinks::OpenGuildInfo(guild);
}

void LeaderboardUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  // Either reply may come after the screen has closed, so both callbacks test this handle before
  // touching it.
  auto self = Platform::HandleOf(this);
  if (auto* server = ArenaLinks::Requests()) {
    server->GetPVPLeaderboard([self](const PVPLeaderboardResponse& reply) {
      if (self) self->ShowPlayers(reply);
    });
  }
  if (ArenaLinks::GetGuildLeaderboard) {
    ArenaLinks::GetGuildLeaderboard([self](const GuildLeaderboardResponse& reply) {
      if (self) self->ShowGuilds(reply);
    });
  }
  // Runs without waiting for the replies, so the tabs are styled and one list is hidden from the
  // start.
  UpdateUI();
}

void LeaderboardUI::ShowPlayers(const PVPLeaderboardResponse& reply) {
  if (!reply.Players || !leaderboardPlayerEntryPrefab || !leaderboardPlayerEntriesContainer) return;
  int position = 0;
  // The position is raised before it is passed on, so the first row is 1. Rows are appended, and
  // earlier ones are not removed.
  for (const auto& player : *reply.Players)
    SceneObjectUtils::SpawnPrefabAs<LeaderboardPlayerEntry>(*leaderboardPlayerEntryPrefab,
                                                            leaderboardPlayerEntriesContainer.Get())
        .Init(player, ++position);
}

void LeaderboardUI::ShowGuilds(const GuildLeaderboardResponse& reply) {
  // A reply without a guild list, or a missing prefab or container, leaves the tab empty without
  // affecting the players' list.
  if (!reply.Guilds || !leaderboardGuildEntryPrefab || !leaderboardGuildEntriesContainer) return;
  int position = 0;
  for (const auto& guild : *reply.Guilds)
    SceneObjectUtils::SpawnPrefabAs<LeaderboardGuildEntry>(*leaderboardGuildEntryPrefab,
                                                           leaderboardGuildEntriesContainer.Get())
        .Init(guild, ++position);
}

void LeaderboardUI::PlayersButtonClicked() {
  isPlayerTabSelected = true;
  UpdateUI();
}

void LeaderboardUI::GuildsButtonClicked() {
  isPlayerTabSelected = false;
  UpdateUI();
}

// The selected tab's button is disabled, so only the other tab can be pressed. The button, image
// and label are each optional.
void LeaderboardUI::StyleTab(Platform::Node* tab, bool selected) {
  if (!tab) return;
  if (auto* button = tab->FindDown<Platform::Button>(true)) button->SetInteractable(!selected);
  if (auto* image = tab->FindDown<Platform::Image>(true))
    image->Colour = selected ? buttonSelectedColor : buttonUnselectedColor;
  if (auto* label = tab->FindDown<Platform::Label>(true))
    label->Colour = selected ? Platform::Color::White() : UnselectedLabelColor;
}

// Both lists and both tabs follow the same flag, so exactly one side is selected; call this after
// each change to isPlayerTabSelected.
void LeaderboardUI::UpdateUI() {
  if (leaderboardPlayerEntriesGO) leaderboardPlayerEntriesGO->SetActive(isPlayerTabSelected);
  if (leaderboardGuildEntriesGO) leaderboardGuildEntriesGO->SetActive(!isPlayerTabSelected);
  StyleTab(playersButton.Get(), isPlayerTabSelected);
  StyleTab(guildsButton.Get(), !isPlayerTabSelected);
}

}  // namespace Orrindel::Client
