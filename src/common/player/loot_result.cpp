/*
 * Builds the title of a reward from its type and the definitions behind it. A missing card,
 * resource or definition checked here throws with a message naming it, while an unknown type gets
 * a fallback text.
 */
#include "common/player/loot_result.h"

#include "base/error.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/rarity.h"
#include "common/data/resource_definition.h"
#include "common/data/skill_definition.h"

namespace Orrindel::Common {

namespace {

// Returns a reference into the object the result owns, so it must not outlive that object.
template <class T>
const T& Require(const std::shared_ptr<T>& value, const char* what) {
  if (!value) throw NullReferenceError(std::string("The loot result has no ") + what + ".");
  return *value;
}

}  // namespace

std::string LootResult::GetBannerString() const {
  switch (Type) {
    case LootType::Item: {
      // A rarity named "Rare" and a type named "Sword" give "Rare Sword".
      auto definition = Require(Item, "item").Definition();
      if (!definition) throw NullReferenceError("The loot item has no definition in the tuning document.");
      return definition->Rarity()->Name + " " + definition->Type()->Name;
    }
    case LootType::Skill: {
      auto skill = Require(Skill, "skill").Skill();
      if (!skill) throw NullReferenceError("The loot skill has no definition in the tuning document.");
      return skill->Rarity()->Name + " Skill";
    }
    case LootType::Resource: return Require(Resource, "resource").Definition()->Name;
    case LootType::Experience: return "Experience";
    case LootType::ItemPattern: return "Item Pattern";
  }
  // Reached by type numbers outside the enum, which the reader keeps as they came.
  return "No idea what this loot is";
}

}  // namespace Orrindel::Common
