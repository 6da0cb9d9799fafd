// The owner's perk reactions (skills that fire on hits, kills, hurts, casts and impacts) and damage reflection,
// and the listening that drives them.
#include "common/data/perk_definition.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_utils.h"

namespace Orrindel::Common {

void CharacterAI::Subscribe() {
  auto self = WeakSelf();
  owner->OnStatusConditionAdded.Add(self, &CharacterAI::OnStatusConditionAdded);
  owner->OnInflictDamage.Add(self, &CharacterAI::OnInflictDamage);
  owner->OnDamage.Add(self, &CharacterAI::OnDamage);
  owner->OnSkillImpact.Add(self, &CharacterAI::OnSkillImpact);
  owner->OnSkillCast.Add(self, &CharacterAI::OnSkillCast);
  owner->OnTargetDeath.Add(self, &CharacterAI::OnTargetDeath);
  // Without a dungeon the AI hears no emotes but still reacts to its owner. The dungeon is
  // remembered weakly, so the handler can be removed from the same one later without keeping it
  // alive.
  if (auto dungeon = GetDungeon()) {
    dungeon->OnCharacterEmote.Add(self, &CharacterAI::OnCharacterEmote);
    emoteSource = dungeon;
  }
  subscribed = true;
}

void CharacterAI::Unsubscribe() {
  // Detaching and destruction both come here; the flag makes the second call do nothing.
  if (!subscribed) return;
  subscribed = false;
  auto self = WeakSelf();
  owner->OnStatusConditionAdded.Remove(self, &CharacterAI::OnStatusConditionAdded);
  owner->OnInflictDamage.Remove(self, &CharacterAI::OnInflictDamage);
  owner->OnDamage.Remove(self, &CharacterAI::OnDamage);
  owner->OnSkillImpact.Remove(self, &CharacterAI::OnSkillImpact);
  owner->OnSkillCast.Remove(self, &CharacterAI::OnSkillCast);
  owner->OnTargetDeath.Remove(self, &CharacterAI::OnTargetDeath);
  if (auto dungeon = emoteSource.lock()) dungeon->OnCharacterEmote.Remove(self, &CharacterAI::OnCharacterEmote);
  WatchSelectedTarget(false);
}

void CharacterAI::SafeSkillExecute(const std::shared_ptr<SkillDefinition>& skill, const CharacterPtr& target) {
  // The caster is held weakly because a strong pointer in the owner's own queue would keep the
  // owner alive. The target is held strongly, so even one that has just died can still be passed
  // to the skill.
  std::weak_ptr<Character> caster = owner;
  owner->QueueAction(
      [caster, skill, target] {
        if (auto self = caster.lock()) SkillUtils::ExecuteSkill(skill, self, target);
      },
      0);
}

void CharacterAI::OnInflictDamage(const CharacterPtr& target, DamageInfo& damage) {
  // Missed, countered and reflected hits set off no perk skills.
  if (damage.Result != AttackResult::Normal && damage.Result != AttackResult::Critical) return;
  for (const auto& skill : owner->GetPerkSkillForCondition(PerkCondition::Attack)) SafeSkillExecute(skill, target);
  // A critical hit counts as both kinds, with the Attack skills queued first. Given one perk skill
  // of each kind, a normal hit queues one skill and a critical hit two.
  if (damage.Result == AttackResult::Critical)
    for (const auto& skill : owner->GetPerkSkillForCondition(PerkCondition::Critical)) SafeSkillExecute(skill, target);
}

void CharacterAI::OnDamage(const CharacterPtr&, DamageInfo& damage) {
  // Hurt skills are aimed at the owner itself, not at the attacker, and the result is not tested,
  // so a reflected hit sets them off too.
  for (const auto& skill : owner->GetPerkSkillForCondition(PerkCondition::Hurt)) SafeSkillExecute(skill, owner);
  ReflectDamage(damage);
}

// A share of the damage goes back to the attacker as a hit that never reflects again.
void CharacterAI::ReflectDamage(const DamageInfo& damage) {
  // Without the Reflect test, two characters that both reflect would pass damage back and forth.
  if (damage.Result == AttackResult::Reflect || !damage.Attacker) return;
  double percentage = owner->GetStatValue(Stat::DamageReflectPercentage);
  if (percentage <= 0) return;
  auto dungeon = GetDungeon();
  if (!dungeon) return;
  // With a share of 0.25, a hit of 80 asks for a reflected hit of 20.
  auto reflected = owner->GenerateAttack(damage.Attacker, AttackResult::Reflect, percentage * damage.Damage, nullptr,
                                         ThreatPriority::None, 0);
  dungeon->ExecuteAction(std::make_shared<CharacterAttack>(owner, damage.Attacker, reflected, false));
}

void CharacterAI::OnSkillImpact(SkillResistanceOutcome, const std::shared_ptr<DungeonEntity>&, const CharacterPtr&,
                                const std::shared_ptr<AnimationDefinition>&) {
  for (const auto& skill : owner->GetPerkSkillForCondition(PerkCondition::SkillImpact)) SafeSkillExecute(skill, owner);
}

void CharacterAI::OnSkillCast(const CharacterPtr&, const std::shared_ptr<SkillDefinition>& skill) {
  // The target is read once, so each follow-up is looked up for and aimed at the same character.
  CharacterPtr target = owner->Target();
  for (const auto& followUp : owner->GetPerkFollowUpSkill(skill, target)) SafeSkillExecute(followUp, target);
}

void CharacterAI::OnTargetDeath(const CharacterPtr& dead) {
  for (const auto& skill : owner->GetPerkSkillForCondition(PerkCondition::Kill)) SafeSkillExecute(skill, dead);
}

}  // namespace Orrindel::Common
