/*
 * Queues analytics events, sends them through the request manager and takes them off the list when
 * a reply comes. Creation loads the cached list, and the first frame opens it for sending and
 * starts the timer; until then, batched events only collect. Track uploads an event alone or
 * appends it to the list, and both ways end in Upload. Profile updates bypass the list and go out
 * directly.
 */
#include "client/session/analytics/mixpanel_component.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/date_time.h"
#include "client/framework/config/configuration_manager.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/service_links.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void MixpanelComponent::OnCreated() {
  pendingEventsFile = fmt::format("{}/{}", ServiceLinks::DataFolder().string(), PendingEventsFileName);
  ReadCachedEvents();
}

void MixpanelComponent::OnFirstFrame() {
  // Set before the timer starts: ProcessPendingEvents returns early without it, so the timer's
  // first pass would send nothing.
  initialized = true;
  if (auto player = ServiceLinks::Player()) {
    Json profile = Json::MakeObject();
    profile.Set("$name", player->Name());
    profile.Set("Level", player->Level());  // a number here, unlike the texts of the other profile updates
    UpdateUserProfile(profile);
  }
  StartRoutine(SendTimer());
}

Platform::Routine MixpanelComponent::SendTimer() {
  for (;;) {
    ProcessPendingEvents();
    co_await Platform::WaitForRealSeconds(SendInterval);
  }
}

bool MixpanelComponent::IsShuttingDown() const {
  // UpdateUserProfile calls through Requests() without a check of its own and relies on the last
  // test here.
  return IsDestroyed() || !ServiceLinks::SessionAlive || !ServiceLinks::SessionAlive() || !ServiceLinks::Requests();
}

int32_t MixpanelComponent::CurrentUnixTimestamp() {
  return static_cast<int32_t>(DateTime::UtcNow().ToUniversalTime().ToUnixSeconds());
}

Json MixpanelComponent::TokenAndPlayer(Json properties) const {
  if (!properties.IsObject()) properties = Json::MakeObject();
  // Without a signed-in player there is nobody to name; the service files such events under no one.
  if (auto player = ServiceLinks::Player()) properties.Set("distinct_id", player->Id);
  properties.Set("token", ConfigurationManager::Instance().MixpanelAPIToken());
  // A time already present is kept, so a session end stored at 1600 and sent at 9000 still reports
  // 1600.
  if (!properties.Find("time")) properties.Set("time", CurrentUnixTimestamp());
  return properties;
}

void MixpanelComponent::Track(const std::string& eventName, Json properties, bool batch) {
  if (IsShuttingDown() || ServiceLinks::DevelopmentBuild()) return;
  Json event = Json::MakeObject();
  event.Set("event", eventName);
  event.Set("properties", TokenAndPlayer(std::move(properties)));
  auto shared = std::make_shared<const Json>(std::move(event));
  if (!batch) {
    // An event sent this way does not enter the pending list, so it is neither cached nor repeated
    // by the timer.
    Upload({shared});
    return;
  }
  pendingEvents.push_back(std::move(shared));
  // Equality, not a floor: a list that grew past it while uploads failed waits for the timer.
  if (pendingEvents.size() == static_cast<size_t>(MaxBatchedEvents)) ProcessPendingEvents();
}

void MixpanelComponent::ProcessPendingEvents() {
  if (ServiceLinks::DevelopmentBuild() || !initialized || pendingEvents.empty()) return;
  // Passes a copy; the events stay pending until the reply, so an upload that gets none is
  // repeated by a later pass.
  Upload(pendingEvents);
}

void MixpanelComponent::Upload(std::vector<PendingEvent> events) {
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  std::vector<Json> payload;
  payload.reserve(events.size());
  for (const PendingEvent& event : events) payload.push_back(*event);
  // The reply may come after the component is destroyed; the handle then tests false and the
  // callback touches nothing.
  auto self = Platform::HandleOf(this);
  server->TrackAnalyticsEvents(payload, [self, events = std::move(events)](const StatusResponse&) {
    if (!self) return;
    auto& pending = self->pendingEvents;
    // Compares pointers, not contents: if 34 events were sent and 2 more queued meanwhile, those 2
    // remain even if their contents match.
    std::erase_if(pending, [&](const PendingEvent& e) { return std::ranges::find(events, e) != events.end(); });
  });
}

void MixpanelComponent::UpdateUserProfile(const Json& properties) {
  if (IsShuttingDown() || ServiceLinks::DevelopmentBuild()) return;
  auto player = ServiceLinks::Player();
  Json payload = Json::MakeObject();
  payload.Set("$token", ConfigurationManager::Instance().MixpanelAPIToken());
  if (player) payload.Set("$distinct_id", player->Id);
  payload.Set("$set", properties);
  payload.Set("$time", CurrentUnixTimestamp());
  ServiceLinks::Requests()->TrackAnalyticsUserUpdate(payload, {});
}

std::vector<Json> MixpanelComponent::Pending() const {
  std::vector<Json> events;
  for (const PendingEvent& event : pendingEvents) events.push_back(*event);
  return events;
}

}  // namespace Orrindel::Client
