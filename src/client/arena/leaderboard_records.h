// The guild ranking's reply: guilds by trophies, in the server's order.
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/player/guild.h"

namespace Orrindel::Client {

struct GuildLeaderboardResponse {
  std::optional<std::vector<std::shared_ptr<Common::Guild>>> Guilds;
  static constexpr auto Fields() { return std::tuple{Field{"Guilds", &GuildLeaderboardResponse::Guilds}}; }
};

}  // namespace Orrindel::Client
