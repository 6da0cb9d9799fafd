// The tools of a guild's leader and officers for one member: the administration popup that a roster row opens
// beside itself (profile, promote, demote, kick), and an older controls popup with the same actions decided by
// rank alone, which nothing opens. Each closes after a successful action; replies change the player model and
// are announced on the bus whether the popup is still there or not.
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

struct UpdateGuildMembershipResponse;

class GuildManagementPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/guilds/guild_management_popup";
  static constexpr double LowRowY = 200;  // world units: rows below this get the panel raised

  Platform::Handle<Platform::Node> viewProfileButton, promoteButton, demoteButton, kickButton, popupGO, arrowGO;
  std::shared_ptr<Common::Player> player;     // the member administered
  Platform::Handle<Platform::Node> targetGO;  // the member's row

  static constexpr auto Fields() {
    using T = GuildManagementPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"viewProfileButton", &T::viewProfileButton}, Field{"promoteButton", &T::promoteButton},
                   Field{"demoteButton", &T::demoteButton}, Field{"kickButton", &T::kickButton},
                   Field{"popupGO", &T::popupGO}, Field{"arrowGO", &T::arrowGO}});
  }

  void Init(std::shared_ptr<Common::Player> member, Platform::Handle<Platform::Node> row);
  void UpdateUI();
  void ViewProfile();
  void PromoteGuildMember();
  void DemoteGuildMember();
  void KickGuildMember();

  // The actions the local player may take on the member.
  static bool CanPromote(const Common::Player& target);
  static bool CanDemote(const Common::Player& target);
  static bool CanKick(const Common::Player& target);

 private:
  void Promote();
  // Moves a laid-out node so that its world position has this y; x stays.
  static void MoveToWorldY(Platform::Node& node, double worldY);
};

class GuildMemberControlsPopup : public UIPopup {
 public:
  Platform::Handle<Platform::Label> nameLabel;
  Platform::Handle<Platform::Node> promoteButtonGO, demoteButtonGO, kickButtonGO;

  static constexpr auto Fields() {
    using T = GuildMemberControlsPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"promoteButtonGO", &T::promoteButtonGO},
                   Field{"demoteButtonGO", &T::demoteButtonGO}, Field{"kickButtonGO", &T::kickButtonGO}});
  }

  void Init(std::shared_ptr<Common::Player> member);
  void PromoteGuildMember();
  void DemoteGuildMember();
  void KickGuildMember();

 private:
  std::shared_ptr<Common::Player> player;
};

// The shared steps of the three actions once asked and allowed: the request, then the model, the bus and the
// close of the popup that asked (when it is still there).
struct GuildMemberActions {
  static void Promote(const std::shared_ptr<Common::Player>& target, Platform::Handle<UIPopup> popup);
  static void Demote(const std::shared_ptr<Common::Player>& target, Platform::Handle<UIPopup> popup);
  static void Kick(const std::shared_ptr<Common::Player>& target, Platform::Handle<UIPopup> popup);
};

}  // namespace Orrindel::Client
