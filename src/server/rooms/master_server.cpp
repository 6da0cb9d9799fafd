/*
 * Holds the connection handling shared by the room servers and the master's own requests, which
 * lead a client to a room. Bind routes the listener's events: an authentication is handled in the
 * base class, and everything else reaches OnRequest only once the connection is authenticated. The
 * master finds or creates the room and answers with its name and the game server's address. It
 * never adds an actor; the client enters by a second request to the game server.
 */
#include <algorithm>

#include "base/log.h"
#include "platform/net/room_codes.h"
#include "server/rooms/room_servers.h"

namespace Orrindel::Server {

using namespace Platform;
namespace Op = RoomCode::Operation;
namespace Param = RoomCode::Parameter;
namespace Ret = RoomCode::Return;

namespace {

template <class T>
const T* ParameterOf(const ParameterTable& table, uint8_t key) {
  const NetValue* value = table.Find(key);
  return value ? value->Get<T>() : nullptr;
}

// Accepts 1 to 10 digits: "4294967295" passes, while an empty text, "-5" and an 11-digit number do
// not. Any accepted text fits the 64-bit number that the game server parses it into.
bool IsDecimal(const std::string& text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The handlers capture this server, so it must live for as long as the listener can call them.
void RoomServerBase::Bind(RealtimeListener& bound) {
  listener = &bound;
  bound.SetHandlers(ListenerHandlers{
      [this](ConnectionId id) { connections[id]; },
      [this](ConnectionId id, const OperationRequest& request, bool encrypted) {
        // True means the request was an authentication and has been answered, whether accepted or
        // refused, so nothing more may be sent for it.
        if (Authenticate(id, request, encrypted)) return;
        if (!connections[id].Authenticated) return Reply(id, request.Code, Ret::OperationNotAllowedInCurrentState);
        try {
          OnRequest(id, request);
        } catch (const std::exception& error) {
          // An exception ends only the request that caused it: the client gets an error code and
          // the connection stays open.
          Log::Error("Room operation {} failed: {}", request.Code, error.what());
          Reply(id, request.Code, Ret::InternalServerError);
        }
      },
      [this](ConnectionId id) {
        // OnDisconnected has to run before the erase, because the game server reads the
        // connection's room and actor from that record.
        OnDisconnected(id);
        connections.erase(id);
      },
      [](ConnectionId id, const std::string& why) { Log::Warning("Room connection {} refused: {}", id, why); },
  });
}

void RoomServerBase::Reply(ConnectionId id, uint8_t code, int16_t returnCode, ParameterTable parameters,
                           std::string debug) {
  OperationResponse response{code, returnCode, std::nullopt, std::move(parameters)};
  // The debug message stays unset when the text is empty.
  if (!debug.empty()) response.DebugMessage = std::move(debug);
  listener->SendResponse(id, response);
}

bool RoomServerBase::Authenticate(ConnectionId id, const OperationRequest& request, bool encrypted) {
  if (request.Code != Op::Authenticate) return false;
  const auto* app = ParameterOf<std::string>(request.Parameters, Param::ApplicationId);
  const auto* user = ParameterOf<std::string>(request.Parameters, Param::UserId);
  // Authentication travels only after the key exchange, so what follows it is sealed too.
  if (!encrypted || !app || *app != settings.ApplicationId || !user || !IsDecimal(*user)) {
    Reply(id, request.Code, Ret::InvalidAuthentication, {}, "Authentication refused");
    return true;
  }
  RoomConnection& connection = connections[id];
  connection.Authenticated = true;
  connection.UserId = *user;
  ParameterTable answer;
  answer.Set(Param::UserId, *user);
  Reply(id, request.Code, Ret::Ok, std::move(answer));
  return true;
}

MasterServer::MasterServer(RoomServerSettings& settings, RoomRegistry& rooms, RealtimeListener& listener)
    : RoomServerBase(settings, rooms) {
  Bind(listener);
}

// Sends the client on to the game server. No place is reserved, so the room may be full or closed
// by the time the client gets there.
void MasterServer::Answer(ConnectionId id, uint8_t code, const Room& room) {
  ParameterTable answer;
  answer.Set(Param::Address, settings.GameServerAddress);
  answer.Set(Param::RoomName, room.Name);
  Reply(id, code, Ret::Ok, std::move(answer));
}

void MasterServer::OnRequest(ConnectionId id, const OperationRequest& request) {
  const ParameterTable& p = request.Parameters;
  switch (request.Code) {
    case Op::JoinLobby:
    case Op::LeaveLobby: return Reply(id, request.Code, Ret::Ok);
    case GameOperation::JoinRandomOrCreateSocialSpace:
    case GameOperation::JoinRandomOrCreateBattle: {
      const auto* definition = ParameterOf<std::string>(p, Param::RoomName);
      // The id is checked before a room is found or created, so a refused request leaves no room
      // behind.
      if (!definition || definition->empty() || definition->find('`') != std::string::npos)
        return Reply(id, request.Code, Ret::InvalidOperation, {}, "A room needs a dungeon definition id");
      if (settings.KnowsDungeon && !settings.KnowsDungeon(*definition))
        return Reply(id, request.Code, Ret::InvalidOperation, {}, "No such dungeon");
      // Players asking for the same town share what TownRoomFor gives, whereas each battle request
      // creates a new room.
      if (request.Code == GameOperation::JoinRandomOrCreateSocialSpace)
        return Answer(id, request.Code, rooms.TownRoomFor(*definition));
      // Every battle is a room of its own; others come in by its name (JoinGame).
      const auto* properties = ParameterOf<PropertyTable>(p, Param::GameProperties);
      return Answer(id, request.Code, rooms.CreateBattle(*definition, properties ? *properties : PropertyTable()));
    }
    // The same three checks are made again on entry to the game server, since the room can change
    // between the two requests. Here they spare the client a useless trip.
    case Op::JoinGame: {
      const auto* name = ParameterOf<std::string>(p, Param::RoomName);
      Room* room = name ? rooms.Find(*name) : nullptr;
      if (!room) return Reply(id, request.Code, Ret::GameDoesNotExist, {}, "Game does not exist");
      if (!room->Open) return Reply(id, request.Code, Ret::GameClosed, {}, "Game closed");
      if (room->IsFull()) return Reply(id, request.Code, Ret::GameFull, {}, "Game full");
      return Answer(id, request.Code, *room);
    }
    default: return Reply(id, request.Code, Ret::InvalidOperation, {}, "Not an operation of the master");
  }
}

}  // namespace Orrindel::Server
