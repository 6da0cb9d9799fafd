/*
 * Fills the guild roster and runs its member rows. Showing the screen, or hearing of a promotion
 * or demotion, empties the list and asks the server for the members; the reply spawns a numbered
 * row for each in the order received. A row compares the guild status of the local player with its
 * member's to decide whether selecting it opens the management popup or the profile, and scrolls
 * itself into view first. A kick is handled by the row itself, which listens on the bus while
 * enabled and destroys its node.
 */
#include "client/guild/guild_roster_ui.h"

#include <fmt/format.h>

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_management_popup.h"
#include "client/guild/guild_text.h"
#include "client/guild/guild_ui.h"
#include "client/net/server_request_manager.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

constexpr double kSnapMargin = 10;  // canvas units kept between a snapped row and the window's edge

// A player without a membership ranks 0. Callers compare these numbers, so the values of the
// status enum must rise with authority.
int RankOf(const Common::Player& player) {
  return player.GuildMembership ? static_cast<int>(player.GuildMembership->Status) : 0;
}

// Null when the payload is of another type. The result points into data and must not outlive it.
const std::shared_ptr<Common::Player>* PlayerOf(const std::any& data) {
  return std::any_cast<std::shared_ptr<Common::Player>>(&data);
}

}  // namespace

// ---- the roster

void GuildRosterUI::OnEnabled() {
  UIScreen::OnEnabled();
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(GuildUI::PromotedGuildMemberEvent, Platform::HandleOf(this), &GuildRosterUI::OnRankChanged);
  bus.AddListener(GuildUI::DemotedGuildMemberEvent, Platform::HandleOf(this), &GuildRosterUI::OnRankChanged);
  Refresh();
}

void GuildRosterUI::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.RemoveListener(GuildUI::PromotedGuildMemberEvent, Platform::HandleOf(this), &GuildRosterUI::OnRankChanged);
  bus.RemoveListener(GuildUI::DemotedGuildMemberEvent, Platform::HandleOf(this), &GuildRosterUI::OnRankChanged);
  UIScreen::OnDisabled();
}

void GuildRosterUI::OnRankChanged(std::string_view, Object*, const std::any&) { Refresh(); }

void GuildRosterUI::Refresh() {
  // Cleared before the checks below, so without a server, a player or a guild the list is left
  // empty and not out of date.
  if (guildMemberEntriesContainer) SceneObjectUtils::DestroyChildren(*guildMemberEntriesContainer);
  auto* server = GuildLinks::Requests();
  auto player = GuildLinks::Player();
  if (!server || !player || !player->Guild()) return;
  auto self = Platform::HandleOf(this);
  server->GetGuildMembers(*player->Guild(), [self](const ServerRequestManager::PlayerList& members) {
    // Checked again because the reply comes later, when the screen or its list may be gone.
    if (!self || !self->guildMemberEntriesContainer || !self->guildMemberPrefab) return;
    auto* rect = self->guildMemberEntriesContainer->Find<Platform::UiRect>();
    // Without a rect the rows get an empty handle, and their SnapTo then does nothing.
    auto container = rect ? Platform::HandleOf(rect) : Platform::Handle<Platform::UiRect>();
    int rank = 0;
    for (const auto& member : members) {
      auto& row = SceneObjectUtils::SpawnPrefabAs<GuildMemberEntry>(*self->guildMemberPrefab,
                                                                    self->guildMemberEntriesContainer.Get());
      // The number is the member's place in the reply, counted from 1: the third member shows 3. A
      // null member still takes up a row and a number.
      row.Init(++rank, member, self->scrollRect, container, true);
    }
  });
}

// ---- a member's row

bool GuildMemberEntry::CanAdministerPlayer(const Common::Player& target) {
  auto local = GuildLinks::Player();
  if (!local || !local->Guild() || !target.Guild()) return false;
  // The comparison is strict, so two officers cannot administer each other, and nobody can
  // administer themselves.
  return Common::Guild::Equals(local->Guild(), target.Guild()) && RankOf(target) < RankOf(*local);
}

void GuildMemberEntry::Init(int guildRank, std::shared_ptr<Common::Player> member,
                            Platform::Handle<Platform::ScrollView> scroll, Platform::Handle<Platform::UiRect> list,
                            bool manage) {
  player = std::move(member);
  scrollRect = std::move(scroll);
  container = std::move(list);
  if (!player) return;
  // Decided once, when the row is filled. After a rank change it is the roster's Refresh, which
  // builds new rows, that brings it up to date.
  showMemberManagement = manage && CanAdministerPlayer(*player);

  int rank = RankOf(*player);
  bool leader = rank == static_cast<int>(Common::GuildMemberStatus::Leader);
  bool officer = rank == static_cast<int>(Common::GuildMemberStatus::Officer);
  if (statusIcon) {
    // The icon's node is switched off for ranks that have no sprite, so no empty or leftover
    // picture shows.
    statusIcon->GetNode().SetActive(leader || officer);
    if (leader || officer) statusIcon->Picture = leader ? leaderIconSprite : officerIconSprite;
  }
  if (guildRankLabel) guildRankLabel->SetText(NumberExtensions::ToUIString(guildRank));
  if (nameLabel) nameLabel->SetText(GuildText::FormattedPlayerName(player.get()));
  if (levelLabel) levelLabel->SetText(std::to_string(player->Level()));
  if (trophiesLabel) trophiesLabel->SetText(NumberExtensions::ToUIString(player->Trophies()));
  if (lastSeenAtLabel) lastSeenAtLabel->SetText(TimeUtils::RelativeUTCDate(player->LastSeenAt));
  auto local = GuildLinks::Player();
  // Matched by Id, since the member in the list need not be the same object as the local player.
  if (local && local->Id == player->Id) {
    if (auto* image = GetNode().Find<Platform::Image>()) image->Colour = OwnRowColor;
  }
}

void GuildMemberEntry::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(GuildUI::KickedGuildMemberEvent, Platform::HandleOf(this),
                                                     &GuildMemberEntry::OnKicked);
}

void GuildMemberEntry::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(GuildUI::KickedGuildMemberEvent, Platform::HandleOf(this),
                                                        &GuildMemberEntry::OnKicked);
}

void GuildMemberEntry::OnKicked(std::string_view, Object*, const std::any& data) {
  const auto* kicked = PlayerOf(data);
  // Each row hears every kick, and the Id picks out the one to remove. The other rows keep their
  // numbers.
  if (kicked && *kicked && player && (*kicked)->Id == player->Id) GetNode().Destroy();
}

void GuildMemberEntry::SelectGuildMember() {
  if (!player) return;
  // Scrolled first, so that the row is in view when the popup that targets it opens.
  if (scrollRect) SnapTo();
  auto local = GuildLinks::Player();
  bool own = local && local->Id == player->Id;
  UIManager* ui = UIManager::Instance();
  if (showMemberManagement && !own && ui) {
    auto& popup = ui->SpawnPopup<GuildManagementPopup>(GuildManagementPopup::Template, true);
    popup.player = player;
    popup.targetGO = Platform::HandleOf(&GetNode());
    popup.UpdateUI();
    return;
  }
  // A hook set from outside; while it is empty, selecting the row only scrolls the list.
  if (GuildLinks::ShowPlayerProfile) GuildLinks::ShowPlayerProfile(player);
}

void GuildMemberEntry::SnapTo() {
  auto* window = scrollRect ? scrollRect->GetNode().Find<Platform::UiRect>() : nullptr;
  auto* row = GetNode().Find<Platform::UiRect>();
  if (!window || !row || !container) return;
  Platform::Rect bounds = window->LocalRect();
  Platform::Node& view = scrollRect->GetNode();
  // The row's position in the window's own coordinates, treated below as the row's centre, with Y
  // growing upwards.
  double p = view.WorldToLocal(GetNode().Position()).Y;
  double h = row->Height();
  // The centre must stay half a row plus the margin inside each edge. With edges at 0 and 400 and
  // a row 60 high, top is 360 and bottom 40: a row at 390 moves the list by -30, one at 10 by +30,
  // and one at 200 leaves it alone.
  double top = bounds.Top() - h * 0.5 - kSnapMargin;
  double bottom = bounds.Y + h * 0.5 + kSnapMargin;
  Platform::Vec2 offset = container->Offset;
  if (p > top)
    offset.Y -= p - top;
  else if (p < bottom)
    offset.Y += bottom - p;
  container->Offset = offset;
  container->Apply();
}

}  // namespace Orrindel::Client
