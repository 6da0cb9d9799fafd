/*
 * Fills a news list from a server reply and opens two outside links, a web page and a mail to
 * support. The first frame asks for the news, and the reply spawns and fills one row per readable
 * item. Each link is built from configuration with a built-in fallback, then goes to the OpenUrl
 * hook if one is set and otherwise to the platform.
 */
#include "client/session/social/news_popup.h"

#include <fmt/format.h>

#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/net/web_request_utils.h"
#include "client/session/analytics/service_links.h"
#include "client/session/framework_request_host.h"
#include "common/player/player.h"
#include "platform/device/open_url.h"

namespace Orrindel::Client {

void NewsEntry::Init(const NewsItem& item) {
  if (dateLabel) dateLabel->SetText(TimeUtils::ToRelativeDateString(item.Date));
  if (titleLabel) titleLabel->SetText(item.Title);
  if (bodyLabel) bodyLabel->SetText(item.Body);
}

void NewsPopup::OnFirstFrame() {
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  // The reply may come after the popup is gone, so the callback keeps a handle and tests it.
  auto self = Platform::HandleOf(this);
  server->GetRecentNews([self](const NewsResponse& reply) {
    if (self && reply.News) self->ShowNews(*reply.News);
  });
}

void NewsPopup::ShowNews(const std::vector<Json>& news) {
  if (!newsEntryPrefab || !newsContainer) return;
  for (const Json& json : news) {
    NewsItem item;
    // An unreadable item costs only its own row; the loop goes on with the next one.
    try {
      item = FromJson<NewsItem>(json);
    } catch (const std::exception& e) {
      Log::Warning("Skipped a news item that could not be read: {}", e.what());
      continue;
    }
    SceneObjectUtils::SpawnPrefabAs<NewsEntry>(*newsEntryPrefab, newsContainer.Get()).Init(item);
  }
}

std::string NewsPopup::SocialPageUrl() {
  std::string configured = ConfigurationManager::Instance().ConfigValue("Social", "PageURL");
  return configured.empty() ? DefaultSocialPageUrl : configured;
}

std::string NewsPopup::SupportMailLink(const std::string& playerName) {
  std::string address = ConfigurationManager::Instance().ConfigValue("Support", "Email");
  if (address.empty()) address = FrameworkRequestHost::kSupportEmail;
  // The name fills {0}, so "Ann" gives "Support Request: Ann".
  std::string subject = fmt::format(fmt::runtime(SupportSubjectFormat), playerName);
  // If the subject cannot be encoded, the link is still built, with an empty subject.
  return "mailto:" + address + "?subject=" + WebRequestUtils::PathSegment(subject).value_or("");
}

void NewsPopup::NavigateToFacebookPage() {
  std::string url = SocialPageUrl();
  if (!(OpenUrl ? OpenUrl(url) : Platform::OpenUrl(url))) Log::Warning("Could not open {}", url);
}

void NewsPopup::EmailSupport() {
  auto player = ServiceLinks::Player();
  // Without a player the subject simply ends after its fixed text.
  std::string url = SupportMailLink(player ? player->Name() : std::string());
  if (!(OpenUrl ? OpenUrl(url) : Platform::OpenUrl(url))) Log::Warning("Could not open the support e-mail link");
}

}  // namespace Orrindel::Client
