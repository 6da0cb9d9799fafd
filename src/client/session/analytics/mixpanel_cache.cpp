// The pending events' file and the stored session start and end.
#include <filesystem>
#include <fstream>

#include "base/date_time.h"
#include "base/file_io.h"
#include "base/log.h"
#include "client/session/analytics/mixpanel_component.h"
#include "client/session/analytics/service_links.h"
#include "platform/device/device_folders.h"
#include "platform/device/stored_settings.h"

namespace Orrindel::Client {

namespace {

std::string EmptyPendingText() { return WriteFields(MixpanelComponent::PendingEvents{std::vector<Json>{}}).Dump(); }

// A new file beside the old one, renamed over it, so a stop in the middle leaves one whole file or the other.
void WriteWhole(const std::filesystem::path& file, const std::string& text) {
  if (file.has_parent_path()) Platform::DeviceFolders::Ensure(file.parent_path());
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, file);
}

void SaveSettings() {
  try {
    Platform::StoredSettings::Current().Save();
  } catch (const std::exception& e) {
    Log::Warning("Could not save the analytics session: {}", e.what());
  }
}

}  // namespace

void MixpanelComponent::ReadCachedEvents() {
  // After a failed write the file holds an older list, or none: the one in memory is the only copy.
  if (lastWriteFailed) return;
  bool hadFile = std::filesystem::exists(pendingEventsFile);
  try {
    std::vector<PendingEvent> read;
    if (auto text = TryReadFile(pendingEventsFile)) {
      PendingEvents cached = FromJsonText<PendingEvents>(*text);
      for (Json& event : cached.Track.value_or(std::vector<Json>{}))
        if (event.IsObject()) read.push_back(std::make_shared<const Json>(std::move(event)));
    }
    pendingEvents = std::move(read);
  } catch (const std::exception& e) {
    if (!ServiceLinks::DevelopmentBuild())
      Log::Warning("Could not read cached analytics events file, defaulting to in-memory cache: {}", e.what());
    // The list in memory is what the pause wrote, and now the only copy of it.
  }
  if (!hadFile) return;
  try {
    WriteWhole(pendingEventsFile, EmptyPendingText());
  } catch (const std::exception& e) {
    Log::Warning("Could not write cached analytics events file: {}", e.what());
  }
}

void MixpanelComponent::WriteCachedEvents() {
  try {
    WriteWhole(pendingEventsFile, WriteFields(PendingEvents{Pending()}).Dump());
    lastWriteFailed = false;
  } catch (const std::exception& e) {
    lastWriteFailed = true;
    Log::Warning("Could not write cached analytics events file: {}", e.what());
  }
}

void MixpanelComponent::StoreSessionStart() {
  Platform::StoredSettings::Current().SetInt(SessionStartTimestampKey, CurrentUnixTimestamp());
  SaveSettings();
}

void MixpanelComponent::StoreSessionEnd(const std::string& eventName, Json properties) {
  auto& settings = Platform::StoredSettings::Current();
  int32_t now = CurrentUnixTimestamp();
  properties.Set("time", now);
  if (auto start = settings.GetInt(SessionStartTimestampKey)) {
    properties.Set("Duration", now - *start);
    settings.DeleteKey(SessionStartTimestampKey);
  }
  settings.SetString(SessionEndKey, WriteFields(EventObject{eventName, std::move(properties)}).Dump());
  SaveSettings();
}

void MixpanelComponent::EndSession() {
  auto& settings = Platform::StoredSettings::Current();
  auto stored = settings.GetString(SessionEndKey);
  if (!stored) return;
  settings.DeleteKey(SessionEndKey);
  SaveSettings();
  try {
    EventObject end = FromJsonText<EventObject>(*stored);
    Track(end.Name, std::move(end.Properties), true);
  } catch (const std::exception& e) {
    Log::Warning("Dropped a stored session end that could not be read: {}", e.what());
  }
}

}  // namespace Orrindel::Client
