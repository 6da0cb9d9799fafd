// The guild's records that the channel, the roster and the chat share: chat entries, a guild mate's open
// dungeon, the argument of a guild join, and a request to join. The server writes them; JSON keys are the member
// names, read without regard to case. Plain data held in shared ownership by the guild manager and its readers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/fields.h"
#include "common/player/guild.h"
#include "common/player/player.h"

namespace Orrindel::Common {
class DungeonDefinition;
}

namespace Orrindel::Client {

// The kinds of chat entry the guild's history may hold. The client reads every entry as a message.
enum class ChatEntryType : int32_t {
  Message = 0,
  CardRequest = 1,
  MemberJoined = 2,
  MemberLeft = 3,
  MemberKicked = 4,
  MemberPromoted = 5,
  MemberDemoted = 6
};

class BaseChatEntry {
 public:
  virtual ~BaseChatEntry() = default;
  std::shared_ptr<Common::Player> Player;  // the author; null when the entry names none
  DateTime CreatedAt;

  static constexpr auto Fields() {
    using T = BaseChatEntry;
    return std::tuple{Field{"Player", &T::Player}, Field{"CreatedAt", &T::CreatedAt}};
  }
};

class ChatMessage : public BaseChatEntry {
 public:
  std::string Message;

  static constexpr auto Fields() {
    using T = ChatMessage;
    return std::tuple_cat(BaseChatEntry::Fields(), std::tuple{Field{"Message", &T::Message}});
  }
};

// A guild mate in an open dungeon, named by instance ("definition`instance").
class GuildMemberDungeonEntry {
 public:
  std::shared_ptr<Common::Player> Player;
  std::optional<std::string> DungeonInstanceId;

  // The dungeon's definition in the current tuning, looked up on first read and kept; null without an instance
  // id. An id the tuning lacks throws the tuning's lookup error.
  std::shared_ptr<Common::DungeonDefinition> DungeonDefinition() const;

  static constexpr auto Fields() {
    using T = GuildMemberDungeonEntry;
    return std::tuple{Field{"Player", &T::Player}, Field{"DungeonInstanceId", &T::DungeonInstanceId}};
  }

 private:
  mutable std::shared_ptr<Common::DungeonDefinition> definition;
};

struct JoinedGuildEventArgs {
  std::shared_ptr<Common::Guild> Guild;
};

enum class GuildMembershipRequestStatus : int32_t { Requested = 0, Approved = 1, Rejected = 2, Revoked = 3 };
constexpr auto EnumEntries(GuildMembershipRequestStatus) {
  using S = GuildMembershipRequestStatus;
  return std::array{EnumEntry{S::Requested, "Requested"}, EnumEntry{S::Approved, "Approved"},
                    EnumEntry{S::Rejected, "Rejected"}, EnumEntry{S::Revoked, "Revoked"}};
}

struct GuildMembershipRequest {
  std::shared_ptr<Common::Player> Player;  // who asks
  uint32_t GuildId = 0;
  GuildMembershipRequestStatus Status = GuildMembershipRequestStatus::Requested;
  DateTime RequestedAt;

  static constexpr auto Fields() {
    using T = GuildMembershipRequest;
    return std::tuple{Field{"Player", &T::Player}, Field{"GuildId", &T::GuildId}, Field{"Status", &T::Status},
                      Field{"RequestedAt", &T::RequestedAt}};
  }
};

// Records of the shared data model that no screen reads yet: a guild's donation and its assets.
struct DonationInfo {
  int32_t Id = 0;
  int32_t DonationCount = 0;
  bool IsFulfilled = false;
  std::shared_ptr<Common::Player> Player;

  static constexpr auto Fields() {
    using T = DonationInfo;
    return std::tuple{Field{"Id", &T::Id}, Field{"DonationCount", &T::DonationCount},
                      Field{"IsFulfilled", &T::IsFulfilled}, Field{"Player", &T::Player}};
  }
};

enum class GuildAssetType : int32_t { Tower = 0, Payload = 1 };

struct GuildAssetResource {
  std::string ResourceId;
  int32_t Quantity = 0;
  static constexpr auto Fields() {
    using T = GuildAssetResource;
    return std::tuple{Field{"ResourceId", &T::ResourceId}, Field{"Quantity", &T::Quantity}};
  }
};

class IGuildAsset {
 public:
  virtual ~IGuildAsset() = default;
  virtual uint32_t Id() const = 0;
  virtual void SetId(uint32_t id) = 0;
  virtual GuildAssetType Type() const = 0;
};

class BaseGuildAsset : public IGuildAsset {
 public:
  virtual std::vector<GuildAssetResource> ResourcesForNextLevel() const = 0;
  int32_t OwnerId = 0;
  std::string OwnerName;
  int32_t Level = 0;
  std::vector<GuildAssetResource> Resources;
  DateTime LastUsedAt;
};

}  // namespace Orrindel::Client
