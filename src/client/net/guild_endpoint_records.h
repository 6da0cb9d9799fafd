// Reply records of the guild endpoints. Keys are the member names, matched without regard to case; the rank
// reads from a number or a name.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "client/arena/leaderboard_records.h"  // the guild ranking's reply, read by the leaderboard
#include "client/guild/guild_records.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

struct GuildsResponse {
  std::vector<std::shared_ptr<Common::Guild>> Guilds;
  static constexpr auto Fields() { return std::tuple{Field{"Guilds", &GuildsResponse::Guilds}}; }
};

struct CreateGuildResponse {
  std::shared_ptr<Common::Guild> Guild;
  Common::GuildMemberStatus Status = Common::GuildMemberStatus{0};
  Common::Player::ResourceMap PlayerResources;  // the balances after paying, by resource id
  static constexpr auto Fields() {
    using T = CreateGuildResponse;
    return std::tuple{Field{"Guild", &T::Guild}, Field{"Status", &T::Status},
                      Field{"PlayerResources", &T::PlayerResources}};
  }
};

struct JoinGuildResponse {
  std::shared_ptr<Common::Guild> Guild;
  Common::GuildMemberStatus Status = Common::GuildMemberStatus{0};
  static constexpr auto Fields() {
    using T = JoinGuildResponse;
    return std::tuple{Field{"Guild", &T::Guild}, Field{"Status", &T::Status}};
  }
};

struct GuildMembershipRequestsResponse {
  std::vector<std::shared_ptr<GuildMembershipRequest>> Requests;
  static constexpr auto Fields() { return std::tuple{Field{"Requests", &GuildMembershipRequestsResponse::Requests}}; }
};

struct UpdateGuildMembershipResponse {
  std::shared_ptr<Common::Player> Player;                      // the member whose rank changed
  std::shared_ptr<Common::GuildMembership> UpdaterMembership;  // the acting player's own, after the change
  static constexpr auto Fields() {
    using T = UpdateGuildMembershipResponse;
    return std::tuple{Field{"Player", &T::Player}, Field{"UpdaterMembership", &T::UpdaterMembership}};
  }
};

}  // namespace Orrindel::Client
