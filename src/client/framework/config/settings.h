// The server's settings for this session, part of the game-handshake reply.
#pragma once

#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Client {

struct Settings {
  DateTime RemoteAssetsLastUpdatedAt;
  DateTime LocalAssetsLastUpdatedAt;
  DateTime NewsLastUpdatedAt;  // the newest news item on the server
  DateTime ResourcesLastGrantedAt;
  int TuningVersionId = 0;  // a re-handshake with another id fetches the tuning again
  DateTime MaintenanceStartDate;
  DateTime MaintenanceStopDate;
  std::string MaintenanceMessage;

  static constexpr auto Fields() {
    using T = Settings;
    return std::tuple{Field{"assets.last_updated_at", &T::RemoteAssetsLastUpdatedAt},
                      Field{"assets.last_updated_at.local", &T::LocalAssetsLastUpdatedAt},
                      Field{"news.last_updated_at", &T::NewsLastUpdatedAt},
                      Field{"resources.last_granted_at", &T::ResourcesLastGrantedAt},
                      Field{"tuning.version_id", &T::TuningVersionId},
                      Field{"maintenance.start_date", &T::MaintenanceStartDate},
                      Field{"maintenance.stop_date", &T::MaintenanceStopDate},
                      Field{"maintenance.message", &T::MaintenanceMessage}};
  }
};

}  // namespace Orrindel::Client
