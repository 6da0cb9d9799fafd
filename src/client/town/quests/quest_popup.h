// The details of a quest on the world map's encounter list: its name, story, count, the battle's background and
// the experience it gives, with an accept button that checks whether maintenance is coming. Opened by an
// encounter entry; the UI manager owns it.
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class QuestInstance;

class QuestPopup : public UIPopup {
 public:
  Platform::Handle<Platform::Label> nameLabel, descriptionLabel, objectiveLabel, progressLabel;
  Platform::Handle<Platform::Node> rewardContainer;
  Platform::Handle<Platform::Image> environmentPreview;
  Platform::Handle<Platform::Node> informationContents, warningContents;
  Platform::Handle<Platform::Label> warningLabel;
  Platform::Handle<Platform::Button> acceptButton;
  std::shared_ptr<const Platform::Template> rewardEntryPrefab;

  static constexpr auto Fields() {
    using T = QuestPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"descriptionLabel", &T::descriptionLabel},
                   Field{"objectiveLabel", &T::objectiveLabel}, Field{"progressLabel", &T::progressLabel},
                   Field{"rewardContainer", &T::rewardContainer}, Field{"environmentPreview", &T::environmentPreview},
                   Field{"informationContents", &T::informationContents}, Field{"warningContents", &T::warningContents},
                   Field{"warningLabel", &T::warningLabel}, Field{"acceptButton", &T::acceptButton},
                   Field{"rewardEntryPrefab", &T::rewardEntryPrefab}});
  }

  void Init(std::shared_ptr<QuestInstance> quest);
  // Disables itself for good: what follows the maintenance warning is not decided here.
  void OnAcceptButton();

  const std::shared_ptr<QuestInstance>& Quest() const { return quest; }

 private:
  std::shared_ptr<QuestInstance> quest;
};

}  // namespace Orrindel::Client
