// The parts every collectible card view shares: icon, name, level, rarity frame, the quantity bar toward the
// next level and the click handler. ItemCardBase adds the item shown with its default icons, CardViewBase the
// "NEW" / "UPGRADE" badge. Views never own their card: the player does, or it is a generic card for display.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client/framework/utils/engine_utils.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "client/framework/widgets/notification_dot.h"
#include "client/framework/widgets/pulsing_number.h"
#include "common/player/item.h"
#include "common/player/skill_instance.h"
#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

// What a card view calls when its card is tapped. Views call it directly; nothing bubbles.
class ICardClickHandler {
 public:
  virtual ~ICardClickHandler() = default;
  virtual void OnItemClicked(const std::shared_ptr<Common::Item>& item) = 0;
  virtual void OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) = 0;
};

class CardViewFullBase : public Platform::Component, public IDimAware {
 public:
  static constexpr const char* ItemUpdatedEvent = "InventoryUI:ItemUpdated";
  static constexpr const char* SkillUpdatedEvent = "SkillUI:SkillUpdated";

  std::vector<Platform::Handle<Platform::Image>> borderImages;
  std::vector<Platform::Handle<Platform::Node>> standardArt, epicArt;
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Node> levelIconGO;
  Platform::Handle<PulsingNumber> level;
  Platform::Handle<Platform::Label> nameLabel;
  Platform::Handle<Platform::Image> background, tagIcon;
  Platform::Handle<Platform::Node> experienceBar;
  Platform::Handle<AnimatedFillBar> experienceMeter;
  Platform::Handle<Platform::Image> experienceArrowIcon;
  Platform::Handle<Platform::Node> experienceMaxCardsIcon;
  Platform::Color experienceBarColorNormal{0.42f, 0.81f, 0.31f, 1};
  Platform::Color experienceBarColorCanLevel{1, 0.82f, 0.25f, 1};
  Platform::Color experienceBarColorMaxLevel{0.71f, 0.39f, 0.93f, 1};
  Platform::Handle<Platform::Button> button;
  Platform::Handle<Platform::Animator> buttonAnimator;

  static constexpr auto Fields() {
    using T = CardViewFullBase;
    return std::tuple{Field{"borderImages", &T::borderImages},
                      Field{"standardArt", &T::standardArt},
                      Field{"epicArt", &T::epicArt},
                      Field{"icon", &T::icon},
                      Field{"levelIconGO", &T::levelIconGO},
                      Field{"level", &T::level},
                      Field{"nameLabel", &T::nameLabel},
                      Field{"background", &T::background},
                      Field{"tagIcon", &T::tagIcon},
                      Field{"experienceBar", &T::experienceBar},
                      Field{"experienceMeter", &T::experienceMeter},
                      Field{"experienceArrowIcon", &T::experienceArrowIcon},
                      Field{"experienceMaxCardsIcon", &T::experienceMaxCardsIcon},
                      Field{"experienceBarColorNormal", &T::experienceBarColorNormal},
                      Field{"experienceBarColorCanLevel", &T::experienceBarColorCanLevel},
                      Field{"experienceBarColorMaxLevel", &T::experienceBarColorMaxLevel},
                      Field{"button", &T::button},
                      Field{"buttonAnimator", &T::buttonAnimator}};
  }

  bool IsDimmed() const override { return isDimmed; }
  void SetIsDimmed(bool value) override { isDimmed = value; }
  bool ReInitialize() const { return reInitialize; }
  const std::shared_ptr<Common::StackableBase>& Card() const { return card; }
  ICardClickHandler* Handler() const { return handler; }

  // The colour of an HTML colour text; white when it does not parse, also for no text.
  static Platform::Color HexToColor(const std::string& text);

 protected:
  bool SetIcon(const std::string& iconName);
  // An empty text is no colour: white frame images and the epic art.
  void SetRarityColor(const std::string& color);
  void SetLevel(int value);
  void SetTagIcon(const std::string& spriteName);
  void SetQuantityBar(const std::shared_ptr<Common::StackableBase>& newCard);
  std::string GetQuantityBarText(int value);
  // Records the handler; without one the button and its animator are switched off.
  void SetHandler(ICardClickHandler* h);
  void SetBackground(const std::string& spriteName, bool reporting);
  Platform::Color MaybeDimmed(Platform::Color colour) const {
    return isDimmed ? EngineUtils::GetDimmedColor(colour) : colour;
  }

  std::shared_ptr<Common::StackableBase> card;
  ICardClickHandler* handler = nullptr;
  bool reInitialize = false;
  bool isDimmed = false;
};

class ItemCardBase : public CardViewFullBase {
 public:
  static constexpr const char* DefaultHeadIconName = "icon_armor_common_starter_red_head";
  static constexpr const char* DefaultChestIconName = "icon_armor_common_starter_red_body";
  static constexpr const char* DefaultHandsIconName = "icon_armor_common_starter_red_hand";
  static constexpr const char* DefaultFeetIconName = "icon_armor_common_starter_red_boot";
  static constexpr const char* DefaultBowIconName = "icon_weapon_simple_bow_1";
  static constexpr const char* DefaultDaggerIconName = "icon_weapon_simple_wooden_dagger_1";
  static constexpr const char* DefaultHammerIconName = "icon_weapon_simple_wooden_hammer_1";
  static constexpr const char* DefaultStaffIconName = "icon_weapon_simple_wooden_staff_1";
  static constexpr const char* DefaultSwordIconName = "icon_weapon_simple_wooden_swordshield_1";

  std::shared_ptr<Common::Item> Item;

  // The default icon of an item whose own icon is missing; empty for a slot or weapon type without one.
  static std::string DefaultIconName(const Common::Item& item);

 protected:
  void SetItemIcon();
  void SetDefaultIcon();
  // The stat pictures come with the icons; a template leaves them empty and the card fills them in.
  static void FillStatIcon(const Platform::Handle<Platform::Node>& iconGO, const char* assetName);
};

class CardViewBase : public ItemCardBase {
 public:
  Platform::Handle<NotificationDot> notificationDot;

  static constexpr auto Fields() {
    return std::tuple_cat(CardViewFullBase::Fields(),
                          std::tuple{Field{"notificationDot", &CardViewBase::notificationDot}});
  }

  bool ShowsNotificationDot() const { return showNotificationDot; }

 protected:
  void SetNotificationDot(const Common::StackableBase& shown);
  bool showNotificationDot = false;
};

}  // namespace Orrindel::Client
