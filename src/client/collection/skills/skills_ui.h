// The screen of the hero's skill bar: one slot per skill taken into battle. A slot opens the card picker with
// the player's skills; the skill info overlay's equip button puts the chosen skill into the slot, swapping with
// its old place when it was on the bar already. Changes go to a working copy of the bar and to the skills'
// EquippedSlot at once, and to the server in one request when the screen goes, only when the bar differs from
// what it was when the screen opened. The UI manager owns it.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/collection/skills/skill_slot.h"
#include "client/framework/ui/ui_screen.h"
#include "client/framework/widgets/notification_dot.h"
#include "platform/ui/button.h"

namespace Orrindel::Client {

class SkillsUI : public UIScreen, public ISkillSlotClickHandler {
 public:
  static constexpr const char* Template = "ui/skills/skills_ui";
  static constexpr const char* SkillUpdatedEvent = "SkillUI:SkillUpdated";
  static constexpr const char* SkillsChangedEvent = "Player:SkillsChanged";
  using SkillList = std::vector<std::shared_ptr<Common::SkillInstance>>;

  std::vector<Platform::Handle<SkillSlot>> skillIcons;
  std::shared_ptr<const Platform::Template> skillInfoPopupPrefab, equippedSkillCardPrefab;
  Platform::Handle<NotificationDot> notificationDot;
  std::vector<Platform::Handle<Platform::Button>> respecButtons;  // no behaviour uses them

  static constexpr auto Fields() {
    using T = SkillsUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"skillIcons", &T::skillIcons}, Field{"skillInfoPopupPrefab", &T::skillInfoPopupPrefab},
                   Field{"equippedSkillCardPrefab", &T::equippedSkillCardPrefab},
                   Field{"notificationDot", &T::notificationDot}, Field{"respecButtons", &T::respecButtons}});
  }

  bool HideCurrencyMeters() const override { return false; }
  bool HidePlayerInfo() const override { return false; }
  std::string OpenedUIAnalyticsField() const override { return "UI.Skills.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Skills.Close"; }

  void OnSkillSlotClicked(int slot, Common::SkillCategory category) override;
  // Null empties the slot.
  void SetSkillSlot(int slot, const std::shared_ptr<Common::SkillInstance>& skill);
  void UpdateEquippedSkills();
  void UpdateNotificationDot();

  const SkillList& EquippedSkills() const { return equippedSkills; }
  // One empty and the other not, or a different card, at some position; or a different length.
  static bool BarChanged(const SkillList& before, const SkillList& after);

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  SkillList oldEquippedSkills;
  SkillList equippedSkills;
  bool started = false;
  bool canRespec = false;  // no behaviour uses it
};

}  // namespace Orrindel::Client
