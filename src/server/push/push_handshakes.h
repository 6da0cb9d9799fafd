// The channel's own events: the "handshake" by which a connection names its player on the root namespace and
// on "/guild". Features that push on "/guild" fill its acknowledgement through GuildHandshakeReply.
#pragma once

#include <functional>

#include "server/push/socket_channel.h"

namespace Orrindel::Server {

// Gives the "/guild" handshake's acknowledgement for the player the connection named: [chat entries, open
// dungeons]. It places the connection in the player's guild as the server's records have it (client.GuildId),
// whatever guild id the handshake claimed.
using GuildHandshakeReply = std::function<Json::Array(PushClient& client)>;

void RegisterPushHandshakes(SocketChannel& channel, GuildHandshakeReply guildReply);

}  // namespace Orrindel::Server
