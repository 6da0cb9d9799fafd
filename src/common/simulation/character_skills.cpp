// The character's side of skills: which it has, when it may and should use one, the cooldowns with their global
// cooldown, reset chance and rate stat, and the values it contributes to a skill's steps.
#include <algorithm>

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/player/quest_events.h"
#include "common/player/skill_instance.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

namespace {
const GeneralTuning& General() { return *Tuning::Current()->General(); }
}  // namespace

// Adds the tags, runs the work, then removes that same copy of the tags, even when the work throws.
template <class F>
auto Character::WithTags(const std::vector<std::string>& extra, F&& work) {
  std::vector<std::string> added = extra;
  AddTags(added);
  // Its destructor runs after the return value has been computed, so every stat read inside the
  // work still sees the tags.
  struct Restore {
    Character& self;
    const std::vector<std::string>& added;
    ~Restore() { self.RemoveTags(added); }
  } restore{*this, added};
  return work();
}

// A passive skill gives its perks at once, because CanUseSkill refuses passives and no later use
// could grant them. A null skill is ignored.
void Character::EquipSkill(const std::shared_ptr<SkillDefinition>& skillDef) {
  if (!skillDef) return;
  EquippedSkills.push_back(skillDef);
  if (skillDef->IsOfCategory(SkillCategory::Passive))
    for (const auto& perk : skillDef->Perks()) AddPerk(perk);
}

// Empty cards and cards without a skill are skipped. The initial cooldowns are set after the whole
// list is built, and since SetCooldown never shortens, equipping again does not cut a cooldown
// that is still running.
void Character::EquipSkills(const std::vector<std::shared_ptr<SkillInstance>>& skills) {
  EquippedSkills.clear();
  for (const auto& card : skills)
    if (card)
      if (auto skill = card->Skill()) EquipSkill(skill);
  SetInitialCooldowns();
}

Character::SkillList Character::EquippedActiveSkills() const {
  SkillList active;
  for (const auto& skill : EquippedSkills)
    if (skill->IsOfCategory(SkillCategory::Active)) active.push_back(skill);
  return active;
}

Character::SkillList Character::AISkills() const { return definition ? definition->AISkills() : EquippedSkills; }

void Character::SetInitialCooldowns() {
  SkillList skills = EquippedSkills;
  for (const auto& skill : skills) SetCooldown(skill, skill->InitialCooldown);
}

// Null means that no cooldown was ever set. Callers treat that the same as a record at or below
// zero: the skill is ready.
std::shared_ptr<Character::SkillCooldown> Character::GetSkillCooldown(const SkillDefinition& skill) const {
  const CooldownEntry* entry = skillCooldowns.Find(&skill);
  return entry ? entry->Record : nullptr;
}

void Character::SetCooldown(const std::shared_ptr<SkillDefinition>& skill, double time) {
  // A cooldown is never shortened by setting.
  CooldownEntry* entry = skillCooldowns.Find(skill.get());
  if (entry && entry->Record->RemainingTime >= time) return;
  // A new record takes the old one's place, so a pointer from an earlier GetSkillCooldown no
  // longer follows this skill. The entry also shares ownership of the skill, because the map's key
  // is only a raw pointer.
  skillCooldowns.Set(skill.get(),
                     CooldownEntry{skill, std::make_shared<SkillCooldown>(SkillCooldownState::Cooldown, time)});
}

// The stat and the skill's own reset chance are summed while the skill's tags are on the
// character. With 0.1 and 0.15 the sum is 0.25: a draw of 0.2 gives the short cooldown of 0.5, a
// draw of 0.25 the full one. Each call draws anew, so the result should be taken once per use.
double Character::CalculateSkillCooldown(const SkillDefinition& skill) {
  double r = 0;
  double draw = WithTags(skill.Tags, [&] {
    r = GetStatValue(Stat::SkillResetChance) + skill.ResetChance;
    return RandomUtils::GetDouble();
  });
  return draw < r ? 0.5 : skill.Cooldown;
}

void Character::TrySetCooldownForSkill(const std::shared_ptr<SkillDefinition>& skill) {
  double c = CalculateSkillCooldown(*skill);
  if (c > 0) SetCooldown(skill, c);
}

// The used skill gets its own cooldown, then every equipped skill gets the global one. As the
// longer time wins, with a global cooldown of 1 a skill just set to 8 keeps 8, one with 0.4 left
// rises to 1 and one with 5 left stays. Using a skill that is not equipped leaves the others
// untouched.
void Character::UseSkill(const std::shared_ptr<SkillDefinition>& skill) {
  TrySetCooldownForSkill(skill);
  if (std::find(EquippedSkills.begin(), EquippedSkills.end(), skill) == EquippedSkills.end()) return;
  SkillList skills = EquippedSkills;
  for (const auto& s : skills) SetCooldown(s, General().GlobalSkillCooldown);
}

// Turns the stat into a rate at which cooldowns run: 0 gives 1, 0.5 gives 2, so a cooldown of 8 is
// over in 4 seconds. The cap at 0.99 limits the rate to about 100 and keeps the divisor above
// zero.
double Character::CalculateCooldownMultiplier(const SkillDefinition& skill) {
  return WithTags(skill.Tags, [&] { return 1 / (1 - std::min(GetStatValue(Stat::ActiveCooldown), 0.99)); });
}

void Character::ReduceCooldowns(double time, bool applyMultiplier) {
  // A copy of the entries: records are replaced while skills are used in the same frame.
  std::vector<CooldownEntry> entries;
  entries.reserve(skillCooldowns.size());
  for (const auto& [key, entry] : skillCooldowns) entries.push_back(entry);
  auto dungeon = GetDungeon();
  for (const auto& entry : entries) {
    // A summon skill does not cool down while its summon lives.
    if (auto summon = Links::GetSummon(*entry.Skill);
        summon && dungeon && !dungeon->Characters.GetCharactersByOwner(Id, summon.get()).empty())
      continue;
    // Looked up again instead of read from the copied entry, whose record may have been replaced
    // since. The remaining time may end slightly below zero, which is why readiness is tested with
    // a comparison and not for equality.
    const auto& record = GetSkillCooldown(*entry.Skill);
    if (!record || record->RemainingTime <= 0) continue;
    double amount = applyMultiplier ? time * CalculateCooldownMultiplier(*entry.Skill) : time;
    record->RemainingTime -= amount;
  }
}

// Checks the character's own state first and searches for targets last, and only for skills that
// need one. A skill may lift the bar of Silence, but not those of Faint or Polymorphed. Without a
// dungeon, or outside the battle bounds, nothing can be used.
bool Character::CanUseSkill(const SkillDefinition& skill) {
  if (skill.IsOfCategory(SkillCategory::Passive)) return false;
  if (auto record = GetSkillCooldown(skill); record && record->RemainingTime > 0) return false;
  if (CheckStatusCondition(StatusCondition::Silence) && !skill.IgnoresSilence) return false;
  if (CheckStatusCondition(StatusCondition::Faint)) return false;
  if (CheckStatusCondition(StatusCondition::Polymorphed)) return false;
  if (!skill.TagRequirements.empty() && !CheckTags(skill.TagRequirements)) return false;
  if (Links::RequiresMovement(skill) && WalkSpeed() <= 0) return false;
  auto dungeon = GetDungeon();
  if (!dungeon || !dungeon->BattleBounds().Contains(Position)) return false;
  if (!Links::RequiresTarget(skill)) return true;
  return dungeon->Characters.HasTargetsForSkill(*this, currentTarget, skill, General().EngageRange);
}

// Adds the AI's judgement to CanUseSkill: one target that suits the skill's AI type is enough. A
// skill that needs no target passes without its AI type being looked at.
bool Character::ShouldUseSkill(const SkillDefinition& skill) {
  if (!CanUseSkill(skill)) return false;
  if (!Links::RequiresTarget(skill)) return true;
  // CanUseSkill has already failed without a dungeon, so the pointer is used below without a test.
  auto dungeon = GetDungeon();
  for (const auto& target : dungeon->Characters.GetTargetsForSkill(*this, currentTarget, skill, General().EngageRange))
    if (ShouldUseSkillOnTarget(skill, *target)) return true;
  return false;
}

// The two health bands overlap: a target at 0.5 suits both kinds, one at exactly 0.25 only
// WoundedOnly, one at exactly 0.75 only HealthyOnly. An AI type outside these three never lets the
// AI use the skill on a target.
bool Character::ShouldUseSkillOnTarget(const SkillDefinition& skill, const Character& target) const {
  double health = target.HealthPercentage();
  switch (skill.AIType) {
    case SkillAIType::Always: return true;
    case SkillAIType::HealthyOnly: return health > 0.25;
    case SkillAIType::WoundedOnly: return health < 0.75;
    default: return false;
  }
}

void Character::UseSkillAction(const CharacterList& targets, const SkillInfo& info, Vector location) {
  UseSkillAction(targets, Links::SkillOf(info), Links::ActionOf(info), location);
}

// Handlers of OnSkillAction run before the movement, so they still see the caster where the step
// began. Then one quest event goes out per target, and none for an empty list; this is the part
// that needs a skill, so a null one is accepted when there are no targets.
void Character::UseSkillAction(const CharacterList& targets, const std::shared_ptr<SkillDefinition>& skill,
                               const std::shared_ptr<SkillActionDefinition>& action, Vector location) {
  CharacterPtr self = Self();
  CharacterPtr first = targets.empty() ? nullptr : targets.front();
  OnSkillAction(self, action, targets, location);
  if (auto dungeon = GetDungeon(); dungeon && !targets.empty()) {
    if (!skill) throw NullReferenceError("A skill step without its skill.");
    for (const auto& target : targets)
      dungeon->EventManager.SendEvent(QuestEvents::UseSkill, this, QuestEvents::SkillParams(this, *target, *skill));
  }
  // The jump goes to the first target, else to the current target, else straight to the point the
  // character was walking to.
  if (action->HasMovement) {
    if (first)
      TeleportToTarget(*first);
    else if (currentTarget)
      TeleportToTarget(*currentTarget);
    else
      Position = Destination;
  }
  double cast = Links::GetCastTime(*action, *this);
  // While recovery time is left, UpdateMovement does not let the character walk.
  if (cast > 0) SetRecoveryTime(cast);
}

void Character::OnSkillComplete(const std::shared_ptr<SkillDefinition>& skill) {
  OnSkillCast(Self(), skill);
  eventManager.SendEvent(UseSkillEvent, this);
}

// The action names the stat that counts as power; it is read with the skill's tags on the
// character, so whatever depends on those tags is included.
double Character::CalculateSkillPower(const SkillDefinition& skill, const SkillActionDefinition& action) {
  return WithTags(skill.Tags, [&] { return GetStatValue(action.PrimaryStat); });
}

double Character::CalculateSkillDuration(const SkillDefinition& skill, const SkillActionDefinition&) {
  return WithTags(skill.Tags, [&] { return GetStatValue(Stat::SkillDurationMultiplier); });
}

SkillResistanceOutcome Character::CheckSkillResistRoll(const SkillDefinition& skill, const Character* caster,
                                                       double roll) {
  if (skill.IgnoresResistance) return SkillResistanceOutcome::None;
  // Both tag lists are copied, so exactly the tags that were added for the stat read are taken off
  // again afterwards.
  std::vector<std::string> casterTags = caster ? caster->tags : std::vector<std::string>{};
  std::vector<std::string> skillTags = skill.Tags;
  if (caster) AddAggressorTags(casterTags);
  AddAggressorTags(skillTags);
  double a = GetStatValue(Stat::SkillResistance);
  if (caster) RemoveAggressorTags(casterTags);
  RemoveAggressorTags(skillTags);
  if (a >= 1) return SkillResistanceOutcome::Immune;
  if (roll < a) return SkillResistanceOutcome::Resist;
  return SkillResistanceOutcome::None;
}

// The strongest matching resistance counts, not the sum: 0.2 and 0.5 for two conditions of one
// effect give 0.5. Conditions without an entry add nothing, and the result never falls below 0.
// Trainers and characters without a definition have none.
double Character::GetStatusResistance(const StatusEffectDefinition& def) const {
  if (def.Conditions.empty() || !definition || definition->Type == CharacterType::Trainer ||
      definition->StatusResistances.empty())
    return 0;
  double best = 0;
  for (StatusCondition condition : def.Conditions)
    if (const double* value = definition->StatusResistances.Find(condition)) best = std::max(best, *value);
  return best;
}

}  // namespace Orrindel::Common
