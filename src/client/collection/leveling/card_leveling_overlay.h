// The two leveling overlays, one for an item card and one for a skill card: what the next level brings (level,
// main stat, the player experience the upgrade grants, perk or description changes, the gold cost) and the
// button that sends the level-up. They keep the gold meter in view. Each is opened from its card's information
// overlay, or on its own with a card; the UI manager owns it, and a reply that comes after it has gone still
// updates the player.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_overlay.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Item;
class SkillInstance;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class CardLevelingOverlay : public UIOverlay {
 public:
  static constexpr const char* LevelUpTrigger = "Tap";

  Platform::Handle<Platform::Node> cardContainer;
  std::shared_ptr<const Platform::Template> cardPrefab;
  Platform::Handle<Platform::Label> levelLabel, levelChangeLabel, statTitle, statLabel, statChangeLabel;
  Platform::Handle<Platform::Label> experienceChangeLabel;
  Platform::Handle<Platform::Node> perkLabelGO, perksContainer;
  Platform::Handle<Platform::Label> oldPerk;
  Platform::Handle<Platform::Node> perkArrow;
  Platform::Handle<Platform::Label> newPerk;
  Platform::Handle<Platform::Button> levelUpButton;
  Platform::Handle<Platform::Label> levelUpButtonLabel;
  Platform::Handle<Platform::Node> costContainer;
  Platform::Handle<Platform::Label> costLabel;
  Platform::Handle<Platform::Animator> animator;

  static constexpr auto Fields() {
    using T = CardLevelingOverlay;
    return std::tuple{Field{"cardContainer", &T::cardContainer},
                      Field{"cardPrefab", &T::cardPrefab},
                      Field{"levelLabel", &T::levelLabel},
                      Field{"levelChangeLabel", &T::levelChangeLabel},
                      Field{"statTitle", &T::statTitle},
                      Field{"statLabel", &T::statLabel},
                      Field{"statChangeLabel", &T::statChangeLabel},
                      Field{"experienceChangeLabel", &T::experienceChangeLabel},
                      Field{"perkLabelGO", &T::perkLabelGO},
                      Field{"perksContainer", &T::perksContainer},
                      Field{"oldPerk", &T::oldPerk},
                      Field{"perkArrow", &T::perkArrow},
                      Field{"newPerk", &T::newPerk},
                      Field{"levelUpButton", &T::levelUpButton},
                      Field{"levelUpButtonLabel", &T::levelUpButtonLabel},
                      Field{"costContainer", &T::costContainer},
                      Field{"costLabel", &T::costLabel},
                      Field{"animator", &T::animator}};
  }

  // The gold meter stays in view while leveling.
  bool HidePlayerInfo() const override { return false; }
  bool HideCurrencyMeters() const override { return false; }

  // Where the information overlay shows a card's level-up after success: the card as it was, and for a skill
  // the card object that is then updated. Set by the information overlays' owner; unset: nothing opens.
  static inline std::function<void(const std::shared_ptr<Common::Item>& before)> ShowItemLevelUp;
  static inline std::function<void(const std::shared_ptr<Common::SkillInstance>& skill)> ShowSkillLevelUp;

 protected:
  // The parts both overlays show alike, given the card's values now and at the next level.
  struct Values {
    int Level, NextLevel;
    bool IsMaxLevel, CanLevel;
    int Cost, Experience;
  };
  void ShowCommon(const Values& values);
  void ShowPerks(bool hasOld, const std::string& oldText, const std::string& newText);
  // Gold short: the gold vendor opens and false comes back; else the button turns off for the request.
  bool BeginLevelUp(int cost);
  void PlayLevelUp();
};

class ItemLevelingOverlay : public CardLevelingOverlay {
 public:
  static constexpr const char* Template = "ui/items/item_leveling_overlay";
  static constexpr const char* OpenedTutorialEvent = "tutorial_item_leveling_open";
  static constexpr const char* LeveledTutorialEvent = "tutorial_item_level_up";

  Platform::Handle<Platform::Node> attackIconGO, defenseIconGO;

  static constexpr auto Fields() {
    using T = ItemLevelingOverlay;
    return std::tuple_cat(CardLevelingOverlay::Fields(), std::tuple{Field{"attackIconGO", &T::attackIconGO},
                                                                    Field{"defenseIconGO", &T::defenseIconGO}});
  }

  void Init(std::shared_ptr<Common::Item> item);
  void UpdateUI();
  // Bound to the level-up button.
  void LevelUpItem();
  const std::shared_ptr<Common::Item>& Item() const { return item; }

 private:
  std::shared_ptr<Common::Item> item;
};

class SkillLevelingOverlay : public CardLevelingOverlay {
 public:
  static constexpr const char* Template = "ui/skills/skill_leveling_overlay";

  void Init(std::shared_ptr<Common::SkillInstance> skill);
  void UpdateUI();
  // Bound to the level-up button; named as the item overlay's is.
  void LevelUpItem();
  const std::shared_ptr<Common::SkillInstance>& Skill() const { return skill; }

 private:
  std::shared_ptr<Common::SkillInstance> skill;
};

}  // namespace Orrindel::Client
