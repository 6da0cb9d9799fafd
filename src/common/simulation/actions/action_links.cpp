// The calls by which the dungeon and the character reach the synchronized actions.
#include "common/simulation/actions/character_appearance_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common::Links {

void Execute(SynchronizedAction& action) { action.Execute(); }

std::shared_ptr<SynchronizedAction> CharacterSpawn(const std::shared_ptr<Character>& c,
                                                   Dungeon::AdditionReason reason) {
  return std::make_shared<Common::CharacterSpawn>(c, reason);
}

std::shared_ptr<SynchronizedAction> CharacterUnequipSlot(const std::shared_ptr<Character>& c, InventorySlot slot) {
  return std::make_shared<Common::CharacterUnequipSlot>(c, slot);
}

}  // namespace Orrindel::Common::Links
