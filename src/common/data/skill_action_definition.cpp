#include "common/data/skill_action_definition.h"

#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/definition_lists.h"
#include "common/data/item_visuals.h"
#include "common/data/skill_area_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/player/item.h"

namespace Orrindel::Common {

std::shared_ptr<const SkillActionDefinition::StatusList> SkillActionDefinition::StatusEffects() const {
  if (!statusEffects && statusEffectIds) statusEffects = IndexEach(Tuning::Current()->StatusEffects, *statusEffectIds);
  return statusEffects;
}

std::shared_ptr<SkillAreaDefinition> SkillActionDefinition::SkillArea() const {
  if (!areaId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillAreas, areaId);
}

std::shared_ptr<CharacterDefinition> SkillActionDefinition::Summon() const {
  if (!summonId) return nullptr;
  auto tuning = Tuning::Current();
  if (auto ally = Tuning::TryGetDefById(tuning->AllyDefinitions, summonId)) return ally;
  return Tuning::TryGetDefById(tuning->MonsterDefinitions, summonId);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::TargetAnimation() const {
  if (!targetAnimationId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationDefinitions, targetAnimationId);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::ImpactAnimation() const {
  if (!impactAnimationId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationDefinitions, impactAnimationId);
}

std::shared_ptr<AnimationDefinition> SkillActionDefinition::GetAnimation(const std::shared_ptr<Item>& weapon) const {
  if (!animationId) return nullptr;
  auto animation = Tuning::GetDefById(Tuning::Current()->AnimationDefinitions, animationId);
  if (!animation->UseAttackAnimation) return animation;
  if (!weapon) return nullptr;
  auto visuals = weapon->Visuals();
  auto set = visuals ? visuals->Animations() : nullptr;
  auto critical = set ? set->CriticalAnimation() : nullptr;
  if (!critical)
    throw NullReferenceError("The skill action " + Id + " borrows the weapon's critical attack, and the weapon " +
                             weapon->DefinitionId.value_or("(none)") + " has no critical attack animation.");
  return std::make_shared<AnimationDefinition>(*critical, *animation);
}

}  // namespace Orrindel::Common
