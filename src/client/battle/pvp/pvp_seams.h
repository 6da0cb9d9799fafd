// What the arena widgets need of the session controller: the signed-in player, the local player's character
// in the current room, and the way back to the town. The session sets these when it starts.
#pragma once

#include <functional>
#include <memory>

namespace Orrindel::Common {
class Character;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct PvpSeams {
  static constexpr const char* PlayerCharacterSetEvent = "WorldController:PlayerCharacterSet";

  static std::function<std::shared_ptr<Common::Player>()> LocalPlayer;
  static std::function<std::shared_ptr<Common::Character>()> LocalCharacter;
  static std::function<void()> LoadTownHall;

  static std::shared_ptr<Common::Player> GetLocalPlayer() { return LocalPlayer ? LocalPlayer() : nullptr; }
  static std::shared_ptr<Common::Character> GetLocalCharacter() { return LocalCharacter ? LocalCharacter() : nullptr; }
};

}  // namespace Orrindel::Client
