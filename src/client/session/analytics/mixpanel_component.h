// The delivery of analytics to the game server, which forwards it to the analytics service. Screen and
// session events wait in a pending list that goes out whole when it holds exactly 34 events and every 60
// seconds; other events go out alone at once. The list is kept in the data folder's "analytics-pending.json"
// across pauses and restarts, and the end of a session is kept in the stored settings until the next session
// start sends it. A development build sends nothing. A scene singleton for the whole run; main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "client/framework/scene/singleton.h"
#include "platform/scene/routine.h"

namespace Orrindel::Client {

class MixpanelComponent : public Singleton<MixpanelComponent> {
 public:
  static constexpr int MaxBatchedEvents = 34;
  static constexpr double SendInterval = 60.0;  // seconds of real time
  static constexpr const char* PendingEventsFileName = "analytics-pending.json";
  static constexpr const char* SessionStartTimestampKey = "analytics.session_start_timestamp";
  static constexpr const char* SessionEndKey = "analytics.session_end";

  // The pending file's content: {"Track": [event objects]}.
  struct PendingEvents {
    std::optional<std::vector<Json>> Track;
    static constexpr auto Fields() { return std::tuple{Field{"Track", &PendingEvents::Track}}; }
  };
  // A stored session end.
  struct EventObject {
    std::string Name;
    Json Properties;
    static constexpr auto Fields() {
      return std::tuple{Field{"Name", &EventObject::Name}, Field{"Properties", &EventObject::Properties}};
    }
  };

  // `properties` is an object of name to value; "distinct_id", "token" and (unless there) "time" are added.
  void Track(const std::string& eventName, Json properties, bool batch);
  void ProcessPendingEvents();
  void UpdateUserProfile(const Json& properties);
  void Identify(const std::string&) {}  // the requests carry the current player's id
  void StoreSessionStart();
  void StoreSessionEnd(const std::string& eventName, Json properties);
  void EndSession();
  bool IsShuttingDown() const;
  // Whole seconds since 1970 in UTC, as a signed 32-bit count.
  static int32_t CurrentUnixTimestamp();

  // The events waiting for a batch, oldest first.
  std::vector<Json> Pending() const;
  const std::filesystem::path& PendingEventsFile() const { return pendingEventsFile; }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPaused() override { WriteCachedEvents(); }
  void OnResumed() override { ReadCachedEvents(); }
  void OnQuit() override { WriteCachedEvents(); }

 private:
  // Shared so that an upload's reply removes exactly the events it carried, whatever came in meanwhile.
  using PendingEvent = std::shared_ptr<const Json>;

  void ReadCachedEvents();
  void WriteCachedEvents();
  void Upload(std::vector<PendingEvent> events);
  Json TokenAndPlayer(Json properties) const;
  Platform::Routine SendTimer();

  std::vector<PendingEvent> pendingEvents;
  std::filesystem::path pendingEventsFile;
  bool initialized = false;
  // The last write of the pending file failed: the list in memory is the only copy.
  bool lastWriteFailed = false;
};

}  // namespace Orrindel::Client
