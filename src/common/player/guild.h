// A guild as the server reports it, the player's membership with a rank, and one cost of founding a guild. A
// guild names its members and its leader as players, so guild and player records nest in each other.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/fields.h"
#include "common/data/guild_create_resource.h"

namespace Orrindel::Common {

class Player;
class GuildBannerDefinition;

enum class GuildPrivacy : int32_t { Public = 0, InviteOnly = 1, Provisional = 2, Proxy = 3, Deleted = 4 };
constexpr auto EnumEntries(GuildPrivacy) {
  return std::array{EnumEntry{GuildPrivacy::Public, "Public"}, EnumEntry{GuildPrivacy::InviteOnly, "InviteOnly"},
                    EnumEntry{GuildPrivacy::Provisional, "Provisional"}, EnumEntry{GuildPrivacy::Proxy, "Proxy"},
                    EnumEntry{GuildPrivacy::Deleted, "Deleted"}};
}

enum class GuildMemberStatus : int32_t { Member = 1, Officer = 50, Leader = 100 };
constexpr auto EnumEntries(GuildMemberStatus) {
  return std::array{EnumEntry{GuildMemberStatus::Member, "Member"}, EnumEntry{GuildMemberStatus::Officer, "Officer"},
                    EnumEntry{GuildMemberStatus::Leader, "Leader"}};
}

class Guild {
 public:
  // One cost of founding a guild, listed by the general tuning.
  using CreateResource = GuildCreateResource;

  uint32_t Id = 0;
  std::string Name;
  std::string Description;
  GuildPrivacy Privacy = GuildPrivacy::Public;
  bool IsSpecialBotGuild = false;
  DateTime CreatedAt;
  int MemberCount = 0;
  std::optional<std::vector<std::shared_ptr<Player>>> Members;

  int Trophies() const { return trophies; }  // -1 when the reply carries none
  const std::shared_ptr<Player>& Leader() const { return leader; }

  // The shared guild that stands for no guild: id 0, "No Guild". Made on first use and kept.
  static const std::shared_ptr<Guild>& Empty();

  // The guild's banner, else the first banner of the sheet (also for an id the sheet lacks); null only when the
  // sheet is empty.
  std::shared_ptr<GuildBannerDefinition> Banner() const;
  void SetBanner(const std::shared_ptr<GuildBannerDefinition>& banner);
  const std::optional<std::string>& BannerId() const { return bannerDefId; }

  // Guilds are the same guild when the server's ids agree.
  bool operator==(const Guild& other) const { return this == &other || Id == other.Id; }
  // Both null is equal, one null is not, else the ids decide.
  static bool Equals(const std::shared_ptr<Guild>& a, const std::shared_ptr<Guild>& b);

  static constexpr auto Fields() {
    using T = Guild;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"Privacy", &T::Privacy},
                      Field{"isSpecialBotGuild", &T::IsSpecialBotGuild},
                      Field{"CreatedAt", &T::CreatedAt},
                      Field{"MemberCount", &T::MemberCount},
                      Field{"Members", &T::Members},
                      Field{"banner", &T::bannerDefId},
                      Field{"trophies", &T::trophies},
                      Field{"leader", &T::leader}};
  }

 private:
  std::optional<std::string> bannerDefId;
  int trophies = -1;
  std::shared_ptr<Player> leader;
};

class GuildMembership {
 public:
  std::shared_ptr<Common::Guild> Guild;
  GuildMemberStatus Status = GuildMemberStatus{0};

  GuildMembership() = default;
  GuildMembership(std::shared_ptr<Common::Guild> guild, GuildMemberStatus status)
      : Guild(std::move(guild)), Status(status) {}

  static constexpr auto Fields() {
    using T = GuildMembership;
    return std::tuple{Field{"Guild", &T::Guild}, Field{"Status", &T::Status}};
  }
};

}  // namespace Orrindel::Common
