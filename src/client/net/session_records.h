// Reply records of the session, account, social, inbox, news and debug endpoints. Members whose records belong
// to screens that read them (rewards, messages, news) stay in their JSON form until those screens read them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "client/net/maintenance_response.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"
#include "common/player/player_message.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

// These plain records carry a reply's "data" from the worker thread that reads it to the callback
// on the main thread. Each one's Fields() table ties the JSON member names to the C++ members. The
// result travels in a std::any, so a record must stay copyable, which shared pointers allow and a
// unique_ptr member would not. When "data" is null the callback gets a default-built record, so
// zeros, empty strings, unset optionals and empty pointers are values that callers must expect.
struct JoinTownHallResponse {
  std::optional<Json> CurrentRewards;
  // The same record that CheckForMaintenance delivers, so joining the town hall brings the
  // maintenance state along without a second request.
  CheckForMaintenanceResponse Maintenance;
  std::optional<Json> OldestReward;  // a level-up reward waiting to be collected
  int Level = 0;
  int Experience = 0;
  int Trophies = 0;
  int Arena = 0;
  static constexpr auto Fields() {
    using T = JoinTownHallResponse;
    // The names are text of their own, so renaming a C++ member leaves the JSON name alone. A new
    // member needs an entry here as well as its declaration.
    return std::tuple{Field{"CurrentRewards", &T::CurrentRewards},
                      Field{"Maintenance", &T::Maintenance},
                      Field{"OldestReward", &T::OldestReward},
                      Field{"Level", &T::Level},
                      Field{"Experience", &T::Experience},
                      Field{"Trophies", &T::Trophies},
                      Field{"Arena", &T::Arena}};
  }
};

struct NewStateTrackingResponse {
  // Empty after a null "data", so test it before use.
  std::shared_ptr<Common::NewStateTracking> NewStateTracking;
  static constexpr auto Fields() {
    return std::tuple{Field{"NewStateTracking", &NewStateTrackingResponse::NewStateTracking}};
  }
};

struct PlayerNameResponse {
  std::string Name;
  static constexpr auto Fields() { return std::tuple{Field{"Name", &PlayerNameResponse::Name}}; }
};

// Shared by CheckExistingAccount and LinkAccounts, so a change to it affects both.
struct LinkAccountsResponse {
  std::string DeviceId;
  std::string Name;
  int Level = 0;
  DateTime LastSeenAt;
  static constexpr auto Fields() {
    using T = LinkAccountsResponse;
    return std::tuple{Field{"DeviceId", &T::DeviceId}, Field{"Name", &T::Name}, Field{"Level", &T::Level},
                      Field{"LastSeenAt", &T::LastSeenAt}};
  }
};

struct FacebookFriendsResponse {
  // Unset and empty are different states here; test the optional before walking the list.
  std::optional<std::vector<std::shared_ptr<Common::Player>>> Friends;
  static constexpr auto Fields() { return std::tuple{Field{"Friends", &FacebookFriendsResponse::Friends}}; }
};

struct PlayerMessagesResponse {
  std::optional<std::vector<std::shared_ptr<Common::PlayerMessage>>> Messages;
  static constexpr auto Fields() { return std::tuple{Field{"Messages", &PlayerMessagesResponse::Messages}}; }
};

struct ClaimMessageRewardsResponse {
  DateTime ClaimedAt;
  // Holds shared pointers, so copying the record shares the resources and does not duplicate them.
  std::optional<std::vector<std::shared_ptr<Common::PlayerResource>>> Resources;
  static constexpr auto Fields() {
    using T = ClaimMessageRewardsResponse;
    return std::tuple{Field{"ClaimedAt", &T::ClaimedAt}, Field{"Resources", &T::Resources}};
  }
};

struct NewsResponse {
  std::optional<std::vector<Json>> News;
  static constexpr auto Fields() { return std::tuple{Field{"News", &NewsResponse::News}}; }
};

struct DebugSetPlayerLevelResponse {
  int Level = 0;
  static constexpr auto Fields() { return std::tuple{Field{"Level", &DebugSetPlayerLevelResponse::Level}}; }
};

struct DebugSetPlayerRankResponse {
  // The request sends a "rank", but the reply reports the outcome as an arena.
  int Arena = 0;
  std::optional<std::vector<Common::Player::UnlockedFeature>> UnlockedFeatures;
  static constexpr auto Fields() {
    using T = DebugSetPlayerRankResponse;
    return std::tuple{Field{"Arena", &T::Arena}, Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

}  // namespace Orrindel::Client
