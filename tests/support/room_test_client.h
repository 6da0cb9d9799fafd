// A room client for tests, driving the transport's peer through the protocol's two-step entry by hand:
// master (key exchange, authenticate, lobby, pick a room), then the game server (the same, then enter). It
// records every response and event it receives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/realtime_peer.h"
#include "platform/net/room_codes.h"

namespace Orrindel::Testing {

// Takes one player into a room by answering the peer's callbacks, each of which sends the next
// request. Enter connects to the master, where OnStatus sets up encryption and authenticates, and
// OnResponse joins the lobby and then asks for the room. The master's answer gives the game
// server's address; the client disconnects, and the Disconnect status starts the second
// connection, which authenticates and joins without a lobby. `stage` tells the callbacks which
// half they are in, and tests read the outcome from the public fields.
class RoomTestClient {
 public:
  // Switching lasts from the master's answer until its connection closes, and marks that
  // disconnect as a planned one.
  enum class Stage { Idle, Master, Switching, Game, Entered, Failed };

  RoomTestClient(int32_t playerId, std::string deviceId) : playerId(playerId), deviceId(std::move(deviceId)) {
    // The callbacks hold `this`, so the client must stay where it was built and not be copied or
    // moved.
    peer.SetListener({[this](const Platform::OperationResponse& r) { OnResponse(r); },
                      [this](const Platform::EventData& e) { events.push_back(e); },
                      [this](Platform::PeerStatus s) { OnStatus(s); }});
  }

  // Starts entering: `joinCode` 217 or 218 with a definition id, or 226 with a full room name.
  void Enter(const std::string& masterAddress, uint8_t code, std::string room) {
    joinCode = code;
    roomName = std::move(room);
    // Set before connecting, because the callbacks decide by the stage.
    stage = Stage::Master;
    peer.Connect(masterAddress);
  }

  void Service() { peer.Service(); }

  void Send(uint8_t code, const Platform::ParameterTable& parameters) { peer.SendOperation(code, parameters); }
  // Wraps the content as a table under Data beside the event's code, the same shape that Payloads
  // unwraps.
  void Raise(uint8_t code, const Platform::ParameterTable& content) {
    Platform::ParameterTable p;
    p.Set(Platform::RoomCode::Parameter::Code, code);
    p.Set(Platform::RoomCode::Parameter::Data, content);
    Send(Platform::RoomCode::Operation::RaiseEvent, p);
  }

  Platform::PropertyTable ActorProperties() const {
    Platform::PropertyTable properties;
    properties.Set(std::string("playerId"), playerId);
    properties.Set(std::string("playerDeviceId"), deviceId);
    properties.Set(std::string("playerGuildId"), int32_t{0});
    // Player 7 gets "hero7" here, under a byte key among the string ones.
    properties.Set(uint8_t{255}, std::string("hero") + std::to_string(playerId));
    return properties;
  }

  // The last response to `code`, if any.
  const Platform::OperationResponse* ResponseTo(uint8_t code) const {
    // Searches from the newest, so for Authenticate, which both servers answer, the game server's
    // response wins once it is there. The pointer holds only until another response is recorded.
    for (auto r = responses.rbegin(); r != responses.rend(); ++r)
      if (r->Code == code) return &*r;
    return nullptr;
  }
  std::vector<Platform::EventData> EventsWithCode(uint8_t code) const {
    std::vector<Platform::EventData> found;
    for (const auto& e : events)
      if (e.Code == code) found.push_back(e);
    return found;
  }

  // The payloads of the room's events of `code` received so far.
  std::vector<Platform::ParameterTable> Payloads(uint8_t code) const {
    // Events without Data, or whose Data is not a table, are left out, so there may be fewer
    // payloads than events.
    std::vector<Platform::ParameterTable> found;
    for (const auto& event : EventsWithCode(code))
      if (const auto* data = event.Parameters.Find(Platform::RoomCode::Parameter::Data))
        if (const auto* table = data->Get<Platform::ParameterTable>()) found.push_back(*table);
    return found;
  }
  // The integer under `key`, or -1.
  static int32_t IntAt(const Platform::ParameterTable& table, uint8_t key) {
    // A value of another integer type also gives -1, and a stored -1 cannot be told from a missing
    // one.
    const auto* value = table.Find(key);
    const auto* number = value ? value->Get<int32_t>() : nullptr;
    return number ? *number : -1;
  }
  // The entity id of the hero that the room spawned for `player`, or -1.
  int32_t HeroOf(int32_t player) const {
    // The first matching spawn wins: one with 7 under key 19 and 42 under key 0 makes 42 the
    // answer for player 7.
    for (const auto& spawn : Payloads(100))
      if (IntAt(spawn, 19) == player) return IntAt(spawn, 0);
    return -1;
  }

  Platform::RealtimePeer peer;
  int32_t playerId;
  std::string deviceId;
  Stage stage = Stage::Idle;
  uint8_t joinCode = 217;
  // Starts as what the test asked for and is replaced by the name the master answers, which the
  // game server's join then sends.
  std::string roomName;
  std::string gameAddress;
  int32_t actorNumber = 0;
  std::optional<int16_t> failure;  // the return code that stopped the entry
  std::vector<Platform::PeerStatus> statuses;
  std::vector<Platform::OperationResponse> responses;
  std::vector<Platform::EventData> events;

 private:
  void OnStatus(Platform::PeerStatus status) {
    statuses.push_back(status);
    using S = Platform::PeerStatus;
    // Runs on both connections: encryption has to stand before authentication is sent.
    if (status == S::Connect) {
      peer.EstablishEncryption();
    } else if (status == S::EncryptionEstablished) {
      Platform::ParameterTable p;
      p.Set(Platform::RoomCode::Parameter::ApplicationId, std::string("Orrindel"));
      p.Set(Platform::RoomCode::Parameter::UserId, std::to_string(playerId));
      peer.SendOperation(Platform::RoomCode::Operation::Authenticate, p);
    } else if (status == S::Disconnect && stage == Stage::Switching) {
      // Any disconnect outside Switching is recorded but starts no new connection.
      stage = Stage::Game;
      peer.Connect(gameAddress);
    }
  }

  void SendJoin() {
    Platform::ParameterTable p;
    p.Set(Platform::RoomCode::Parameter::RoomName, roomName);
    if (stage == Stage::Game) {
      p.Set(Platform::RoomCode::Parameter::PlayerProperties, ActorProperties());
      p.Set(Platform::RoomCode::Parameter::Broadcast, true);
    }
    peer.SendOperation(joinCode, p);
  }

  void OnResponse(const Platform::OperationResponse& r) {
    // Recorded before it is handled, so a refusal can be read with ResponseTo too.
    responses.push_back(r);
    namespace Op = Platform::RoomCode::Operation;
    namespace Param = Platform::RoomCode::Parameter;
    if (r.Code == Op::Authenticate && r.ReturnCode == 0) {
      if (stage == Stage::Master) {
        Platform::ParameterTable lobby;
        lobby.Set(Param::LobbyName, roomName);
        lobby.Set(Param::LobbyType, static_cast<uint8_t>(joinCode == 217 ? 5 : 3));
        peer.SendOperation(Op::JoinLobby, lobby);
      } else {
        SendJoin();
      }
    } else if (r.Code == Op::JoinLobby) {
      SendJoin();
    } else if (r.Code == joinCode && (stage == Stage::Master || stage == Stage::Game)) {
      // The stage check keeps a later response with the same code from changing a finished entry.
      if (r.ReturnCode != 0) {
        failure = r.ReturnCode;
        stage = Stage::Failed;
        return;
      }
      if (stage == Stage::Master) {
        // Address, name and stage are all set before Disconnect, since the status it brings makes
        // OnStatus connect onward with them.
        gameAddress = *r.Parameters.Find(Param::Address)->Get<std::string>();
        roomName = *r.Parameters.Find(Param::RoomName)->Get<std::string>();
        stage = Stage::Switching;
        peer.Disconnect();
      } else {
        actorNumber = *r.Parameters.Find(Param::ActorNr)->Get<int32_t>();
        stage = Stage::Entered;
      }
    } else if (r.ReturnCode != 0 && r.Code == Op::Authenticate) {
      failure = r.ReturnCode;
      stage = Stage::Failed;
    }
  }
};

}  // namespace Orrindel::Testing
