// The names of the custom properties that the room client sets on the local room player and on a battle room.
#pragma once

#include <string_view>

namespace Orrindel::Common::NetworkModule {

namespace PlayerProperties {
inline constexpr std::string_view Id = "playerId";                  // the signed-in player's id (int)
inline constexpr std::string_view DeviceId = "playerDeviceId";      // the device id (string); the room server keeps it
inline constexpr std::string_view GuildId = "playerGuildId";        // the player's guild id (int)
inline constexpr std::string_view HasSpawned = "playerHasSpawned";  // declared; the client never sets it
}  // namespace PlayerProperties

namespace BattleProperties {
inline constexpr std::string_view EncounterId = "C2";                 // the encounter definition's id (string)
inline constexpr std::string_view TargetPlayerId = "targetPlayerId";  // the attacked player's id (int), arena only
}  // namespace BattleProperties

}  // namespace Orrindel::Common::NetworkModule
