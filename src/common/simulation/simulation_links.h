// The calls by which the dungeon and the character reach into the layers built on top of them: synchronized
// actions, the character AI, skill execution and timed effects. Each layer defines its own calls in its own
// folder, so that the lower layers need none of its headers.
#pragma once

#include <memory>
#include <vector>

#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

class AttackInfo;
class CharacterAI;
class CharacterDefinition;
class StatusEffectDefinition;
class EffectBase;
class EntityBehavior;
class SkillActionDefinition;
class SkillDefinition;
class SkillInfo;
class SynchronizedAction;
enum class InventorySlot : uint8_t;

namespace Links {

// Synchronized actions.
void Execute(SynchronizedAction& action);
std::shared_ptr<SynchronizedAction> CharacterSpawn(const std::shared_ptr<Character>& c, Dungeon::AdditionReason reason);
std::shared_ptr<SynchronizedAction> CharacterUnequipSlot(const std::shared_ptr<Character>& c, InventorySlot slot);
// An empty skill action for a received skill operation.
std::shared_ptr<SynchronizedAction> ReceivedCharacterSkill(const std::shared_ptr<Dungeon>& d);
// Runs an executed skill step of a non-character actor (a skill area) on its targets, at once.
void ExecuteSkillInfo(const SkillInfo& info, const std::shared_ptr<DungeonEntity>& actor,
                      const std::vector<std::shared_ptr<Character>>& targets);
// Runs a skill of a skill area on targets from its first step: each passing step is sent as a skill-area action.
void ExecuteAreaSkill(const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<SkillArea>& area,
                      const std::vector<std::shared_ptr<Character>>& targets);

// The character AI: a new one for a character (a lifespan above 0 despawns it when it runs out), and an
// attached behaviour as an AI (throws when it is of another kind).
std::shared_ptr<EntityBehavior> CharacterAI(const std::shared_ptr<Character>& c, double lifespan);
std::shared_ptr<Common::CharacterAI> AsCharacterAI(const std::shared_ptr<EntityBehavior>& behavior);

// Timed effects on a character.
void ApplyEffect(EffectBase& effect, const std::shared_ptr<Character>& holder);
void RemoveEffect(EffectBase& effect, const std::shared_ptr<Character>& holder);
void UpdateEffect(EffectBase& effect, double dt);
bool HasExpired(const EffectBase& effect);

// The steps of a skill and their timing, read from the skill's definition.
std::shared_ptr<SkillActionDefinition> FirstAction(const SkillDefinition& skill);
bool RequiresTarget(const SkillDefinition& skill);
bool RequiresMovement(const SkillDefinition& skill);
std::shared_ptr<CharacterDefinition> GetSummon(const SkillDefinition& skill);
double GetCastTime(const SkillActionDefinition& action, const Character& actor);

// A status definition put on and taken off a holder: its stats, then each condition, then its tags.
void ApplyStatus(const StatusEffectDefinition& status, Character& holder);
void RemoveStatus(const StatusEffectDefinition& status, Character& holder);

// The skill and the step of an executed skill step.
std::shared_ptr<SkillDefinition> SkillOf(const SkillInfo& info);
std::shared_ptr<SkillActionDefinition> ActionOf(const SkillInfo& info);

}  // namespace Links
}  // namespace Orrindel::Common
