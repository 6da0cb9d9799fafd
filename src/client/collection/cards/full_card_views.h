// The large cards of the detail overlays and the levelling screens: the full item card (rarity frame, type
// icon, attack or defence, perks), the full skill card (cooldown and description) and the full card of an item
// look. A detail overlay sets PrepareForLevelingUp just before it announces a levelled card, so that the next
// refresh shows the level-up in steps over a few frames.
#pragma once

#include <any>
#include <string_view>

#include "client/collection/cards/card_view_full_base.h"
#include "common/data/item_pattern.h"
#include "platform/assets/template.h"
#include "platform/scene/routine.h"

namespace Orrindel::Common {
class PerkDefinition;
class SkillDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class ItemCardViewFull : public ItemCardBase {
 public:
  Platform::Handle<Platform::Image> slotIcon;
  Platform::Handle<Platform::Node> perkContainer;
  std::shared_ptr<const Platform::Template> perkPrefab;
  Platform::Handle<Platform::Node> offenseIconGO;
  Platform::Handle<PulsingNumber> offenseStat;
  Platform::Handle<Platform::Node> defenseIconGO;
  Platform::Handle<PulsingNumber> defenseStat;
  bool PrepareForLevelingUp = false;

  static constexpr auto Fields() {
    using T = ItemCardViewFull;
    return std::tuple_cat(CardViewFullBase::Fields(),
                          std::tuple{Field{"slotIcon", &T::slotIcon}, Field{"perkContainer", &T::perkContainer},
                                     Field{"perkPrefab", &T::perkPrefab}, Field{"offenseIconGO", &T::offenseIconGO},
                                     Field{"offenseStat", &T::offenseStat}, Field{"defenseIconGO", &T::defenseIconGO},
                                     Field{"defenseStat", &T::defenseStat}});
  }

  void Init(std::shared_ptr<Common::Item> item, bool showQuantityBar);
  void UpdateUI();
  void UpdateBaseUI();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateStat();
  void UpdatePerks();
  Platform::Routine LevelUp();
  void OnItemUpdated(std::string_view name, Object* sender, const std::any& data);
};

class SkillCardViewFull : public CardViewFullBase {
 public:
  Platform::Handle<Platform::Label> cooldownLabel, descriptionLabel;
  std::shared_ptr<Common::SkillDefinition> skillDef;
  std::shared_ptr<Common::SkillInstance> skillInstance;
  bool PrepareForLevelingUp = false;

  static constexpr auto Fields() {
    using T = SkillCardViewFull;
    return std::tuple_cat(CardViewFullBase::Fields(), std::tuple{Field{"cooldownLabel", &T::cooldownLabel},
                                                                 Field{"descriptionLabel", &T::descriptionLabel}});
  }

  void Init(std::shared_ptr<Common::SkillInstance> skill, bool showQuantityBar);
  void UpdateUI();
  void UpdateBaseUI();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Platform::Routine LevelUp();
  void OnSkillUpdated(std::string_view name, Object* sender, const std::any& data);
};

class ItemPatternCardViewFull : public CardViewFullBase {
 public:
  Platform::Handle<Platform::Label> descriptionLabel;  // the template's text; code never writes it
  std::shared_ptr<Common::ItemPattern> ItemPattern;

  static constexpr auto Fields() {
    return std::tuple_cat(CardViewFullBase::Fields(),
                          std::tuple{Field{"descriptionLabel", &ItemPatternCardViewFull::descriptionLabel}});
  }

  void Init(std::shared_ptr<Common::ItemPattern> pattern);
};

// One perk line on a full item card.
class ItemPopupPerkDescription : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> descriptionLabel;
  static constexpr auto Fields() {
    return std::tuple{Field{"descriptionLabel", &ItemPopupPerkDescription::descriptionLabel}};
  }
  void Init(const Common::PerkDefinition& perk);
  // The label in the colour of `colorOverride`, white when it does not parse.
  void Init(const Common::PerkDefinition& perk, const std::string& colorOverride);
};

}  // namespace Orrindel::Client
