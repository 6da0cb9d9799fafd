// The channel's own events: the "handshake" by which a connection names its player on the root namespace and
// on "/guild". Features that push on "/guild" fill its acknowledgement through GuildHandshakeReply.
#pragma once

#include <functional>

#include "server/push/socket_channel.h"

namespace Orrindel::Server {

// Gives the "/guild" handshake's acknowledgement for a player and guild: [chat entries, open dungeons].
using GuildHandshakeReply = std::function<Json::Array(int64_t playerId, int64_t guildId)>;

void RegisterPushHandshakes(SocketChannel& channel, GuildHandshakeReply guildReply);

}  // namespace Orrindel::Server
