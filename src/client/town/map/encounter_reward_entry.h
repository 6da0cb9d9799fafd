// One reward line: an icon and an amount. The level-up reward dialog shows a granted loot with it, the quest
// popup the experience an encounter's quest gives; the other kinds (a named picture, a resource amount, an item
// pattern, the arena's gold) serve authored screens. Lives inside the screen that spawned it.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Item;
class LootResult;
class ResourceAmount;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class EncounterRewardEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> label;
  std::shared_ptr<const Platform::Sprite> goldSprite, experienceSprite;
  std::string experienceLabelMaterial;  // the text look of an experience amount
  Platform::Handle<Platform::Image> background;
  Platform::Handle<Platform::Image> patternOutline;

  static constexpr auto Fields() {
    using T = EncounterRewardEntry;
    return std::tuple{Field{"icon", &T::icon},
                      Field{"label", &T::label},
                      Field{"goldSprite", &T::goldSprite},
                      Field{"experienceSprite", &T::experienceSprite},
                      Field{"experienceLabelMaterial", &T::experienceLabelMaterial},
                      Field{"background", &T::background},
                      Field{"patternOutline", &T::patternOutline}};
  }

  // The picture of that asset name, no amount.
  void Init(const std::string& assetName);
  // The loot's preview icon; a resource also shows its amount.
  void Init(const Common::LootResult& loot);
  void Init(const Common::ResourceAmount& resource);
  // "NEW!" while the local player owns no pattern of the item's looks.
  void InitPattern(const Common::Item& item);
  void InitPVPPlayerGold(int gold);
  void InitExperience(int experience);

 private:
  void SetIcon(std::shared_ptr<const Platform::Sprite> sprite);
  void SetAmount(int amount);
  void HideLabel();
};

}  // namespace Orrindel::Client
