// The channel's own events: the "handshake" by which a connection names its player on the root namespace and
// on "/guild". Features that push on "/guild" answer it through PushHandshakeAnswers.
#pragma once

#include <functional>

#include "server/push/socket_channel.h"

namespace Orrindel::Server {

// The server's answers for the player a connection named. The handshake carries no credential, so neither takes
// the guild id it claims: a connection hears the guild that the server's records give its player.
struct PushHandshakeAnswers {
  // Places the connection in its player's guild (client.GuildId); the root namespace's handshake.
  std::function<void(PushClient& client)> placeInGuild;
  // Places the connection as above and gives the "/guild" handshake's acknowledgement: [chat entries, open
  // dungeons].
  std::function<Json::Array(PushClient& client)> guildReply;
};

void RegisterPushHandshakes(SocketChannel& channel, const PushHandshakeAnswers& answers);

}  // namespace Orrindel::Server
