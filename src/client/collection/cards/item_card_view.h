// The normal item card (icon, name, level, attack or defence, quantity bar and badge) and the small item tile
// (icon on the rarity background). Both redraw while shown when "InventoryUI:ItemUpdated" brings their card.
#pragma once

#include <any>
#include <string_view>

#include "client/collection/cards/card_view_full_base.h"

namespace Orrindel::Common {
class ItemDefinition;
}

namespace Orrindel::Client {

class ItemCardView : public CardViewBase {
 public:
  static constexpr int StatCountRate = 10;  // per second

  Platform::Handle<Platform::Node> offenseIconGO;
  Platform::Handle<PulsingNumber> offenseStat;
  Platform::Handle<Platform::Node> defenseIconGO;
  Platform::Handle<PulsingNumber> defenseStat;

  static constexpr auto Fields() {
    using T = ItemCardView;
    return std::tuple_cat(CardViewBase::Fields(),
                          std::tuple{Field{"offenseIconGO", &T::offenseIconGO}, Field{"offenseStat", &T::offenseStat},
                                     Field{"defenseIconGO", &T::defenseIconGO}, Field{"defenseStat", &T::defenseStat}});
  }

  void Init(std::shared_ptr<Common::Item> item, bool showNotificationDot, ICardClickHandler* h);
  void InitReadOnly(std::shared_ptr<Common::Item> item, ICardClickHandler* h);
  // A card the player may not own: the player's card of that line, else a generic one. It shows no level and
  // no stat, also when a copy the player gains redraws it.
  void InitForShop(const Common::ItemDefinition& definition);
  void UpdateUI(std::shared_ptr<Common::Item> item);
  void OnClick();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnItemUpdated(std::string_view name, Object* sender, const std::any& data);
  void HideShopIcons();

  bool shopCard = false;
};

class ItemCardViewSmall : public CardViewBase {
 public:
  void Init(std::shared_ptr<Common::Item> item, bool isNew, ICardClickHandler* h);
  // The small tile shows no badge, whatever `isNew` says.
  void UpdateUI(std::shared_ptr<Common::Item> item, bool isNew);
  void OnClick();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnItemUpdated(std::string_view name, Object* sender, const std::any& data);
};

// The card that an item-updated event carries, or null for an event without one.
std::shared_ptr<Common::Item> ItemOfEvent(const std::any& data);
std::shared_ptr<Common::SkillInstance> SkillOfEvent(const std::any& data);

}  // namespace Orrindel::Client
