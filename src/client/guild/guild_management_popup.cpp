/*
 * Checks a promote, demote or kick against the current ranks, asks for confirmation where the step
 * calls for it, and sends the request through one shared set of actions. Both popups take their
 * member in Init, and their actions do nothing until it has run. The administration popup combines
 * the roster row's permission rule with the target's rank, while the controls popup compares the
 * two ranks itself. Callbacks hold the popup by handle, since a confirmation or a reply can arrive
 * after it has gone.
 */
#include "client/guild/guild_management_popup.h"

#include <fmt/format.h>

#include "client/framework/ui/ui_manager.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_roster_ui.h"
#include "client/guild/guild_text.h"
#include "client/guild/guild_ui.h"
#include "client/net/guild_endpoint_records.h"
#include "client/net/server_request_manager.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {

using Status = Common::GuildMemberStatus;

// Ranks are compared as the enum's numbers; a player without a membership counts as 0.
int RankOf(const Common::Player& player) {
  return player.GuildMembership ? static_cast<int>(player.GuildMembership->Status) : 0;
}
// Looked up on each call, so a rank changed by an earlier reply counts in the next check. Without
// a local player it is 0.
int RankOfLocal() {
  auto local = GuildLinks::Player();
  return local ? RankOf(*local) : 0;
}

// The alerts of these popups are drawn above every canvas; the cancel action does nothing, and is there so
// that the back key cancels rather than confirms.
void Ask(const std::string& title, const std::string& message, const std::string& ok, std::function<void()> action) {
  // Without a UI manager no alert appears and the action is dropped, so nothing is sent
  // unconfirmed.
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        title, message, ok, std::move(action), "CANCEL", [] {}, true);
}

// Names inside the program's own sentences are shown literally.
std::string NameOf(const Common::Player& player) { return GuildText::Literal(player.Name()); }

// The event goes out before the close, so listeners are handed the popup while it is still open.
void Send(const char* event, const std::shared_ptr<Common::Player>& member, const Platform::Handle<UIPopup>& popup) {
  Common::GlobalEventManager::Instance().SendEvent(event, popup.Get(), member);
  if (popup) popup->Close();
}

}  // namespace

// ---- the shared actions

void GuildMemberActions::Promote(const std::shared_ptr<Common::Player>& target, Platform::Handle<UIPopup> popup) {
  auto* server = GuildLinks::Requests();
  if (!server || !target) return;
  server->PromoteGuildMember(*target, [popup = std::move(popup)](const UpdateGuildMembershipResponse& reply) {
    // The reply is the server's word on the acting player's own rank (a leader who handed over is an officer).
    if (auto local = GuildLinks::Player(); local && reply.UpdaterMembership)
      local->GuildMembership = reply.UpdaterMembership;
    // Sent after the local membership is replaced, so listeners that compare ranks already see the
    // new one.
    Send(GuildUI::PromotedGuildMemberEvent, reply.Player, popup);
  });
}

// The acting player's own membership is left alone here, unlike in Promote.
void GuildMemberActions::Demote(const std::shared_ptr<Common::Player>& target, Platform::Handle<UIPopup> popup) {
  auto* server = GuildLinks::Requests();
  if (!server || !target) return;
  server->DemoteGuildMember(*target, [popup = std::move(popup)](const UpdateGuildMembershipResponse& reply) {
    Send(GuildUI::DemotedGuildMemberEvent, reply.Player, popup);
  });
}

void GuildMemberActions::Kick(const std::shared_ptr<Common::Player>& target, Platform::Handle<UIPopup> popup) {
  auto* server = GuildLinks::Requests();
  if (!server || !target) return;
  // The event carries the target captured here, not a player from the reply; the capture also
  // keeps the record alive until then.
  server->KickGuildMember(*target, [popup = std::move(popup), target](const UpdateGuildMembershipResponse&) {
    Send(GuildUI::KickedGuildMemberEvent, target, popup);
  });
}

// ---- the administration popup

bool GuildManagementPopup::CanPromote(const Common::Player& target) {
  return GuildMemberEntry::CanAdministerPlayer(target);
}
bool GuildManagementPopup::CanDemote(const Common::Player& target) {
  // Demote needs a rank above Member and kick needs exactly Member, so one target never qualifies
  // for both: an officer has to be demoted before being kicked here.
  return GuildMemberEntry::CanAdministerPlayer(target) && RankOf(target) > static_cast<int>(Status::Member);
}
bool GuildManagementPopup::CanKick(const Common::Player& target) {
  return GuildMemberEntry::CanAdministerPlayer(target) && RankOf(target) == static_cast<int>(Status::Member);
}

// Either argument may be null: without a member the three rank buttons keep their state and the
// actions refuse; without a row nothing is moved.
void GuildManagementPopup::Init(std::shared_ptr<Common::Player> member, Platform::Handle<Platform::Node> row) {
  player = std::move(member);
  targetGO = std::move(row);
  UpdateUI();
}

void GuildManagementPopup::UpdateUI() {
  if (viewProfileButton) viewProfileButton->SetActive(true);
  if (player) {
    if (promoteButton) promoteButton->SetActive(CanPromote(*player));
    if (demoteButton) demoteButton->SetActive(CanDemote(*player));
    if (kickButton) kickButton->SetActive(CanKick(*player));
  }
  // Laid out before anything is measured, because the row's position and the panel's rectangle are
  // read just below.
  if (auto* canvas = GetNode().FindUp<Platform::Canvas>()) canvas->Layout();
  if (!targetGO) return;
  double rowY = targetGO->Position().Y;
  if (arrowGO) MoveToWorldY(*arrowGO, rowY);
  if (popupGO) {
    double y = rowY;
    // Only the panel is raised; the arrow keeps pointing at the row. A row at 150 with a panel 400
    // high puts the panel at 150 + 0.25 * 400 = 250, while a row at exactly 200 leaves it level.
    if (rowY < LowRowY) {
      if (auto* rect = popupGO->Find<Platform::UiRect>()) {
        Platform::Rect local = rect->LocalRect();
        // The panel's height in world units: its top-left corner minus its bottom-left one.
        double height =
            popupGO->LocalToWorld({local.X, local.Top(), 0}).Y - popupGO->LocalToWorld({local.X, local.Y, 0}).Y;
        y = rowY + 0.25 * height;
      }
    }
    MoveToWorldY(*popupGO, y);
  }
}

void GuildManagementPopup::MoveToWorldY(Platform::Node& node, double worldY) {
  // The layout places a rectangle from its offset each frame, so the offset is what moves.
  Platform::Vec3 at = node.Position();
  // Without a rectangle or a parent there is no offset to adjust, so the position is set directly.
  auto* rect = node.Find<Platform::UiRect>();
  Platform::Node* parent = node.Parent();
  if (!rect || !parent) return node.SetPosition({at.X, worldY, 0});
  // The offset is in the parent's space, so the world height is converted first and only the
  // difference is added: wanted -30 with the node now at 10 changes the offset by -40.
  double wanted = parent->WorldToLocal({at.X, worldY, 0}).Y;
  rect->Offset.Y += wanted - node.LocalPosition().Y;
  rect->Apply();
}

void GuildManagementPopup::ViewProfile() {
  // Calling an empty std::function throws, hence the test.
  if (player && GuildLinks::ShowPlayerProfile) GuildLinks::ShowPlayerProfile(player);
}

// The rank is checked again at the press, as the buttons show only what held at the last UpdateUI.
void GuildManagementPopup::PromoteGuildMember() {
  if (!player || !CanPromote(*player)) return;
  auto self = Platform::HandleOf(this);
  auto promote = [self] {
    if (self) self->Promote();
  };
  bool leader = RankOfLocal() == static_cast<int>(Status::Leader);
  // A leader raising a member is not asked: neither warning below applies, since the leader keeps
  // the rank and can still administer officers.
  if (leader && RankOf(*player) == static_cast<int>(Status::Member)) return Promote();
  if (leader)
    return Ask("Leadership Change",
               fmt::format("If you promote {} to guild leader, you will be demoted to a guild officer. Are you sure?",
                           NameOf(*player)),
               "Promote", promote);
  Ask("Confirm Promotion",
      fmt::format("Are you sure you want to promote {} to guild officer? Only the guild leader can administer "
                  "officers.",
                  NameOf(*player)),
      "Promote", promote);
}

void GuildManagementPopup::Promote() {
  // The cast gives a handle of the base type, which is what the shared actions take.
  GuildMemberActions::Promote(player, Platform::HandleOf(static_cast<UIPopup*>(this)));
}

void GuildManagementPopup::DemoteGuildMember() {
  if (!player || !CanDemote(*player)) return;
  GuildMemberActions::Demote(player, Platform::HandleOf(static_cast<UIPopup*>(this)));
}

void GuildManagementPopup::KickGuildMember() {
  if (!player || !CanKick(*player)) return;
  auto self = Platform::HandleOf(static_cast<UIPopup*>(this));
  // The alert's action keeps its own reference to the member, so a confirmed kick is sent even if
  // this popup has closed meanwhile.
  auto target = player;
  Ask("Confirm Kick",
      fmt::format("Are you sure you want to kick {} from the guild? This action will happen immediately.",
                  NameOf(*player)),
      "Kick", [target, self] { GuildMemberActions::Kick(target, self); });
}

// ---- the controls popup

void GuildMemberControlsPopup::Init(std::shared_ptr<Common::Player> member) {
  player = std::move(member);
  if (!player) return;
  if (nameLabel) nameLabel->SetText(GuildText::FormattedPlayerName(player.get()));
  int rank = RankOf(*player), local = RankOfLocal();
  // Strictly lower, so equals get no buttons. An officer viewing a member gets kick and promote
  // but not demote; a leader viewing an officer gets all three.
  bool lower = rank < local;
  if (kickButtonGO) kickButtonGO->SetActive(lower);
  if (promoteButtonGO) promoteButtonGO->SetActive(lower);
  if (demoteButtonGO) demoteButtonGO->SetActive(lower && rank > static_cast<int>(Status::Member));
}

void GuildMemberControlsPopup::PromoteGuildMember() {
  if (!player || RankOf(*player) >= RankOfLocal()) return;
  auto self = Platform::HandleOf(static_cast<UIPopup*>(this));
  auto target = player;
  // Holds the member itself rather than reading it through the popup, so confirming still works
  // once the popup is gone.
  auto promote = [target, self] { GuildMemberActions::Promote(target, self); };
  bool leader = RankOfLocal() == static_cast<int>(Status::Leader);
  if (leader && RankOf(*player) == static_cast<int>(Status::Member)) return promote();
  if (leader)
    return Ask("Leadership Change",
               fmt::format("If you promote {} to guild leader, you will be demoted to a guild officer. Are you sure?",
                           NameOf(*player)),
               "Promote", promote);
  Ask("Confirm Promotion",
      fmt::format("Are you sure you want to promote {} to guild officer? Only guild leaders can administer officers.",
                  NameOf(*player)),
      "Promote", promote);
}

void GuildMemberControlsPopup::DemoteGuildMember() {
  // Repeats the demote button's conditions and also requires the local player to be at least an
  // officer.
  if (!player || RankOfLocal() < static_cast<int>(Status::Officer) || RankOf(*player) >= RankOfLocal() ||
      RankOf(*player) <= static_cast<int>(Status::Member))
    return;
  GuildMemberActions::Demote(player, Platform::HandleOf(static_cast<UIPopup*>(this)));
}

void GuildMemberControlsPopup::KickGuildMember() {
  // Any lower rank may be kicked from here, so a leader can kick an officer without demoting
  // first, unlike in the administration popup.
  if (!player || RankOf(*player) >= RankOfLocal()) return;
  auto self = Platform::HandleOf(static_cast<UIPopup*>(this));
  auto target = player;
  Ask("Confirm Kick",
      fmt::format("Are you sure you want to kick {} from the guild? This action will happen immediately.",
                  NameOf(*player)),
      "Kick", [target, self] { GuildMemberActions::Kick(target, self); });
}

}  // namespace Orrindel::Client
