// A trainer of the tuning's "Trainer Definitions": the character class a player picks. It names one ally
// definition per player level and turns it, on demand, into that level's character definition carrying the
// trainer's name, description, customizations and skins. The per-level clones are made once and kept under a
// lock, so that every caller gets the same object for a level.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class CharacterDefinition;

class TrainerDefinition {
 public:
  std::string Id;
  std::string Name;         // copied into every level's character definition
  std::string Description;  // likewise

  const std::optional<std::vector<std::string>>& CustomizationIds() const { return customizationIds; }
  // Given to every level's character definition when not empty, in place of its skins on every faction.
  const std::optional<std::vector<std::string>>& Skins() const { return skins; }
  // Ally definition ids, one per player level: entry n - 1 is the character at level n.
  const std::vector<std::string>& DefinitionIds() const { return definitionIds; }

  // True when `definitionId` is one of the trainer's level definitions (the trainer's own id is not).
  bool IsMyDefinition(std::string_view definitionId) const;
  // The character definition at a player level; levels beyond the list take its last entry. An id that is not
  // an ally throws and caches nothing. Throws ArgumentOutOfRangeError below level 1 or without definitions.
  std::shared_ptr<CharacterDefinition> ForLevel(int level) const;

  static constexpr auto Fields() {
    using T = TrainerDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"customizations", &T::customizationIds},
                      Field{"skins", &T::skins},
                      Field{"definitions", &T::definitionIds}};
  }

 private:
  // The per-level clones with their lock. A copied trainer starts with an empty cache of its own.
  struct LevelCache {
    std::mutex Lock;
    std::map<int, std::shared_ptr<CharacterDefinition>> Levels;
    LevelCache() = default;
    LevelCache(const LevelCache&) {}
    LevelCache& operator=(const LevelCache&) { return *this; }
  };

  std::optional<std::vector<std::string>> customizationIds;
  std::optional<std::vector<std::string>> skins;
  std::vector<std::string> definitionIds;
  mutable LevelCache trainersForLevel;
};

}  // namespace Orrindel::Common
