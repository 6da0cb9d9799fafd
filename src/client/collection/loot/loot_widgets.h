// Small widgets of the loot family that the game's screens do not place yet: an amount of currency beside its
// icon, one entry of what taking a card apart gives back, and one material of a crafting recipe set against
// what the player holds. Each sits at the root of its template and is filled by Init.
#pragma once

#include <tuple>

#include "common/player/loot_result.h"
#include "common/player/player_resource.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class CurrencyLootIcon : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() { return std::tuple{Field{"label", &CurrencyLootIcon::label}}; }
  void Init(int amount);
};

// A resource shows its icon and amount; an item look shows its icon in the look's frame and no amount. The
// frame (background and outline) is off until a look is shown.
class DismantleRewardEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> quantityLabel;
  Platform::Handle<Platform::Image> background, patternOutline;
  static constexpr auto Fields() {
    using T = DismantleRewardEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"quantityLabel", &T::quantityLabel},
                      Field{"background", &T::background}, Field{"patternOutline", &T::patternOutline}};
  }
  void Init(const Common::LootResult& lootResult);

 protected:
  void OnCreated() override;
};

// "held/required", in red while the player holds less than the recipe needs.
class CraftingMaterialEntry : public Platform::Component {
 public:
  static constexpr Platform::Color ShortColour{1, 0, 0, 1};

  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() {
    using T = CraftingMaterialEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"label", &T::label}};
  }
  void Init(const Common::ResourceAmount& resourceAmount);
};

}  // namespace Orrindel::Client
