// The replies of the three requests that open a session: the application handshake (which servers this build
// uses), the game handshake (the signed-in player and what the session needs first) and the quests.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "common/data/vendor.h"
#include "common/player/player.h"

namespace Orrindel::Client {

struct ApplicationHandshakeResponse {
  std::string ApiUrl;
  std::string WebSocketsUrl;
  std::string NetworkUrl;  // host:port of the realtime master server
  std::string AssetsUrl;
  bool SkipTutorial = false;
  bool IsActive = false;  // absent counts as a retired build

  static constexpr auto Fields() {
    using T = ApplicationHandshakeResponse;
    return std::tuple{Field{"ApiUrl", &T::ApiUrl},
                      Field{"WebSocketsUrl", &T::WebSocketsUrl},
                      Field{"NetworkUrl", &T::NetworkUrl},
                      Field{"AssetsUrl", &T::AssetsUrl},
                      Field{"SkipTutorial", &T::SkipTutorial},
                      Field{"IsActive", &T::IsActive}};
  }
};

// The player's quests. Each quest stays in its JSON form for the quest tracker to read.
struct QuestData {
  std::optional<std::vector<Json>> Quests;
  std::optional<std::vector<Json>> Completed;
  DateTime NextUpdate;

  static constexpr auto Fields() {
    using T = QuestData;
    return std::tuple{Field{"Quests", &T::Quests}, Field{"Completed", &T::Completed},
                      Field{"NextUpdate", &T::NextUpdate}};
  }
};

struct HandshakeResponse {
  std::shared_ptr<Common::Player> Player;
  bool NewPlayer = false;
  std::optional<Json> Settings;  // the server's settings record, stored by the settings manager
  std::optional<Client::QuestData> QuestData;
  std::optional<std::vector<Json>> VendorDeals;  // read by the systems cache; absent and empty differ
  std::optional<std::vector<std::shared_ptr<Common::Vendor>>> Vendors;

  static constexpr auto Fields() {
    using T = HandshakeResponse;
    return std::tuple{Field{"Player", &T::Player},           Field{"NewPlayer", &T::NewPlayer},
                      Field{"Settings", &T::Settings},       Field{"QuestData", &T::QuestData},
                      Field{"VendorDeals", &T::VendorDeals}, Field{"Vendors", &T::Vendors}};
  }
};

}  // namespace Orrindel::Client
