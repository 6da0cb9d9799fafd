// The normal skill card (icon, class tag, name, level, quantity bar and badge) and the small skill tile. Both
// redraw while shown when "SkillUI:SkillUpdated" brings their card.
#pragma once

#include <any>
#include <string_view>

#include "client/collection/cards/card_view_full_base.h"

namespace Orrindel::Common {
class SkillDefinition;
}

namespace Orrindel::Client {

class SkillCardView : public CardViewBase {
 public:
  std::shared_ptr<Common::SkillDefinition> skillDef;
  std::shared_ptr<Common::SkillInstance> skillInstance;

  void Init(std::shared_ptr<Common::SkillInstance> skill, bool showNotificationDot, ICardClickHandler* h);
  void Init(std::shared_ptr<Common::SkillInstance> skill, ICardClickHandler* h);
  void InitReadOnly(std::shared_ptr<Common::SkillInstance> skill, ICardClickHandler* h);
  // A card the player may not own, as an item's shop card: no level and no class icon, also after a redraw.
  void InitForShop(const Common::SkillDefinition& definition);
  void UpdateUI(std::shared_ptr<Common::SkillInstance> skill);
  void OnClick();
  // The skill's details over the screen, read-only, with its copies towards the next level.
  void OnPreviewClick();
  void SetNotificationDotShown(bool shown) { showNotificationDot = shown; }

  // The class icon of the definition; empty for a skill without a class.
  static std::string GetTagSpriteName(const Common::SkillDefinition& definition);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnSkillUpdated(std::string_view name, Object* sender, const std::any& data);
  void HideShopIcons();

  bool shopCard = false;
};

class SkillCardViewSmall : public CardViewBase {
 public:
  std::shared_ptr<Common::SkillInstance> skillInstance;

  void Init(std::shared_ptr<Common::SkillInstance> skill, ICardClickHandler* h);
  void UpdateUI(const std::shared_ptr<Common::SkillInstance>& skill);
  void OnClick();
  void OnPreviewClick();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnSkillUpdated(std::string_view name, Object* sender, const std::any& data);
};

}  // namespace Orrindel::Client
