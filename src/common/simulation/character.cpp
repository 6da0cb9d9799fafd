// The character's model: construction, derived properties, life state, status conditions and effects.
#include "common/simulation/character.h"

#include <fmt/format.h>

#include "base/error.h"
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/level_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/data/tuning.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/player/skill_instance.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

namespace {
// Fetched anew on each call, so callers follow the current tuning. The result is dereferenced
// unchecked: a tuning with general settings must be in place first.
const GeneralTuning& General() { return *Tuning::Current()->General(); }

template <class M>
StatModifierList ToModifierList(const std::vector<std::shared_ptr<M>>& list) {
  return StatModifierList(list.begin(), list.end());
}
}  // namespace

// Does no setup of its own. Construct raises events with Self(), which needs a shared_ptr that
// already owns the object, so that work can't move into this constructor.
Character::Character(int id, const std::shared_ptr<Common::Dungeon>& d) : DungeonEntity(id, d) {}

Character::CharacterPtr Character::Create(int id, int level, std::shared_ptr<CharacterDefinition> def,
                                          const std::shared_ptr<Common::Dungeon>& d) {
  auto c = std::make_shared<Character>(id, d);
  c->Construct(level, std::move(def));
  return c;
}

Character::CharacterPtr Character::Create(int id, int level, const Player& player,
                                          const std::shared_ptr<Common::Dungeon>& d) {
  auto c = std::make_shared<Character>(id, d);
  // The null definition is what makes IsPlayer true and sends Construct to the level table for
  // base stats. The player's own data is laid over that afterwards.
  c->Construct(level, nullptr);
  c->ConstructFromPlayer(player);
  return c;
}

// Rebuilds from the same definition and level, then carries over customizations and equipped
// items. The name gets the new id appended: "Wolf" copied as id 7 becomes "Wolf 7". Current
// health, effects, target and position are not copied.
Character::CharacterPtr Character::Create(int id, const Character& source) {
  auto c = std::make_shared<Character>(id, source.GetDungeon());
  c->Construct(source.Level, source.definition);
  c->SetName(fmt::format("{} {}", source.name.value_or(""), id));
  c->SetCustomizations(source.customizations);
  for (const auto& item : source.EquippedItems()) c->EquipItem(item, false);
  // Construct already filled the health, but before the source's items were equipped, so it is set
  // again from the present maximum.
  c->Health = c->HealthMax();
  return c;
}

// Fills a new character from its definition or, without one, from the player level table. Health
// comes near the end because it is read from the stats that the earlier steps set up.
void Character::Construct(int level, std::shared_ptr<CharacterDefinition> def) {
  definition = std::move(def);
  Level = level;
  if (definition) {
    name = definition->Name;
    OnNameChanged(Self());
    SetBaseStats(ToModifierList(definition->StatsForLevel(Level)));
    if (auto list = definition->Customizations()) SetCustomizations(std::move(list));
    // A character with an intro interaction starts inactive and stays so until something sets the
    // flag, as Activate does.
    if (definition->IntroInteraction()) IsActive = false;
    for (const auto& item : definition->Inventory()) EquipItem(item, false);
    if (!definition->Tags.empty()) AddTags(definition->Tags);
    for (const auto& perk : definition->Perks()) AddPerk(perk);
    const auto& skills = definition->AISkills();
    for (const auto& skill : skills) EquipSkill(skill);
    SetInitialCooldowns();
  } else {
    const auto& levels = Tuning::Current()->LevelDefinitions;
    // Levels count from 1 and rows from 0: with 50 rows, level 1 reads row 0, level 50 reads row
    // 49, and levels 0 and 51 throw.
    if (!levels || Level < 1 || Level > static_cast<int>(levels->size()))
      throw ArgumentOutOfRangeError("index",
                                    "Index was out of range. Must be non-negative and less than the size "
                                    "of the collection.");
    SetBaseStats(ToModifierList((*levels)[static_cast<size_t>(Level - 1)]->Stats));
  }
  // A character stands still while its spawn animation plays.
  if (auto set = GetAnimationSet(false))
    if (auto spawn = set->GetRandomSpawnAnimation()) SetRecoveryTime(spawn->TotalTime);
  // Taken after stats, items and perks are in place, so that whatever they added to the aggregator
  // counts towards the starting health.
  Health = HealthMax();
  AttackCooldown = 0;
  HealthRecoveryCooldown = 1.0;
  currentThreat.reset();
}

void Character::ConstructFromPlayer(const Player& player) {
  PlayerId = player.Id;
  SetName(player.Name());
  // The cast is there only to call the accessor on a const player.
  SetCustomizations(const_cast<Player&>(player).Customizations());
  PlayerLevel = player.Level();
  IsSpecialBot = player.Platform == Player::PlatformType::Bot;
  // A player without an inventory simply gets no items; otherwise only those flagged as equipped
  // are put on.
  if (player.Inventory)
    for (const auto& item : *player.Inventory)
      if (item->IsEquipped) EquipItem(item, false);
  EquipSkills(player.EquippedSkills());
  // Repeats the fill made in Construct, which ran before the player's items and skills were
  // applied.
  Health = HealthMax();
}

// The event is raised on every call, even when the new name equals the old one.
void Character::SetName(std::optional<std::string> value) {
  name = std::move(value);
  OnNameChanged(Self());
}

void Character::SetCustomizations(std::optional<CustomizationList> value) {
  customizations = std::move(value);
  OnCustomizationChanged(Self());
}

void Character::SetBaseStats(StatModifierList stats) {
  // The old modifiers must leave the aggregator while baseStats still lists them; overwriting the
  // list first would leave them counted with no record to remove them by. Health is not adjusted
  // to the new maximum.
  statAggregator.Remove(baseStats);
  baseStats = std::move(stats);
  statAggregator.Add(baseStats);
}

CharacterFaction Character::OpposingFaction() const {
  return Faction() == CharacterFaction::Attacker ? CharacterFaction::Defender : CharacterFaction::Attacker;
}

bool Character::IsTrainer() const { return definition && definition->Type == CharacterType::Trainer; }

std::string Character::Rig() const { return definition ? definition->Rig : std::string(PlayerRig); }

double Character::Footprint() const { return definition ? definition->Footprint : General().PlayerFootprint; }

int Character::HealthMax() const { return SaturatingCast<int>(statAggregator.Get(Stat::Health)); }

int Character::Damage() const {
  // The shape's stats replace the character's own entirely while polymorphed. HealthMax makes no
  // such switch, so the change of shape leaves the maximum health alone.
  const auto& stats = CheckStatusCondition(StatusCondition::Polymorphed) ? PolymorphStats() : statAggregator;
  return SaturatingCast<int>(stats.Get(Stat::Damage));
}

double Character::AttackRate() const {
  return CheckStatusCondition(StatusCondition::Polymorphed) ? PolymorphStats().AttackRate()
                                                            : statAggregator.AttackRate();
}

// The first source that applies wins: the polymorph shape, then the main-hand weapon, then the
// definition, then melee. A weapon without a definition is passed over.
RangeType Character::AttackRange() const {
  if (CheckStatusCondition(StatusCondition::Polymorphed)) return PolymorphDefinition()->AttackRange;
  if (auto weapon = ItemForSlot(InventorySlot::MainHand))
    if (auto def = weapon->Definition()) return def->Range;
  if (definition) return definition->AttackRange;
  return RangeType::Melee;
}

double Character::SplashDamagePercentage() const {
  if (CheckStatusCondition(StatusCondition::Polymorphed)) return 0;
  // The definition comes before the weapon here, the reverse of AttackRange: a monster holding a
  // weapon takes its range from the weapon but its splash from its definition. SplashRadius uses
  // the same order.
  if (definition) return definition->SplashDamagePercentage;
  if (auto weapon = ItemForSlot(InventorySlot::MainHand))
    if (auto def = weapon->Definition()) return def->SplashDamagePercentage;
  return 0;
}

double Character::SplashRadius() const {
  if (CheckStatusCondition(StatusCondition::Polymorphed)) return 0;
  if (definition) return definition->SplashRadius;
  if (auto weapon = ItemForSlot(InventorySlot::MainHand))
    if (auto def = weapon->Definition()) return def->SplashRadius;
  return 0;
}

std::shared_ptr<ProjectileDefinition> Character::Projectile() const {
  if (CheckStatusCondition(StatusCondition::Polymorphed)) return PolymorphDefinition()->Projectile();
  // A weapon settles the matter alone: if it has no visuals the result is null, and the
  // definition's projectile is not tried.
  if (auto weapon = ItemForSlot(InventorySlot::MainHand)) {
    auto visuals = weapon->Visuals();
    return visuals ? visuals->Projectile() : nullptr;
  }
  return definition ? definition->Projectile() : nullptr;
}

std::shared_ptr<CharacterDefinition> Character::PolymorphDefinition() const {
  const auto& shapes = General().PolymorphDefinitions();
  // Integer remainder by zero is undefined in C++, so an empty list has to be caught before the
  // index is computed.
  if (shapes.empty()) throw InvalidOperationError("Attempted to divide by zero.");
  auto count = static_cast<int>(shapes.size());
  // The second remainder keeps negative ids in range: with 3 shapes, id -4 gives -1, then 2, while
  // id 7 gives 1. The same id picks the same shape for as long as the list is unchanged.
  return shapes[static_cast<size_t>(((Id % count) + count) % count)];
}

const StatAggregator& Character::PolymorphStats() const {
  auto shape = PolymorphDefinition();
  // Rebuilt only when the shape is a different object. Holding polymorphFor as a shared_ptr keeps
  // the old definition alive, so a new one can't appear at its address and pass for it. A rebuild
  // destroys the previous aggregator, so callers should not keep the returned reference.
  if (!polymorphStats || polymorphFor != shape) {
    polymorphStats = std::make_unique<Common::StatAggregator>();
    polymorphStats->Add(shape->StatsForLevel(1));
    polymorphFor = shape;
  }
  return *polymorphStats;
}

// Picks by shape, then weapon, then definition. A weapon without visuals or animations falls back
// to the general default set, not to the definition's. Passing true skips only the polymorph
// check.
std::shared_ptr<AnimationSet> Character::GetAnimationSet(bool ignoreConditions) const {
  if (!ignoreConditions && CheckStatusCondition(StatusCondition::Polymorphed))
    return PolymorphDefinition()->Animations();
  std::shared_ptr<AnimationSet> set;
  if (auto weapon = ItemForSlot(InventorySlot::MainHand)) {
    auto visuals = weapon->Visuals();
    set = visuals ? visuals->Animations() : nullptr;
  } else if (!definition) {
    set = General().DefaultAnimations();
  } else {
    set = definition->Animations();
  }
  return set ? set : General().DefaultAnimations();
}

std::string Character::DefaultIdleAnimation() const {
  auto set = GetAnimationSet(true);
  return set ? set->Idle : std::string();
}

std::string Character::ConditionalAnimation(bool idle) const {
  auto set = GetAnimationSet(false);
  if (!set) return {};
  const auto& byCondition = idle ? set->ConditionIdles : set->ConditionRuns;
  // The first active condition in the set's own order wins, so that order decides when several
  // hold at once. Conditions come before the combat poses.
  for (const auto& [condition, animation] : byCondition)
    if (CheckStatusCondition(condition)) return animation;
  if (CombatCheck()) return idle ? set->CombatIdle : set->CombatRun;
  return idle ? set->Idle : set->Run;
}

std::string Character::IdleAnimation() const { return ConditionalAnimation(true); }
std::string Character::RunAnimation() const { return ConditionalAnimation(false); }

// A missing set throws, while a set without a Faint idle gives nullopt.
std::optional<std::string> Character::DeathIdle() const {
  auto set = GetAnimationSet(false);
  if (!set) throw NullReferenceError();
  const std::string* animation = set->ConditionIdles.Find(StatusCondition::Faint);
  return animation ? std::optional<std::string>(*animation) : std::nullopt;
}

bool Character::CombatCheck() const {
  // A preview has no dungeon and so counts as out of combat.
  auto dungeon = GetDungeon();
  return dungeon && dungeon->Definition()->Type != DungeonDefinition::DungeonType::Social;
}

std::string Character::ToString() const {
  return fmt::format("id={}, actorId={}, def={}, name={}, level={}", Id, ActorId,
                     definition ? definition->ToString() : std::string(), name.value_or(""), Level);
}

void Character::SendEvent(std::string_view eventName) { eventManager.SendEvent(eventName, this); }

void Character::Activate() {
  IsActive = true;
  OnActivate(Self());
}

void Character::Faint() {
  // Keeps repeated calls from raising the Faint count, so that one Revive or Respawn undoes any
  // number of them.
  if (CheckStatusCondition(StatusCondition::Faint)) return;
  // Zeroed before the condition is added, so handlers of OnStatusConditionAdded already see no
  // health. Adding Faint also drops the target, which happens before OnFaint is raised.
  Health = 0;
  AddStatusCondition(StatusCondition::Faint);
  OnFaint(Self());
}

void Character::Revive() {
  if (!CheckStatusCondition(StatusCondition::Faint)) return;
  // The tuning value is a fraction, not a number out of 100: 0.5 with a maximum of 200 gives 100.
  // Health is written first so that handlers of the condition's removal don't see a standing
  // character at zero.
  Health = SaturatingCast<int>(HealthMax() * General().ReviveHealthPercentage);
  RemoveStatusCondition(StatusCondition::Faint);
  OnRevive(Self());
}

void Character::Respawn(Vector pos) {
  if (!CheckStatusCondition(StatusCondition::Faint)) return;
  // Unlike Revive, this lifts the condition first and then heals through ApplyHealth instead of
  // writing the field.
  RemoveStatusCondition(StatusCondition::Faint);
  ApplyHealth(HealthMax());
  Position = pos;
  // Moved together with Position; otherwise the character would set off from the respawn point
  // towards its old destination.
  Destination = pos;
  ReduceCooldowns(General().RespawnCooldownReduction, false);
  if (auto set = Animations())
    if (auto spawn = set->GetRandomSpawnAnimation()) SetRecoveryTime(spawn->TotalTime);
  OnRespawn(Self());
}

void Character::Rest() { ApplyHealth(HealthMax()); }

// Removal is announced as a death whatever the character's health; fainting has its own event.
void Character::OnRemove() { OnDeath(Self()); }

void Character::StartInteraction(const std::shared_ptr<InteractionDefinition>& interaction) {
  OnInteractionStart(Self(), interaction);
}
void Character::StopInteraction(const std::shared_ptr<InteractionDefinition>& interaction) {
  OnInteractionStop(Self(), interaction);
}
void Character::FinishInteraction(const std::shared_ptr<InteractionDefinition>& interaction) {
  OnInteractionFinish(Self(), interaction);
}
void Character::ShowMessage(const std::optional<std::string>& message) { OnShowMessage(Self(), message); }
void Character::Emote(const std::shared_ptr<EmoteDefinition>& emote) { OnEmote(Self(), emote); }
void Character::PlayAnimation(const std::shared_ptr<AnimationDefinition>& animation) { OnAnimation(Self(), animation); }

void Character::HandleAttackImpact(const std::shared_ptr<DungeonEntity>& source,
                                   const std::shared_ptr<AnimationDefinition>& animation) {
  OnAttackImpactAnimation(source, Self(), animation);
}

void Character::HandleSkillImpact(SkillResistanceOutcome outcome, const std::shared_ptr<DungeonEntity>& source,
                                  const std::shared_ptr<AnimationDefinition>& animation) {
  OnSkillImpact(outcome, source, Self(), animation);
}

// Sets both points so that the character starts out standing still; no event is raised.
void Character::SetInitialPosition(Vector pos) {
  Position = pos;
  Destination = pos;
}

// Only the step from 0 to 1 has consequences: adding Panic twice raises one event, and the second
// call just makes the count 2.
void Character::AddStatusCondition(StatusCondition condition) {
  int& count = statusConditions[ToUnderlying(condition)];
  everHad.set(ToUnderlying(condition));
  if (count++ != 0) return;
  // The count is already up at this point, so SetTarget, ValidateThreat and the event handlers see
  // the condition as active.
  if (condition == StatusCondition::Panic || condition == StatusCondition::Faint) SetTarget(nullptr);
  ValidateThreat();
  OnStatusConditionAdded(Self(), condition);
}

// Each call must match one earlier AddStatusCondition. From a count of 2 the first removal is
// silent, and the second reaches 0, rechecks the threat and raises the event.
void Character::RemoveStatusCondition(StatusCondition condition) {
  if (!everHad.test(ToUnderlying(condition))) throw KeyNotFoundError(EnumToText(condition));
  int& count = statusConditions[ToUnderlying(condition)];
  if (--count != 0) return;
  ValidateThreat();
  OnStatusConditionRemoved(Self(), condition);
}

void Character::AddEffect(const std::shared_ptr<EffectBase>& effect) {
  // Listed before it is applied, so code run by ApplyEffect already finds it in Effects.
  // RemoveEffect mirrors this: the effect is undone while still listed, and its event comes after
  // it has gone.
  Effects.push_back(effect);
  Links::ApplyEffect(*effect, Self());
  OnEffectAdded(Self(), effect);
}

void Character::RemoveEffect(const std::shared_ptr<EffectBase>& effect) {
  Links::RemoveEffect(*effect, Self());
  std::erase(Effects, effect);
  OnEffectRemoved(Self(), effect);
}

void Character::AddStatusEffect(const std::shared_ptr<StatusEffectDefinition>& status) {
  if (!status) throw ArgumentNullError("key");
  // Matched by id, not by object. A repeated status only raises the count, so its consequences are
  // applied once: after three additions, two removals are silent and the third undoes it.
  if (StatusEffectCount* entry = statusEffects.Find(status->Id)) {
    ++entry->Count;
    return;
  }
  statusEffects.Set(status->Id, StatusEffectCount{status, 1});
  Links::ApplyStatus(*status, *this);
}

void Character::RemoveStatusEffect(const std::shared_ptr<StatusEffectDefinition>& status) {
  if (!status) throw ArgumentNullError("key");
  StatusEffectCount* entry = statusEffects.Find(status->Id);
  // Removing a status that is not present is ignored, unlike an unknown condition in
  // RemoveStatusCondition, which throws.
  if (!entry) return;
  if (entry->Count > 1) {
    --entry->Count;
    return;
  }
  // Copied out because Erase invalidates the entry. The stored definition is the one undone, even
  // if the caller passed another object with the same id.
  std::shared_ptr<StatusEffectDefinition> applied = entry->Definition;
  statusEffects.Erase(status->Id);
  Links::RemoveStatus(*applied, *this);
}

void Character::SetStatusEffects(StatusEffectMap statuses) {
  // Perks may change the map while its statuses are applied or removed: walk copies.
  StatusEffectMap old = statusEffects;
  for (const auto& [id, entry] : old) Links::RemoveStatus(*entry.Definition, *this);
  // The swap sits between the two loops, so the old statuses are undone while still in the map and
  // the new ones are applied when already in it. Counts are kept as given: a status with count 3
  // is applied once but needs three removals.
  statusEffects = std::move(statuses);
  StatusEffectMap applied = statusEffects;
  for (const auto& [id, entry] : applied) Links::ApplyStatus(*entry.Definition, *this);
}

// Two characters targeting each other hold each other through shared pointers, and neither would
// be freed without these resets. The fields are cleared directly, not through SetTarget.
void Character::ReleaseLinks() {
  ClearQueuedActions();
  if (currentThreat) currentThreat.reset();
  currentTarget.reset();
}

}  // namespace Orrindel::Common
