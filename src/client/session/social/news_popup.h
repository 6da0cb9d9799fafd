// The news popup: the game server's recent news in the order it sends them, and two links out, to the game's
// page on the social network and an e-mail to support. Spawned by the town from "ui/social/news_popup"; the
// UI manager owns it. NewsEntry is one item's row.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

struct NewsItem {
  DateTime Date;
  std::string Title;
  std::string Body;
  static constexpr auto Fields() {
    using T = NewsItem;
    return std::tuple{Field{"Date", &T::Date}, Field{"Title", &T::Title}, Field{"Body", &T::Body}};
  }
};

class NewsEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> dateLabel, titleLabel, bodyLabel;
  static constexpr auto Fields() {
    using T = NewsEntry;
    return std::tuple{Field{"dateLabel", &T::dateLabel}, Field{"titleLabel", &T::titleLabel},
                      Field{"bodyLabel", &T::bodyLabel}};
  }
  void Init(const NewsItem& item);
};

class NewsPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/social/news_popup";
  // Configuration [Social] PageURL and [Support] Email replace these.
  static constexpr const char* DefaultSocialPageUrl = "https://social.orrindel.example/orrindel";
  static constexpr const char* SupportSubjectFormat = "Support Request: {0}";

  std::shared_ptr<const Platform::Template> newsEntryPrefab;
  Platform::Handle<Platform::Node> newsContainer;
  static constexpr auto Fields() {
    using T = NewsPopup;
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"newsEntryPrefab", &T::newsEntryPrefab},
                                                        Field{"newsContainer", &T::newsContainer}});
  }

  void NavigateToFacebookPage();
  void EmailSupport();
  // The two links, as they are handed to the platform.
  static std::string SocialPageUrl();
  static std::string SupportMailLink(const std::string& playerName);

  // Opens the link; the platform's opener by default, tests watch.
  static inline std::function<bool(const std::string& url)> OpenUrl;

 protected:
  void OnFirstFrame() override;

 private:
  void ShowNews(const std::vector<Json>& news);
};

}  // namespace Orrindel::Client
