/*
 * Compares the news date in the server settings with the one stored under LastUpdatedAtKey, and
 * opens the news popup. OpenNews does not store the date, so HasUnreadNews stays true until
 * StoreNewsViewed runs.
 */
#include "client/session/social/news_marker.h"

#include "client/framework/audio/audio_manager.h"
#include "client/framework/config/settings_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/analytics/service_links.h"
#include "client/session/social/news_popup.h"

namespace Orrindel::Client {

bool NewsMarker::HasUnreadNews() {
  const auto& settings = SettingsManager::ServerSettings;
  // Without server settings nothing counts as unread.
  if (!settings) return false;
  return settings->NewsLastUpdatedAt > SettingsManager::GetDate(LastUpdatedAtKey);
}

void NewsMarker::StoreNewsViewed() {
  const auto& settings = SettingsManager::ServerSettings;
  if (!settings) return;
  // Storing the server's own date, not the device's time, keeps the comparison independent of the
  // player's clock.
  SettingsManager::Set(LastUpdatedAtKey, settings->NewsLastUpdatedAt);
}

bool NewsMarker::OpenNews(const std::string& tapSound) {
  if (ServiceLinks::TutorialActive()) return false;
  if (UIManager* ui = UIManager::Instance()) ui->SpawnPopup<NewsPopup>(NewsPopup::Template, true);
  if (AudioManager* audio = AudioManager::Instance(); audio && !tapSound.empty()) audio->PlaySound(tapSound);
  return true;
}

}  // namespace Orrindel::Client
