// The registry of a dungeon's characters with every query by which the simulation picks characters: by side or
// owner, within a radius or a band measured by the ground distance, through a friend-or-foe filter, by a
// targeting preference, up to the targets of one skill step. Queries walk the registry in its enumeration order,
// which decides the first match and the order among equals. Every query builds a fresh list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/simulation/character_enums.h"
#include "common/simulation/dungeon_entity_collection.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class Character;
class CharacterDefinition;
class DungeonEntity;
class SkillActionDefinition;
class SkillDefinition;

class CharacterCollection : public DungeonEntityCollection<Character> {
 public:
  using CharacterList = std::vector<std::shared_ptr<Character>>;
  // Whether `character` is acceptable to `requestor` (a character or a skill area). Null accepts everyone.
  using CharacterFilter = bool (*)(const DungeonEntity& requestor, const Character& character);
  using Predicate = std::function<bool(const Character&)>;

  CharacterList GetCharacters(const Predicate& condition, bool excludeOutOfBounds) const;
  std::shared_ptr<Character> GetCharacter(const Predicate& condition, bool excludeOutOfBounds) const;
  CharacterList GetCharactersByFaction(int faction) const;
  // The players' heroes of a side: the characters without definition.
  CharacterList GetPlayerCharactersByFaction(int faction) const;
  // With a filter, only the characters built from that very definition object.
  CharacterList GetCharactersByOwner(int ownerId, const CharacterDefinition* filter) const;

  static Predicate RadialPredicate(Vector location, double range);
  static Predicate RadialDestinationPredicate(Vector location, double range);
  // A horizontal band: |dx| <= length and |2 dy| <= height + footprint.
  static Predicate LinePredicate(Vector start, double length, double height);

  CharacterList GetCharactersInRange(Vector location, double range, const Predicate& condition) const;
  CharacterList GetCharactersInRange(const DungeonEntity& requestor, double range, CharacterFilter filter) const;
  // Counts characters outside the battle area too, and ignores the filter: used for crowding.
  CharacterList GetCharactersDestinationInRange(Vector location, double range, CharacterFilter filter) const;
  static double GetMeleeRange(const DungeonEntity& requestor);

  static Predicate BuildSearchPredicate(const DungeonEntity& requestor, Predicate condition, CharacterFilter filter,
                                        const CharacterList* blackList);

  static bool AllCharacterFilter(const DungeonEntity& requestor, const Character& c);
  static bool AnyOpponentFilter(const DungeonEntity& requestor, const Character& c);
  static bool TargetableOpponentFilter(const DungeonEntity& requestor, const Character& c);
  static bool FriendlyFilter(const DungeonEntity& requestor, const Character& c);
  static bool DownedFilter(const DungeonEntity& requestor, const Character& c);
  static bool InteractFilter(const DungeonEntity& requestor, const Character& c);
  static CharacterFilter TargetFilterForSkillAction(const SkillActionDefinition& action);
  static CharacterFilter TargetFilterForSkill(const SkillDefinition& skill);

  // A null filter means TargetableOpponentFilter; range 0 or less means no limit.
  std::shared_ptr<Character> GetTarget(const DungeonEntity& requestor, CharacterTargeting targeting, double range,
                                       CharacterFilter filter, const CharacterList* blackList) const;
  template <class Key>
  std::shared_ptr<Character> GetCharacterBySelector(const DungeonEntity& requestor,
                                                    const std::function<Key(const Character&)>& key, bool descending,
                                                    bool deprioritizeRequestor, double range, CharacterFilter filter,
                                                    const CharacterList* blackList) const;
  std::shared_ptr<Character> GetRandomCharacter(const DungeonEntity& requestor, double range, CharacterFilter filter,
                                                const CharacterList* blackList) const;
  std::shared_ptr<Character> GetLeastTargeted(const DungeonEntity& requestor, int targetLimit, double range,
                                              CharacterFilter filter, const CharacterList* blackList) const;

  // The targets of one skill step. Range 0 lets the step's range type decide.
  CharacterList GetTargetsForSkillAction(const DungeonEntity& requestor,
                                         const std::shared_ptr<Character>& currentTarget,
                                         const SkillActionDefinition& action, Vector lastTargetLocation,
                                         double range) const;
  CharacterList GetTargetsForSkill(const DungeonEntity& requestor, const std::shared_ptr<Character>& currentTarget,
                                   const SkillDefinition& skill, double range) const;
  bool HasTargetsForSkill(const DungeonEntity& requestor, const std::shared_ptr<Character>& currentTarget,
                          const SkillDefinition& skill, double range) const;

 private:
  CharacterList Candidates(const DungeonEntity& requestor, double range, CharacterFilter filter,
                           const CharacterList* blackList) const;
  std::shared_ptr<Character> HeldTarget(const DungeonEntity& requestor, const std::shared_ptr<Character>& currentTarget,
                                        CharacterFilter filter) const;
  CharacterList AreaTargets(const DungeonEntity& requestor, const SkillActionDefinition& action, Vector centre,
                            CharacterFilter filter, bool exclude, const std::shared_ptr<Character>& held) const;
};

}  // namespace Orrindel::Common
