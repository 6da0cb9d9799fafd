// One skill card shown large, with a side panel holding the equip and level-up buttons. The skills screen opens
// it to let the player choose a skill for a bar slot and hears the choice through the promise of Init; every
// other opener shows it read-only. While shown it follows "SkillUI:SkillUpdated" for its skill. The UI manager
// owns it.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <tuple>

#include "base/promise.h"
#include "client/framework/ui/ui_overlay.h"
#include "common/player/skill_instance.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class SkillDefinition;
}

namespace Orrindel::Client {

class SkillCardViewFull;

class SkillInfoOverlay : public UIOverlay {
 public:
  static constexpr const char* Template = "ui/skills/skill_info_overlay";
  static constexpr const char* LevelingTemplate = "ui/skills/skill_leveling_overlay";

  std::shared_ptr<const Platform::Template> cardViewPrefab;
  Platform::Handle<Platform::Node> cardContainer;
  Platform::Handle<Platform::Node> sidePanelGO;
  Platform::Handle<Platform::Button> equipButton, levelUpButton;
  Platform::Handle<Platform::Label> levelUpButtonLabel;
  Platform::Handle<Platform::Animator> animator;

  static constexpr auto Fields() {
    using T = SkillInfoOverlay;
    return std::tuple{Field{"cardViewPrefab", &T::cardViewPrefab},
                      Field{"cardContainer", &T::cardContainer},
                      Field{"sidePanelGO", &T::sidePanelGO},
                      Field{"equipButton", &T::equipButton},
                      Field{"levelUpButton", &T::levelUpButton},
                      Field{"levelUpButtonLabel", &T::levelUpButtonLabel},
                      Field{"animator", &T::animator}};
  }

  bool HideCurrencyMeters() const override { return false; }
  bool HidePlayerInfo() const override { return false; }

  // `isEquipped`: the skill is the one already in the slot being chosen. The promise resolves once, with the
  // skill's definition, when the equip button is tapped; an overlay closed any other way leaves it pending.
  Promise<std::shared_ptr<Common::SkillDefinition>> Init(std::shared_ptr<Common::SkillInstance> s, bool isEquipped);
  // Always hides the side panel and the equip button.
  void InitReadonly(std::shared_ptr<Common::SkillInstance> s, bool showQuantityBar);
  void UpdateUI();
  void EquipSkill();
  void ShowLevelingOverlay();
  void PlayLevelUpAnimation();
  void Close() override;

  const std::shared_ptr<Common::SkillInstance>& GetSkill() const { return skill; }
  SkillCardViewFull* Card() const { return card.Get(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void SpawnCard(bool showQuantityBar);
  void OnSkillUpdated(std::string_view name, Object* sender, const std::any& data);

  Platform::Handle<SkillCardViewFull> card;
  std::shared_ptr<Common::SkillInstance> skill;
  Promise<std::shared_ptr<Common::SkillDefinition>> actionPromise;
  bool isEquipped = false;
};

}  // namespace Orrindel::Client
