// The look of items ("Item Visuals": names, icons, skins and the animation set and projectile a weapon gives
// its wearer) and their kinds ("Item Types", for icons and quest filters).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "common/player/new_state_tracking.h"

namespace Orrindel::Common {

class AnimationSet;
class ProjectileDefinition;

class ItemType {
 public:
  std::string Id;
  std::string Name;
  std::string RewardIcon;
  std::string MapIcon;
  NewStateTrackingType ItemStateTrackingType{};

  static constexpr auto Fields() {
    using T = ItemType;
    return std::tuple{Field{"Id", &T::Id}, Field{"Name", &T::Name}, Field{"RewardIcon", &T::RewardIcon},
                      Field{"MapIcon", &T::MapIcon}, Field{"ItemStateTrackingType", &T::ItemStateTrackingType}};
  }
};

class ItemVisuals {
 public:
  std::string Id;
  std::string Name;
  std::string Description;
  std::string SkinId;  // the skin the item puts on the wearer's rig
  std::string Icon;
  std::string TypeIcon;

  // Null without an id; else the throwing lookup in "Animation Sets" or "Projectiles".
  std::shared_ptr<AnimationSet> Animations() const;
  std::shared_ptr<ProjectileDefinition> Projectile() const;
  const std::optional<std::string>& AnimationSetId() const { return animationSetId; }
  const std::optional<std::string>& ProjectileId() const { return projectileId; }

  static constexpr auto Fields() {
    using T = ItemVisuals;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"SkinId", &T::SkinId},
                      Field{"Icon", &T::Icon},
                      Field{"TypeIcon", &T::TypeIcon},
                      Field{"Animations", &T::animationSetId},
                      Field{"Projectile", &T::projectileId}};
  }

 private:
  std::optional<std::string> animationSetId;
  std::optional<std::string> projectileId;
};

}  // namespace Orrindel::Common
