// The open requests to join the player's guild, for its leader and officers: one row per request, approved or
// rejected in place. It loads once when it first runs; answered rows go without a reload. An approval's reply
// adds the member to the local guild record even after the popup has closed.
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

struct GuildMembershipRequest;

class GuildMemberRequestsPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/guilds/guild_member_requests_popup";

  std::shared_ptr<const Platform::Template> guildMemberRequestEntryPrefab;
  Platform::Handle<Platform::Node> guildMemberRequestEntriesContainer, emptyLabelGO;

  static constexpr auto Fields() {
    using T = GuildMemberRequestsPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"guildMemberRequestEntryPrefab", &T::guildMemberRequestEntryPrefab},
                   Field{"guildMemberRequestEntriesContainer", &T::guildMemberRequestEntriesContainer},
                   Field{"emptyLabelGO", &T::emptyLabelGO}});
  }

 protected:
  void OnFirstFrame() override;
};

class GuildMembershipRequestEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> levelLabel, nameLabel;
  static constexpr auto Fields() {
    using T = GuildMembershipRequestEntry;
    return std::tuple{Field{"levelLabel", &T::levelLabel}, Field{"nameLabel", &T::nameLabel}};
  }

  void Init(const GuildMembershipRequest& request);
  void ApproveRequest();
  void RejectRequest();
  const std::shared_ptr<Common::Player>& GetPlayer() const { return player; }

 private:
  std::shared_ptr<Common::Player> player;
};

}  // namespace Orrindel::Client
