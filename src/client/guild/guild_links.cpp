#include "client/guild/guild_links.h"

#include "client/session/game_controller.h"

namespace Orrindel::Client {

// Without a running session (the content check instantiates templates in a bare scene) there is neither.
std::shared_ptr<Common::Player> GuildLinks::Player() {
  if (LocalPlayer) return LocalPlayer();
  try {
    return GameController::GetPlayer();
  } catch (const std::exception&) {
    return nullptr;
  }
}

ServerRequestManager* GuildLinks::Requests() {
  if (Server) return Server();
  try {
    return GameController::Instance() ? &GameController::Server() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace Orrindel::Client
