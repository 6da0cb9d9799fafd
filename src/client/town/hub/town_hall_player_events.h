// The town's listeners on the global bus while the local player is in town: gear and looks that the screens
// changed are re-sent to the room as character actions, so that the other players in town see them; a level
// gained collects the server's oldest pending reward; a feature unlocked refreshes who of the townsfolk is
// shown. Owned by the town hub controller, which registers them when its player arrives and removes them on
// leaving.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "base/object.h"

namespace Orrindel::Common {
class Character;
}

namespace Orrindel::Client {

class TownHallRewards;

class TownHallPlayerEvents : public Object {
 public:
  static constexpr std::string_view ItemEquippedEvent = "inventory_item_equipped";
  static constexpr std::string_view ItemUnequippedEvent = "inventory_item_unequipped";
  static constexpr std::string_view AvatarUpdatedEvent = "avatar_updated";
  static constexpr std::string_view ItemVisibilityEvent = "InventoryUI:UpdatedItemVisibility";

  // `localCharacter` answers the character the actions are for, or null; `rewards` collects after a level-up;
  // `featureUnlocked` refreshes the townsfolk.
  TownHallPlayerEvents(std::function<std::shared_ptr<Common::Character>()> localCharacter,
                       std::shared_ptr<TownHallRewards> rewards, std::function<void()> featureUnlocked);
  ~TownHallPlayerEvents() override;
  TownHallPlayerEvents(const TownHallPlayerEvents&) = delete;
  TownHallPlayerEvents& operator=(const TownHallPlayerEvents&) = delete;

  void Register();
  // The feature listener goes first, then the others in the order they were added.
  void Unregister();
  bool IsRegistered() const { return registered; }

 private:
  void OnItemEquipped(std::string_view name, Object* sender, const std::any& data);
  void OnItemUnequipped(std::string_view name, Object* sender, const std::any& data);
  void OnAvatarUpdated(std::string_view name, Object* sender, const std::any& data);
  void OnItemVisibility(std::string_view name, Object* sender, const std::any& data);
  void OnPlayerLevelUp(std::string_view name, Object* sender, const std::any& data);
  void OnFeatureUnlocked(std::string_view name, Object* sender, const std::any& data);

  std::function<std::shared_ptr<Common::Character>()> localCharacter;
  std::shared_ptr<TownHallRewards> rewards;
  std::function<void()> featureUnlocked;
  bool registered = false;
};

}  // namespace Orrindel::Client
