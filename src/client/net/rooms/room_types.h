// The vocabulary of the room-client layer: connection states and causes, join kinds, lobbies, authentication
// values and the parameters of a room entry. Values are those sent on the wire or compared by callers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/net_value.h"

namespace Orrindel::Client {

enum class ClientState {
  Uninitialized = 0,
  Queued = 1,
  Authenticated = 2,
  JoinedLobby = 3,
  DisconnectingFromMasterserver = 4,
  ConnectingToGameserver = 5,
  ConnectedToGameserver = 6,
  Joining = 7,
  Joined = 8,
  Leaving = 9,
  DisconnectingFromGameserver = 10,
  ConnectingToMasterserver = 11,
  QueuedComingFromGameserver = 12,
  Disconnecting = 13,
  Disconnected = 14,
  ConnectedToMaster = 15,
  ConnectingToNameServer = 16,
  ConnectedToNameServer = 17,
  DisconnectingFromNameServer = 18,
  Authenticating = 19,
};

enum class DisconnectCause {
  None = 0,
  DisconnectByServerUserLimit = 1,
  ExceptionOnConnect = 2,
  DisconnectByServer = 3,
  TimeoutDisconnect = 4,
  Exception = 5,
  InvalidAuthentication = 6,
  MaxCcuReached = 7,
  InvalidRegion = 8,
  OperationNotAllowedInCurrentState = 9,
  CustomAuthenticationFailed = 10,
  DisconnectByServerLogic = 11,
};

enum class ServerConnection { MasterServer = 0, GameServer = 1, NameServer = 2 };

enum class JoinType {
  CreateRoom = 0,
  JoinRoom = 1,
  JoinRandomRoom = 2,
  JoinOrCreateRoom = 3,
  JoinRandomOrCreateBattleInstance = 4,
  JoinRandomOrCreateSocialSpace = 5,
};

enum class LobbyType : uint8_t { Default = 0, SqlLobby = 2, BattleLobby = 3, SocialSpaceLobby = 5 };

// Default: a key exchange on every connection, then authentication on every server.
enum class AuthModeOption { Auth = 0, AuthOnce = 1, AuthOnceWss = 2 };

// Return codes of operation responses (signed 16-bit on the wire).
namespace ErrorCode {
constexpr int16_t Ok = 0, OperationNotAllowedInCurrentState = -3, InvalidOperation = -2, InternalServerError = -1,
                  InvalidAuthentication = 32767, GameIdAlreadyExists = 32766, GameFull = 32765, GameClosed = 32764,
                  AlreadyMatched = 32763, ServerFull = 32762, UserBlocked = 32761, NoRandomMatchFound = 32760,
                  GameDoesNotExist = 32758, MaxCcuReached = 32757, InvalidRegion = 32756,
                  CustomAuthenticationFailed = 32755, AuthenticationTicketExpired = 32753, PluginReportedError = 32752,
                  PluginMismatch = 32751, JoinFailedPeerAlreadyJoined = 32750, JoinFailedFoundInactiveJoiner = 32749,
                  JoinFailedWithRejoinerNotFound = 32748, JoinFailedFoundExcludedUserId = 32747,
                  JoinFailedFoundActiveJoiner = 32746, HttpLimitReached = 32745, ExternalHttpCallFailed = 32744,
                  SlotError = 32742, InvalidEncryptionParameters = 32741;
}  // namespace ErrorCode

// Operation, parameter and event codes beyond the ones every room peer shares (platform/net/room_codes.h).
namespace RoomOperation {
constexpr uint8_t AuthenticateOnce = 231, GetRegions = 220, FindFriends = 222;
}
namespace RoomParameter {
constexpr uint8_t Group = 240, EventForward = 234, Region = 210, LobbyStats = 211, EncryptionData = 192, GameList = 222,
                  ExpectedValues = 231;
}
namespace RoomEvent {
constexpr uint8_t ErrorInfo = 251, GameList = 230, GameListUpdate = 229, AppStats = 226, LobbyStats = 224,
                  AuthEvent = 223;
}

struct TypedLobby {
  std::string Name;
  LobbyType Type = LobbyType::Default;
  bool IsDefault() const { return Name.empty() && Type == LobbyType::Default; }
};

enum class CustomAuthenticationType : uint8_t { Custom = 0, None = 255 };

struct AuthenticationValues {
  std::string UserId;
  CustomAuthenticationType AuthType = CustomAuthenticationType::None;
  std::string Token;  // given by the server, sent back when reconnecting
  std::string AuthGetParameters;
  std::optional<std::vector<uint8_t>> AuthPostData;
};

struct RoomOptions {
  bool IsVisible = true;
  bool IsOpen = true;
  bool CleanupCacheOnLeave = true;
  uint8_t MaxPlayers = 0;  // 0: the server decides
  Platform::PropertyTable CustomRoomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

struct EnterRoomParams {
  std::string RoomName;
  RoomOptions Options;
  TypedLobby Lobby;
  Platform::PropertyTable PlayerProperties;
  bool OnGameServer = true;
  bool CreateIfNotExists = false;
  bool RejoinOnly = false;
  std::vector<std::string> ExpectedUsers;
};

// Where a raised event goes; the defaults are not sent.
enum class EventCaching : uint8_t { DoNotCache = 0 };
enum class ReceiverGroup : uint8_t { Others = 0, All = 1, MasterClient = 2 };

struct RaiseEventOptions {
  EventCaching CachingOption = EventCaching::DoNotCache;
  ReceiverGroup Receivers = ReceiverGroup::Others;
  uint8_t InterestGroup = 0;
  std::vector<int32_t> TargetActors;
  uint8_t WebForward = 0;
  bool IsDefault() const {
    return CachingOption == EventCaching::DoNotCache && Receivers == ReceiverGroup::Others && InterestGroup == 0 &&
           TargetActors.empty() && WebForward == 0;
  }
};

}  // namespace Orrindel::Client
