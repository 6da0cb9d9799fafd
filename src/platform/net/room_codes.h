// The numbers of the room protocol that every client and server of it shares: operations, their parameters,
// the server's events and the return codes (docs/protocol.md, "Room protocol").
#pragma once

#include <cstdint>

namespace Orrindel::Platform::RoomCode {

namespace Operation {
constexpr uint8_t Authenticate = 230, JoinLobby = 229, LeaveLobby = 228, CreateGame = 227, JoinGame = 226,
                  JoinRandomGame = 225, Leave = 254, RaiseEvent = 253, SetProperties = 252;
}  // namespace Operation

namespace Parameter {
constexpr uint8_t RoomName = 255, ActorNr = 254, TargetActorNr = 253, ActorList = 252, Properties = 251,
                  Broadcast = 250, PlayerProperties = 249, GameProperties = 248, Cache = 247, ReceiverGroup = 246,
                  Data = 245, Code = 244, Address = 230, UserId = 225, ApplicationId = 224, Secret = 221,
                  AppVersion = 220, LobbyName = 213, LobbyType = 212, NickName = 202;
}  // namespace Parameter

namespace Event {
constexpr uint8_t Join = 255, Leave = 254, PropertiesChanged = 253;
}  // namespace Event

namespace Return {
constexpr int16_t Ok = 0, OperationNotAllowedInCurrentState = -3, InvalidOperation = -2, InternalServerError = -1,
                  InvalidAuthentication = 32767, GameFull = 32765, GameClosed = 32764, GameDoesNotExist = 32758;
}  // namespace Return

}  // namespace Orrindel::Platform::RoomCode
