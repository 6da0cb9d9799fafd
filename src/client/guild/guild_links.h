// What the guild screens need of the session and of screens in other folders: the signed-in player, the request
// manager, the player profile, the push-notification prompt and the town HUD's currency counters. The player and
// the requests default to the session's own; the others are set by their owners when the program starts (tests
// set their own) and do nothing while empty.
#pragma once

#include <functional>
#include <memory>

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

class ServerRequestManager;

struct GuildLinks {
  static inline std::function<std::shared_ptr<Common::Player>()> LocalPlayer;  // empty: the session's player
  static inline std::function<ServerRequestManager*()> Server;                 // empty: the session's requests
  // Opens the player profile screen on top of the current one and loads that player's current state by id.
  static inline std::function<void(const std::shared_ptr<Common::Player>&)> ShowPlayerProfile;
  // Asks the system for permission to show push notifications.
  static inline std::function<void()> PromptForPushPermission;
  // The town HUD's currency counters forced hidden (true) or given back (false) while the chat is open.
  static inline std::function<void(bool hide)> ForceHideResources;

  static std::shared_ptr<Common::Player> Player();
  // Null when no session runs.
  static ServerRequestManager* Requests();
};

}  // namespace Orrindel::Client
