// What analytics, the social accounts, the inbox, the news and push notifications need of the session: the
// signed-in player, the request manager, the build flag, the restart timeout and the restart, the data folder,
// and the screens of other folders that they open. Each entry starts out reaching the session controller and
// the configuration, so the running game needs no set-up; tests replace entries and put them back with Reset.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

class ServerRequestManager;

struct ServiceLinks {
  static std::function<std::shared_ptr<Common::Player>()> LocalPlayer;
  // Null once the session controller has gone: nothing can be sent then.
  static std::function<ServerRequestManager*()> Server;
  static std::function<bool()> IsDevelopmentBuild;
  // False once the session controller has gone (the application is quitting).
  static std::function<bool()> SessionAlive;
  static std::function<void(int seconds)> IncreaseRestartTimeout;
  static std::function<void()> RestartGame;
  // Where files that outlive a run are kept.
  static std::function<std::filesystem::path()> DataFolder;
  // Opens the profile screen "ui/players/player_ui" on that player, replacing an open one. Empty until the
  // profile screen's folder sets it.
  static std::function<void(uint32_t playerId)> ShowPlayerProfile;
  // Whether the tutorial holds the town's characters; false when nothing says.
  static std::function<bool()> IsTutorialActive;

  static std::shared_ptr<Common::Player> Player() { return LocalPlayer ? LocalPlayer() : nullptr; }
  static ServerRequestManager* Requests() { return Server ? Server() : nullptr; }
  static bool DevelopmentBuild() { return IsDevelopmentBuild && IsDevelopmentBuild(); }
  static bool TutorialActive() { return IsTutorialActive && IsTutorialActive(); }
  // Every entry back to the session's own.
  static void Reset() noexcept;
  // The session controller runs and has started its services: the session's entries may reach it from now.
  static void MarkSessionStarted();
};

}  // namespace Orrindel::Client
