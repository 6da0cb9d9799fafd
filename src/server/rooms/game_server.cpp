/*
 * Runs the rooms themselves: it lets authenticated connections in as numbered actors, passes their
 * operations on to the others and ties each room to its authority. A connection enters one room at
 * a time, and its record of room and actor number is what later requests are resolved by.
 * Operations in a room with an authority are checked and executed there before they are relayed,
 * and the authority sends its own through the outbox made at entry. Leaving, losing the connection
 * and being replaced in a town all end in LeaveRoom. Tick drives the authorities and drops empty
 * rooms.
 */
#include <charconv>

#include "base/log.h"
#include "platform/net/room_codes.h"
#include "server/rooms/room_servers.h"

namespace Orrindel::Server {

using namespace Platform;
namespace Op = RoomCode::Operation;
namespace Param = RoomCode::Parameter;
namespace Ret = RoomCode::Return;
namespace Ev = RoomCode::Event;

namespace {

// A missing key gives null, so callers test the pointer before they read a parameter.
template <class T>
const T* ParameterOf(const ParameterTable& table, uint8_t key) {
  const NetValue* value = table.Find(key);
  return value ? value->Get<T>() : nullptr;
}

template <class T>
const T* PropertyOf(const PropertyTable& table, const char* key) {
  const NetValue* value = table.Find(PropertyKey(std::string(key)));
  return value ? value->Get<T>() : nullptr;
}

constexpr const char* kPlayerIdProperty = "playerId";

// Room events that carry the game's operations.
constexpr uint8_t kFirstOperation = 100, kLastOperation = 200;

}  // namespace

GameServer::GameServer(RoomServerSettings& settings, RoomRegistry& rooms, RealtimeListener& listener)
    : RoomServerBase(settings, rooms) {
  Bind(listener);
}

// Makes the channel through which an authority sends to its room, to all actors or to the one
// named in `only`. It keeps the room's name and looks it up on each send, so a send after the room
// is gone does nothing.
RoomOutbox GameServer::OutboxFor(const std::string& roomName) {
  return RoomOutbox{[this, roomName](uint8_t code, const ParameterTable& data, std::optional<int32_t> only) {
    Room* room = rooms.Find(roomName);
    if (!room) return;
    ParameterTable parameters;
    parameters.Set(Param::Data, data);
    // Actor 0 marks the server as the sender; relayed operations carry the number of the actor
    // that raised them.
    parameters.Set(Param::ActorNr, int32_t{0});
    EventData event{code, std::move(parameters)};
    for (auto& [number, actor] : room->Actors)
      if (!only || *only == number) listener->SendEvent(actor.Connection, event);
  }};
}

void GameServer::OnRequest(ConnectionId id, const OperationRequest& request) {
  RoomConnection& connection = connections[id];
  // These three all come to the same entry here, since the room must already exist by the time a
  // client reaches this server. A connection that is still in a room has to leave it first.
  if (request.Code == GameOperation::JoinRandomOrCreateSocialSpace ||
      request.Code == GameOperation::JoinRandomOrCreateBattle || request.Code == Op::JoinGame) {
    if (!connection.Room.empty()) return Reply(id, request.Code, Ret::OperationNotAllowedInCurrentState);
    return Enter(id, request);
  }
  Room* room = connection.Room.empty() ? nullptr : rooms.Find(connection.Room);
  auto actor = room ? room->Actors.find(connection.Actor) : decltype(room->Actors.end()){};
  // The room is tested first because without one `actor` is an empty iterator that must not be
  // compared or read.
  if (!room || actor == room->Actors.end()) return Reply(id, request.Code, Ret::OperationNotAllowedInCurrentState);
  switch (request.Code) {
    case Op::RaiseEvent: return RaiseEvent(id, *room, actor->second, request.Parameters);
    case Op::SetProperties: return SetProperties(id, *room, actor->second, request.Parameters);
    case Op::Leave: LeaveRoom(id); return Reply(id, request.Code, Ret::Ok);
    case GameOperation::SpawnReady:
      if (room->Authority) room->Authority->OnSpawnReady(connection.Actor);
      return Reply(id, request.Code, Ret::Ok);
    case GameOperation::CombatReady:
      if (room->Authority) room->Authority->OnCombatReady(connection.Actor);
      return Reply(id, request.Code, Ret::Ok);
    default: return Reply(id, request.Code, Ret::InvalidOperation, {}, "Not an operation of the game server");
  }
}

// Checks the room and the player's identity, adds the actor, and then informs in a fixed order:
// the answer to the newcomer, the join event to everyone, the authority, and last the ActorMoved
// hook. The newcomer thus knows its number and the room's state before the authority reacts to it.
void GameServer::Enter(ConnectionId id, const OperationRequest& request) {
  RoomConnection& connection = connections[id];
  const ParameterTable& p = request.Parameters;
  const auto* name = ParameterOf<std::string>(p, Param::RoomName);
  Room* room = name ? rooms.Find(*name) : nullptr;
  if (!room) return Reply(id, request.Code, Ret::GameDoesNotExist, {}, "Game does not exist");
  if (!room->Open) return Reply(id, request.Code, Ret::GameClosed, {}, "Game closed");
  if (room->IsFull()) return Reply(id, request.Code, Ret::GameFull, {}, "Game full");

  // The actor's player must be the authenticated user, and its device that player's.
  const auto* properties = ParameterOf<PropertyTable>(p, Param::PlayerProperties);
  PropertyTable actorProperties = properties ? *properties : PropertyTable();
  const auto* playerId = PropertyOf<int32_t>(actorProperties, kPlayerIdProperty);
  // Stays -1 if the id cannot be parsed, and no player id can equal that.
  int64_t userId = -1;
  std::from_chars(connection.UserId.data(), connection.UserId.data() + connection.UserId.size(), userId);
  // The property is a signed 32-bit number read as unsigned: user 3000000000 arrives as
  // -1294967296, and the cast turns it back into 3000000000 for the comparison.
  if (!playerId || static_cast<uint32_t>(*playerId) != userId)
    return Reply(id, request.Code, Ret::InvalidAuthentication, {}, "The actor is not the authenticated player");
  if (settings.VerifyDevice) {
    const auto* device = PropertyOf<std::string>(actorProperties, kDeviceIdProperty);
    if (!device || !settings.VerifyDevice(userId, *device))
      return Reply(id, request.Code, Ret::InvalidAuthentication, {}, "The actor is not the authenticated player");
  }

  // A player is one actor of a town: an earlier entry whose connection never said goodbye is left now, or its
  // hero would stay on as a ghost beside the new one. (A battle keeps it: leaving there may end the fight.)
  for (const auto& [number, earlier] : room->Actors)
    if (room->Lobby == LobbyKind::SocialSpace && earlier.PlayerId == userId) {
      // LeaveRoom erases from the map this loop walks, so the loop must stop right after it.
      LeaveRoom(earlier.Connection);
      break;
    }
  RoomActor& actor = room->Actors[room->NextActor];
  actor.Number = room->NextActor++;
  actor.Connection = id;
  actor.PlayerId = userId;
  actor.Properties = std::move(actorProperties);
  connection.Room = room->Name;
  connection.Actor = actor.Number;
  // The authority is made when the first actor enters and kept for those that follow. Without an
  // Authorities setting the room only relays.
  if (!room->Authority && settings.Authorities) room->Authority = settings.Authorities(*room, OutboxFor(room->Name));

  // The list includes the newcomer, and holds public properties instead of the stored tables.
  PropertyTable everyone;
  for (const auto& [number, other] : room->Actors) everyone.Set(PropertyKey(number), other.PublicProperties());
  ParameterTable answer;
  answer.Set(Param::ActorNr, actor.Number);
  answer.Set(Param::ActorList, room->ActorNumbers());
  answer.Set(Param::PlayerProperties, std::move(everyone));
  answer.Set(Param::GameProperties, room->Properties);
  answer.Set(Param::RoomName, room->Name);
  Reply(id, request.Code, Ret::Ok, std::move(answer));

  ParameterTable joined;
  joined.Set(Param::ActorNr, actor.Number);
  joined.Set(Param::PlayerProperties, actor.PublicProperties());
  joined.Set(Param::ActorList, room->ActorNumbers());
  EventData event{Ev::Join, std::move(joined)};
  for (auto& [number, other] : room->Actors) listener->SendEvent(other.Connection, event);
  Log::Info("Actor {} entered room {}", actor.Number, room->Name);
  if (room->Authority) room->Authority->OnActorJoined(actor);
  if (settings.ActorMoved) settings.ActorMoved(*room, userId, true);
}

// Relays a client's operation to the other actors, after the authority, if there is one, has
// checked and executed it. Only a refusal is answered; an accepted operation gets no reply.
void GameServer::RaiseEvent(ConnectionId id, Room& room, RoomActor& actor, const ParameterTable& p) {
  const auto* code = ParameterOf<uint8_t>(p, Param::Code);
  const NetValue* content = p.Find(Param::Data);
  NetValue none;
  if (!content) content = &none;
  std::optional<std::string> refusal;
  // Both ends of the range count: 100 and 200 pass, 99 and 201 are refused.
  if (!code || *code < kFirstOperation || *code > kLastOperation)
    refusal = "not a room operation";
  else if (room.Authority)
    refusal = CheckClientOperation(*room.Authority, actor.Number, *code, *content);
  if (refusal) {
    Log::Warning("Actor {} of room {}: {}", actor.Number, room.Name, *refusal);
    return Reply(id, Op::RaiseEvent, Ret::InvalidOperation, {}, *refusal);
  }
  if (room.Authority) {
    const auto* data = content->Get<ParameterTable>();
    // False from the authority means the operation is not passed on, so the others never see it.
    if (!room.Authority->Execute(actor.Number, *code, *data)) return;
  }
  ParameterTable relayed;
  relayed.Set(Param::Data, *content);
  relayed.Set(Param::ActorNr, actor.Number);
  SendToOthers(room, actor.Number, EventData{*code, std::move(relayed)});
}

// Changes the properties of the room or of the sender's own actor, and tells the others what
// changed.
void GameServer::SetProperties(ConnectionId id, Room& room, RoomActor& actor, const ParameterTable& p) {
  const auto* changes = ParameterOf<PropertyTable>(p, Param::Properties);
  const auto* target = ParameterOf<int32_t>(p, Param::ActorNr);
  // A missing target and target 0 both mean the room.
  bool forRoom = !target || *target == 0;
  if (!changes || (!forRoom && *target != actor.Number))
    return Reply(id, Op::SetProperties, Ret::InvalidOperation, {}, "Only one's own actor or the room");
  PropertyTable& properties = forRoom ? room.Properties : actor.Properties;
  PropertyTable announced;
  for (const auto& [key, value] : *changes) {
    const auto* text = std::get_if<std::string>(&key);
    if (!text) continue;  // properties have text keys
    if (!forRoom && (*text == kPlayerIdProperty || *text == kDeviceIdProperty))
      return Reply(id, Op::SetProperties, Ret::InvalidOperation, {}, "The actor's identity is fixed at entry");
    // A null value removes the property. It is still announced as null, so that the others learn
    // of the removal.
    if (value.IsNull())
      properties.Erase(key);
    else
      properties.Set(key, value);
    announced.Set(key, value);
  }
  Reply(id, Op::SetProperties, Ret::Ok);
  ParameterTable event;
  event.Set(Param::TargetActorNr, forRoom ? 0 : actor.Number);
  event.Set(Param::Properties, std::move(announced));
  SendToOthers(room, actor.Number, EventData{Ev::PropertiesChanged, std::move(event)});
}

void GameServer::SendToOthers(Room& room, int32_t except, const EventData& event) {
  for (auto& [number, other] : room.Actors)
    if (number != except) listener->SendEvent(other.Connection, event);
}

// Takes the connection out of its room, if it is in one. Its record is cleared first, so a second
// call for the same connection, such as a disconnect after a Leave, finds no room and does
// nothing.
void GameServer::LeaveRoom(ConnectionId id) {
  RoomConnection& connection = connections[id];
  Room* room = connection.Room.empty() ? nullptr : rooms.Find(connection.Room);
  int32_t number = connection.Actor;
  connection.Room.clear();
  connection.Actor = 0;
  if (!room) return;
  auto leaving = room->Actors.find(number);
  if (leaving == room->Actors.end()) return;
  // Copied out because the actor is erased on the next line, while ActorMoved still needs the
  // player's id at the end.
  int64_t playerId = leaving->second.PlayerId;
  room->Actors.erase(leaving);
  // Notes when the room became empty; the room itself stays until DropEmptyRooms removes it.
  if (room->Actors.empty()) room->EmptySince = std::chrono::steady_clock::now();
  ParameterTable left;
  left.Set(Param::ActorNr, number);
  left.Set(Param::ActorList, room->ActorNumbers());
  // The actor is already gone from the room here, so the list sent and the authority's OnActorLeft
  // see only those who remain.
  SendToOthers(*room, number, EventData{Ev::Leave, std::move(left)});
  Log::Info("Actor {} left room {}", number, room->Name);
  if (room->Authority) room->Authority->OnActorLeft(number);
  if (settings.ActorMoved) settings.ActorMoved(*room, playerId, false);
}

void GameServer::OnDisconnected(ConnectionId id) { LeaveRoom(id); }

void GameServer::Tick(double seconds) {
  for (auto& [name, room] : rooms.All())
    if (room->Authority) room->Authority->Tick(seconds);
  // Rooms are dropped after the loop, since removing one while walking rooms.All() could break the
  // iteration.
  rooms.DropEmptyRooms();
}

}  // namespace Orrindel::Server
