// The gate before a battle of the campaign quest: who waits there (the boss or the special bot), the chest the
// quest gives and what winning unlocks. Confirming plays the quest's intro dialog, with the gate hidden behind it,
// then closes and starts the battle through the opener's action. Opened by the arena map; the UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class CharacterDefinition;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class DialogSequenceUI;
class QuestInstance;

class CampaignQuestPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/quests/campaign_quest_popup";
  static constexpr const char* OpenedTutorialEvent = "tutorial_special_bot_popup_open";
  static constexpr const char* DialogTemplate = "ui/story/character_dialog_ui";

  Platform::Handle<Platform::Label> nameLabel, descriptionLabel;
  Platform::Handle<Platform::Node> chestRewardGO;
  Platform::Handle<Platform::Image> chestRewardIcon;
  Platform::Handle<UICharacterPreview> botPreview, bossPreview;
  Platform::Handle<Platform::Node> unlockContainerGO;
  Platform::Handle<Platform::Label> unlockLabel;

  static constexpr auto Fields() {
    using T = CampaignQuestPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"descriptionLabel", &T::descriptionLabel},
                   Field{"chestRewardGO", &T::chestRewardGO}, Field{"chestRewardIcon", &T::chestRewardIcon},
                   Field{"botPreview", &T::botPreview}, Field{"bossPreview", &T::bossPreview},
                   Field{"unlockContainerGO", &T::unlockContainerGO}, Field{"unlockLabel", &T::unlockLabel}});
  }

  // Throws for a quest that is not of the campaign, before anything is shown. `boss` and `bot` may be null;
  // `unlockText` may be empty or absent.
  void Init(std::shared_ptr<QuestInstance> quest, const std::shared_ptr<Common::CharacterDefinition>& boss,
            const std::shared_ptr<Common::Player>& bot, const std::optional<std::string>& unlockText,
            std::function<void()> callback);
  void OnConfirm();

  const std::shared_ptr<QuestInstance>& Quest() const { return quest; }

 private:
  void CloseAndStart();
  Platform::Routine StepAsideFor(Platform::Handle<DialogSequenceUI> dialog);
  void SetContentsShown(bool shown);

  std::shared_ptr<QuestInstance> quest;
  std::function<void()> callback;
  bool confirmed = false;  // the battle has been started
};

}  // namespace Orrindel::Client
