#include "server/push/push_handshakes.h"

#include <limits>

#include "base/error.h"

namespace Orrindel::Server {

namespace {

// Both handshakes carry [player id, guild id] as unsigned 32-bit numbers; guild 0 is none. The guild id is read
// for its form only: where the connection belongs is the server's to say.
void ReadIds(PushClient& client, const Json::Array& args) {
  auto id = [&](size_t index) {
    if (args.size() <= index || !args[index].IsInteger()) throw FormatError("handshake needs two ids");
    int64_t value = args[index].AsInt64();
    if (value < 0 || value > std::numeric_limits<uint32_t>::max()) throw FormatError("handshake id out of range");
    return value;
  };
  client.PlayerId = id(0);
  id(1);
}

}  // namespace

void RegisterPushHandshakes(SocketChannel& channel, const PushHandshakeAnswers& answers) {
  channel.On("/", "handshake", [place = answers.placeInGuild](PushClient& client, const Json::Array& args) {
    ReadIds(client, args);
    place(client);
    return Json::Array{};
  });
  channel.AddNamespace("/guild");
  channel.On("/guild", "handshake", [reply = answers.guildReply](PushClient& client, const Json::Array& args) {
    ReadIds(client, args);
    return reply(client);
  });
}

}  // namespace Orrindel::Server
