/*
 * Turns the requests of the room client into parameter tables and passes each to SendOperation,
 * whose result is returned unchanged. Optional values are left out when they are empty or equal to
 * their default, so a missing key stands for the default. Joining and creating a room share one
 * builder and differ only in the operation code.
 */
#include "client/net/rooms/room_peer.h"

namespace Orrindel::Client {

namespace Op = Platform::RoomCode::Operation;
namespace Param = Platform::RoomCode::Parameter;

bool RoomPeer::OpJoinLobby(const TypedLobby& lobby) {
  Platform::ParameterTable parameters;
  // A named lobby of type Default is not the default lobby: it sends both keys, with the type as
  // 0.
  if (!lobby.IsDefault()) {
    parameters.Set(Param::LobbyName, lobby.Name);
    parameters.Set(Param::LobbyType, static_cast<uint8_t>(lobby.Type));
  }
  return SendOperation(Op::JoinLobby, parameters);
}

bool RoomPeer::OpRaiseEvent(uint8_t code, const Platform::NetValue* content, bool reliable,
                            const RaiseEventOptions& options) {
  Platform::ParameterTable parameters;
  parameters.Set(Param::Code, code);
  // Null content leaves the Data key out altogether instead of sending an empty value.
  if (content) parameters.Set(Param::Data, *content);
  // Each option is tested on its own: with only Receivers set to All, the table gains just
  // ReceiverGroup = 1.
  if (!options.IsDefault()) {
    if (options.CachingOption != EventCaching::DoNotCache)
      parameters.Set(Param::Cache, static_cast<uint8_t>(options.CachingOption));
    if (options.Receivers != ReceiverGroup::Others)
      parameters.Set(Param::ReceiverGroup, static_cast<uint8_t>(options.Receivers));
    if (options.InterestGroup != 0) parameters.Set(RoomParameter::Group, options.InterestGroup);
    if (!options.TargetActors.empty()) parameters.Set(Param::ActorList, options.TargetActors);
    if (options.WebForward != 0) parameters.Set(RoomParameter::EventForward, options.WebForward);
  }
  return SendOperation(Op::RaiseEvent, parameters, reliable);
}

bool RoomPeer::OpAuthenticate(const std::string& appId, const std::string& appVersion, const AuthenticationValues& auth,
                              const std::string& region, bool getLobbyStatistics) {
  Platform::ParameterTable parameters;
  parameters.Set(Param::AppVersion, appVersion);
  parameters.Set(Param::ApplicationId, appId);
  if (!auth.UserId.empty()) parameters.Set(Param::UserId, auth.UserId);
  if (!region.empty()) parameters.Set(RoomParameter::Region, region);
  if (getLobbyStatistics) parameters.Set(RoomParameter::LobbyStats, true);
  return SendOperation(Op::Authenticate, parameters);
}

bool RoomPeer::OpJoinRoom(const EnterRoomParams& params) { return SendEnter(Op::JoinGame, params); }
bool RoomPeer::OpCreateRoom(const EnterRoomParams& params) { return SendEnter(Op::CreateGame, params); }

bool RoomPeer::SendEnter(uint8_t code, const EnterRoomParams& params) {
  Platform::ParameterTable parameters;
  parameters.Set(Param::RoomName, params.RoomName);
  // OnGameServer starts out true in EnterRoomParams, so a caller entering through another server
  // must clear it to keep these two keys out.
  if (params.OnGameServer) {
    parameters.Set(Param::PlayerProperties, params.PlayerProperties);
    parameters.Set(Param::Broadcast, true);
  }
  return SendOperation(code, parameters);
}

}  // namespace Orrindel::Client
