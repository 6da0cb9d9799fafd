// The connection side of the room client: state, connecting, authenticating and the peer's status changes.
#include "client/net/rooms/room_client.h"

#include "base/log.h"

namespace Orrindel::Client {

using Platform::PeerStatus;

RoomClient::RoomClient() : roomPeer(std::make_unique<RoomPeer>()) {
  // The callbacks capture this and call virtual handlers, so a derived client's overrides receive
  // the peer's responses, events and status changes.
  roomPeer->SetListener({[this](const Platform::OperationResponse& r) { OnOperationResponse(r); },
                         [this](const Platform::EventData& e) { OnEvent(e); },
                         [this](PeerStatus s) { OnStatusChanged(s); }});
}

RoomClient::~RoomClient() {
  // The peer outlives no listener: it may still hold callbacks into this object.
  roomPeer->SetListener({});
  roomPeer->DisconnectNow();
}

// The callback runs inside this call, before the caller's next line. It may change the state again
// or drop the room, so a caller must not assume that either is unchanged afterwards.
void RoomClient::SetState(ClientState value) {
  previousState = state;
  state = value;
  if (OnStateChangeAction) OnStateChangeAction(value);
}

bool RoomClient::IsConnectedAndReady() const {
  if (!roomPeer) return false;
  switch (state) {
    case ClientState::Uninitialized:
    case ClientState::ConnectingToGameserver:
    case ClientState::Joining:
    case ClientState::Leaving:
    case ClientState::ConnectingToMasterserver:
    case ClientState::Disconnecting:
    case ClientState::Disconnected:
    case ClientState::ConnectingToNameServer:
    case ClientState::Authenticating: return false;
    default: return true;
  }
}

// Made on first use and kept across rooms and servers. Its actor number is -1 until a game server
// assigns one, and goes back to -1 on each disconnect.
const std::shared_ptr<RoomPlayer>& RoomClient::LocalPlayer() {
  if (!localPlayer) localPlayer = std::make_shared<RoomPlayer>(-1, true);
  return localPlayer;
}

// True means only that the attempt has begun; the outcome arrives in OnStatusChanged, which reads
// the connecting state to tell which server answered.
bool RoomClient::Connect() {
  DisconnectedCause = DisconnectCause::None;
  // The peer takes no token on connect: authentication follows the key exchange on every server.
  if (roomPeer->Connect(MasterServerAddress)) {
    SetState(ClientState::ConnectingToMasterserver);
    return true;
  }
  // An address that cannot be one is a failed connect, so that whoever waits on the state learns of it.
  Log::Warning("Cannot connect to the master server at '{}'", MasterServerAddress);
  Fail(DisconnectCause::ExceptionOnConnect);
  return false;
}

bool RoomClient::ConnectToNameServer() {
  DisconnectedCause = DisconnectCause::None;
  if (roomPeer->Connect(NameServerAddress)) {
    SetState(ClientState::ConnectingToNameServer);
    return true;
  }
  Fail(DisconnectCause::ExceptionOnConnect);
  return false;
}

void RoomClient::ConnectToGameServer() {
  if (roomPeer->Connect(GameServerAddress)) {
    SetState(ClientState::ConnectingToGameserver);
  } else {
    Log::Warning("Cannot connect to the game server at '{}'", GameServerAddress);
    Fail(DisconnectCause::ExceptionOnConnect);
  }
}

void RoomClient::Disconnect() {
  if (state == ClientState::Disconnected) return;
  // The state is set before the peer is told, because the later Disconnect status is judged by it:
  // Disconnecting ends in Disconnected, with no reconnect.
  SetState(ClientState::Disconnecting);
  roomPeer->Disconnect();
}

// The state records which server is being left, and so where to go next. Once the peer reports the
// disconnect, leaving the master leads to the game server, and leaving the game or name server
// leads to the master.
void RoomClient::DisconnectToReconnect() {
  switch (Server) {
    case ServerConnection::MasterServer: SetState(ClientState::DisconnectingFromMasterserver); break;
    case ServerConnection::GameServer: SetState(ClientState::DisconnectingFromGameserver); break;
    case ServerConnection::NameServer: SetState(ClientState::DisconnectingFromNameServer); break;
  }
  roomPeer->Disconnect();
}

bool RoomClient::CallAuthenticate() {
  // Set before sending and cleared on a disconnect or in Fail, so that Connect and
  // EncryptionEstablished on one connection do not both authenticate.
  didAuthenticate = true;
  if (!roomPeer->OpAuthenticate(AppId, AppVersion, AuthValues, CloudRegion, false)) return false;
  SetState(ClientState::Authenticating);
  return true;
}

void RoomClient::CleanCachedValues() {
  if (localPlayer) localPlayer->ActorNumber = -1;
  bool forGood =
      state == ClientState::Disconnecting || state == ClientState::Uninitialized || state == ClientState::Disconnected;
  // A move from the master to the game server keeps the room that OpCreateRoom prepared, while
  // leaving the game server or disconnecting for good drops it.
  if (Server == ServerConnection::GameServer || forGood) currentRoom.reset();
  if (Server == ServerConnection::MasterServer) roomInfoList.clear();
}

void RoomClient::Fail(DisconnectCause cause) {
  DisconnectedCause = cause;
  // Unlike a move between servers, a failure discards the token, so the next connection does not
  // authenticate with it. The state is set last so that its callback finds the cause and the
  // cleared values in place.
  AuthValues.Token.clear();
  didAuthenticate = false;
  inLobby = false;
  if (localPlayer) localPlayer->ActorNumber = -1;
  currentRoom.reset();
  SetState(ClientState::Disconnected);
}

void RoomClient::OnStatusChanged(PeerStatus status) {
  switch (status) {
    case PeerStatus::Connect:
      inLobby = false;
      if (state == ClientState::ConnectingToNameServer)
        Server = ServerConnection::NameServer;
      else if (state == ClientState::ConnectingToGameserver)
        Server = ServerConnection::GameServer;
      else if (state == ClientState::ConnectingToMasterserver)
        Server = ServerConnection::MasterServer;
      // Here authentication waits for EncryptionEstablished; with another mode on the master or
      // game server it goes out at once.
      if (Server == ServerConnection::NameServer || AuthMode == AuthModeOption::Auth)
        roomPeer->EstablishEncryption();
      else if (!didAuthenticate)
        CallAuthenticate();
      return;
    case PeerStatus::EncryptionEstablished:
      if (!didAuthenticate) CallAuthenticate();
      return;
    case PeerStatus::Disconnect:
      // This must come before the switch, since it reads the state and Server of the connection
      // that has just ended.
      CleanCachedValues();
      didAuthenticate = false;
      inLobby = false;
      switch (state) {
        case ClientState::DisconnectingFromMasterserver: ConnectToGameServer(); return;
        case ClientState::DisconnectingFromGameserver:
        case ClientState::DisconnectingFromNameServer: Connect(); return;
        case ClientState::Disconnecting:
        case ClientState::Uninitialized: SetState(ClientState::Disconnected); return;
        // A drop that nobody asked for ends here, without a reconnect. DisconnectedCause keeps its
        // earlier value.
        default:
          Log::Warning("Got a disconnect in state {}", static_cast<int>(state));
          SetState(ClientState::Disconnected);
          return;
      }
    case PeerStatus::ExceptionOnConnect:
    case PeerStatus::SecurityExceptionOnConnect: return Fail(DisconnectCause::ExceptionOnConnect);
    case PeerStatus::Exception:
    case PeerStatus::ExceptionOnReceive: return Fail(DisconnectCause::Exception);
    case PeerStatus::TimeoutDisconnect: return Fail(DisconnectCause::TimeoutDisconnect);
    case PeerStatus::DisconnectByServer: return Fail(DisconnectCause::DisconnectByServer);
    case PeerStatus::DisconnectByServerUserLimit:
      Log::Error("The room server is full");
      return Fail(DisconnectCause::DisconnectByServerUserLimit);
    case PeerStatus::DisconnectByServerLogic: return Fail(DisconnectCause::DisconnectByServerLogic);
  }
}

}  // namespace Orrindel::Client
