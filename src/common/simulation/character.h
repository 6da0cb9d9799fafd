// The fighting entity of a dungeon: a player's hero, a monster, a boss, a trainer, a summon, a pet or a town
// NPC. Built from a definition or from a player; the client also builds stand-alone ones without a dungeon for
// previews. The character owns its lists and maps; the definitions, items and effects in them are shared with
// the tuning, the player model and the caller. Its events announce every change to the presentation and the AI.
//
// The class is split by concern: character.cpp (model, life state, conditions, effects), character_update.cpp
// (the per-frame step, movement, reach), character_threat.cpp, character_combat.cpp (attacks, damage, healing),
// character_equipment.cpp (items, tags, perks) and character_skills.cpp (skills and cooldowns).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "common/data/range_type.h"
#include "common/data/status_condition.h"
#include "common/foundation/event_manager.h"
#include "common/simulation/attack_info.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/dungeon_entity.h"
#include "common/simulation/stat_aggregator.h"

namespace Orrindel::Common {

class AnimationDefinition;
class AnimationSet;
class CharacterCustomization;
class CharacterDefinition;
class EffectBase;
class EmoteDefinition;
class InteractionDefinition;
class Item;
class LootRoll;
class PerkDefinition;
class Player;
class ProjectileDefinition;
class SkillActionDefinition;
class SkillDefinition;
class SkillInfo;
class SkillInstance;
class StatusEffectDefinition;
class PetDefinition;
enum class InventorySlot : uint8_t;
enum class PerkCondition : int;

class Character : public DungeonEntity {
 public:
  using CharacterPtr = std::shared_ptr<Character>;
  using CharacterList = std::vector<CharacterPtr>;
  using CustomizationList = std::vector<std::shared_ptr<CharacterCustomization>>;
  using SkillList = std::vector<std::shared_ptr<SkillDefinition>>;
  using PerkList = std::vector<std::shared_ptr<PerkDefinition>>;

  static constexpr std::string_view UseSkillEvent = "use_skill";
  static constexpr std::string_view AttackEvent = "attack";
  static constexpr std::string_view SkillAttackEvent = "skill_attack";
  static constexpr std::string_view DamagedEvent = "damaged";
  static constexpr std::string_view HealedEvent = "healed";
  static constexpr std::string_view ReverseDamageEvent = "reversed_damage";
  static constexpr std::string_view ReverseHealEvent = "reversed_heal";
  static constexpr std::string_view PlayerRig = "rig_player";

  // The character that provoked this one last, with the priority of the provocation and its timers (seconds).
  class ThreatEntry {
   public:
    ThreatEntry(CharacterPtr c, ThreatPriority p);
    CharacterPtr Character;
    ThreatPriority Priority;
    bool IsExpired() const { return expireTime <= 0; }
    bool IsLocked() const { return lockTime > 0; }
    double ExpireTime() const { return expireTime; }
    double LockTime() const { return lockTime; }
    void ReduceTimers(double dt);

   private:
    double lockTime = 0;    // while above 0, a provocation of equal priority cannot replace the entry
    double expireTime = 0;  // while above 0, a provocation of lower priority cannot replace the entry
  };

  enum class SkillCooldownState : int32_t { ActiveDuration = 0, Cooldown = 1 };
  class SkillCooldown {
   public:
    SkillCooldown(SkillCooldownState state, double duration)
        : State(state), Duration(duration), RemainingTime(duration) {}
    SkillCooldownState State;
    double Duration;       // seconds, the full length when set
    double RemainingTime;  // seconds; usable again at 0 or below
    bool IsActive() const { return RemainingTime > 0; }
    bool Update(double dt) {
      RemainingTime -= dt;
      return RemainingTime > 0;
    }
  };

  // Active status effects with their application counts, by status id, in order of addition.
  struct StatusEffectCount {
    std::shared_ptr<StatusEffectDefinition> Definition;
    int Count = 0;
  };
  using StatusEffectMap = OrderedMap<std::string, StatusEffectCount>;

  // A character from a definition (null: a player's character without player data) in a dungeon (null: a
  // preview).
  static CharacterPtr Create(int id, int level, std::shared_ptr<CharacterDefinition> def,
                             const std::shared_ptr<Common::Dungeon>& d);
  // A player's hero. Throws ArgumentOutOfRangeError for a level without a row of the player progression.
  static CharacterPtr Create(int id, int level, const Player& player, const std::shared_ptr<Common::Dungeon>& d);
  // A copy of another character under a new id.
  static CharacterPtr Create(int id, const Character& source);

  // The kinds of the character's events, named by what they report.
  using ActionEvent =
      Event<CharacterPtr, CharacterPtr, std::shared_ptr<AttackInfo>, std::shared_ptr<ProjectileDefinition>>;
  using SkillCastEvent = Event<CharacterPtr, std::shared_ptr<SkillDefinition>>;
  using SkillActionEvent = Event<CharacterPtr, std::shared_ptr<SkillActionDefinition>, const CharacterList&, Vector>;
  using ImpactAnimationEvent =
      Event<std::shared_ptr<DungeonEntity>, CharacterPtr, std::shared_ptr<AnimationDefinition>>;
  using SkillImpactEvent =
      Event<SkillResistanceOutcome, std::shared_ptr<DungeonEntity>, CharacterPtr, std::shared_ptr<AnimationDefinition>>;
  using EmoteEvent = Event<CharacterPtr, std::shared_ptr<EmoteDefinition>>;
  using AnimationEvent = Event<CharacterPtr, std::shared_ptr<AnimationDefinition>>;
  using DamageEvent = Event<CharacterPtr, DamageInfo&>;
  using TargetImpactDelegate = Event<CharacterPtr, DamageInfo&>;  // raised on the attacker, with its target
  using HealEvent = Event<CharacterPtr, int>;
  using CharacterEvent = Event<CharacterPtr>;
  using InteractionEvent = Event<CharacterPtr, std::shared_ptr<InteractionDefinition>>;
  using MessageEvent = Event<CharacterPtr, const std::optional<std::string>&>;
  using EffectEvent = Event<CharacterPtr, std::shared_ptr<EffectBase>>;
  using StatusConditionEvent = Event<CharacterPtr, StatusCondition>;
  using EquipEvent = Event<CharacterPtr, std::shared_ptr<Item>, bool>;
  using UpdateItemVisibilityEvent = Event<CharacterPtr, std::shared_ptr<Item>>;

  // Events: raised synchronously, in the state that the raising operation has reached.
  ActionEvent OnAttack;
  SkillCastEvent OnSkillCast;
  SkillActionEvent OnSkillAction;
  ImpactAnimationEvent OnAttackImpactAnimation;
  SkillImpactEvent OnSkillImpact;
  EmoteEvent OnEmote;
  AnimationEvent OnAnimation;
  DamageEvent OnDamage;
  TargetImpactDelegate OnInflictDamage;
  HealEvent OnHeal;
  CharacterEvent OnActivate;
  CharacterEvent OnFaint;
  CharacterEvent OnRespawn;
  CharacterEvent OnRevive;
  CharacterEvent OnDeath;
  CharacterEvent OnHealthDepleted;
  CharacterEvent OnTargetDeath;  // with the lost target
  CharacterEvent OnCustomizationChanged;
  CharacterEvent OnNameChanged;
  InteractionEvent OnInteractionStart;
  InteractionEvent OnInteractionStop;
  InteractionEvent OnInteractionFinish;
  MessageEvent OnShowMessage;
  EffectEvent OnEffectAdded;
  EffectEvent OnEffectRemoved;
  StatusConditionEvent OnStatusConditionAdded;
  StatusConditionEvent OnStatusConditionRemoved;
  EquipEvent OnEquip;
  UpdateItemVisibilityEvent OnUpdateItemVisibility;

  // The point the character walks to; equal to Position while it stands.
  Vector Destination;
  // Stored without clamping or events.
  int Health = 0;
  double AttackCooldown = 0;          // seconds until the next basic attack may start
  double HealthRecoveryCooldown = 1;  // seconds until the next regeneration tick
  int SkillCastCount = 0;
  std::shared_ptr<Common::LootRoll> LootRoll;
  // False for a character with an intro interaction until it is activated.
  bool IsActive = true;
  // The realtime actor that controls the character: above 0 a player's client, 0 the room's authoritative side.
  int ActorId = 0;
  bool IsBot = false;
  bool IsSpecialBot = false;
  uint32_t PlayerId = 0;
  int Level = 0;
  int PlayerLevel = 0;
  // Perks given from outside the definition and items, kept so that the snapshot can be written again.
  PerkList PersistentPerks;
  std::vector<std::shared_ptr<EffectBase>> Effects;
  SkillList EquippedSkills;

  Common::EventManager& GetEventManager() { return eventManager; }
  Common::StatAggregator& GetStatAggregator() { return statAggregator; }
  const Common::StatAggregator& GetStatAggregator() const { return statAggregator; }
  const std::shared_ptr<CharacterDefinition>& Definition() const { return definition; }
  const StatusEffectMap& StatusEffects() const { return statusEffects; }

  const std::optional<std::string>& Name() const { return name; }
  void SetName(std::optional<std::string> value);
  const std::optional<CustomizationList>& Customizations() const { return customizations; }
  void SetCustomizations(std::optional<CustomizationList> value);
  const StatModifierList& BaseStats() const { return baseStats; }
  void SetBaseStats(StatModifierList stats);

  CharacterFaction Faction() const { return static_cast<CharacterFaction>(FactionId); }
  CharacterFaction OpposingFaction() const;
  bool IsPlayer() const { return !definition; }
  bool IsTrainer() const;
  bool IsPlayerOrTrainer() const { return IsPlayer() || IsTrainer(); }
  std::string Rig() const;
  double Footprint() const override;
  const Character* AsCharacter() const override { return this; }
  int HealthMax() const;
  double HealthPercentage() const { return static_cast<double>(Health) / static_cast<double>(HealthMax()); }
  int Damage() const;
  double AttackRate() const;
  Common::RangeType AttackRange() const;
  double SplashDamagePercentage() const;
  double SplashRadius() const;
  std::shared_ptr<ProjectileDefinition> Projectile() const;
  // The shape a polymorphed character takes: by its id among the general tuning's polymorph definitions.
  std::shared_ptr<CharacterDefinition> PolymorphDefinition() const;
  // The stats of that shape at level 1 (kept while the shape's definition stays the same).
  const Common::StatAggregator& PolymorphStats() const;
  std::shared_ptr<AnimationSet> Animations() const { return GetAnimationSet(false); }
  // Names of the skeleton's looped animations: standing, walking, and lying fainted (absent without one).
  std::string DefaultIdleAnimation() const;
  std::string IdleAnimation() const;
  std::string RunAnimation() const;
  std::optional<std::string> DeathIdle() const;
  std::shared_ptr<AnimationSet> GetAnimationSet(bool ignoreConditions) const;
  // In a dungeon that is not a town: fighting poses and walking speed apply.
  bool CombatCheck() const;
  double GetStatValue(Stat stat) const { return statAggregator.Get(stat); }
  bool CheckStatusCondition(StatusCondition condition) const { return statusConditions[ToUnderlying(condition)] > 0; }
  std::string ToString() const;

  // Sends any name on the character's own bus with no argument.
  void SendEvent(std::string_view eventName);

  // Life state and presentation.
  void Activate();
  void Faint();
  void Revive();
  void Respawn(Vector pos);
  void Rest();
  void OnRemove();
  void StartInteraction(const std::shared_ptr<InteractionDefinition>& interaction);
  void StopInteraction(const std::shared_ptr<InteractionDefinition>& interaction);
  void FinishInteraction(const std::shared_ptr<InteractionDefinition>& interaction);
  void ShowMessage(const std::optional<std::string>& message);
  void Emote(const std::shared_ptr<EmoteDefinition>& emote);
  void PlayAnimation(const std::shared_ptr<AnimationDefinition>& animation);
  void HandleAttackImpact(const std::shared_ptr<DungeonEntity>& source,
                          const std::shared_ptr<AnimationDefinition>& animation);
  void HandleSkillImpact(SkillResistanceOutcome outcome, const std::shared_ptr<DungeonEntity>& source,
                         const std::shared_ptr<AnimationDefinition>& animation);
  void SetInitialPosition(Vector pos);

  // Status conditions are reference counted; events mark the first addition and the last removal.
  void AddStatusCondition(StatusCondition condition);
  // Throws KeyNotFoundError for a condition that the character does not have.
  void RemoveStatusCondition(StatusCondition condition);
  void AddEffect(const std::shared_ptr<EffectBase>& effect);
  void RemoveEffect(const std::shared_ptr<EffectBase>& effect);
  void AddStatusEffect(const std::shared_ptr<StatusEffectDefinition>& status);
  void RemoveStatusEffect(const std::shared_ptr<StatusEffectDefinition>& status);
  // Removes the current statuses, stores the map and applies each of its statuses once, whatever its count.
  void SetStatusEffects(StatusEffectMap statuses);

  // The per-frame step and movement.
  void Update(double dt) override;
  void UpdateHealthRecovery(double dt);
  void UpdateEffects(double dt);
  void UpdateCooldowns(double dt);
  void UpdateMovement(double dt);
  double RecoveryTime() const { return recoveryTime; }
  // Keeps the larger of the current and the new value.
  void SetRecoveryTime(double value);
  bool IsRecovering() const { return recoveryTime > 0; }
  // World units per second.
  double WalkSpeed() const;
  void TeleportToLocation(Vector loc);
  void TeleportToTarget(const Character& otherCharacter);
  Vector DistanceTo(const Character& otherCharacter) const { return otherCharacter.Position - Position; }
  bool CheckRange(const Character& other, Common::RangeType range) const;
  bool CheckAttackRange(const Character& other) const { return CheckRange(other, AttackRange()); }
  bool CanReachTarget(const Character& other) const { return CanReachTarget(other, AttackRange()); }
  bool CanReachTarget(const Character& other, Common::RangeType range) const;

  // Threat and target.
  CharacterPtr CurrentThreat() const;
  const ThreatEntry* CurrentThreatEntry() const { return currentThreat ? &*currentThreat : nullptr; }
  void ApplyThreat(const CharacterPtr& character, ThreatPriority priority);
  void ValidateThreat();
  void ClearThreat();
  void OnThreatStatusAdded(const CharacterPtr& c, StatusCondition status);
  void OnThreatDeath(const CharacterPtr& c);
  const CharacterPtr& Target() const { return currentTarget; }
  // Throws InvalidOperationError "Cannot target removed character." for a character not in the dungeon.
  void SetTarget(const CharacterPtr& value);
  void HandleTargetStatusConditionAdded(const CharacterPtr& c, StatusCondition status);
  void HandleTargetDeath(const CharacterPtr& c);

  // Attacks, damage and healing.
  std::shared_ptr<AttackInfo> GenerateAttack(const CharacterPtr& target);
  std::shared_ptr<AttackInfo> GenerateAttack(const CharacterPtr& target, AttackResult result, double damage,
                                             const std::shared_ptr<AnimationDefinition>& animation,
                                             ThreatPriority threat, double impactDelay);
  int AdjustDamage(double baseDamage, bool ignoreArmor) const;
  double CalculateWeaponImpactDelay(Vector targetPosition) const;
  void StartAttack(const CharacterPtr& target, const std::shared_ptr<AttackInfo>& attackInfo,
                   const std::shared_ptr<ProjectileDefinition>& projectile);
  // Starts this character's attack on the target and, unless it was countered, queues the hit for the moment it
  // lands: what executing an attack action does on every peer.
  void PerformAttack(const CharacterPtr& target, const std::shared_ptr<AttackInfo>& attackInfo);
  void InflictAttack(const CharacterPtr& attacker, const AttackInfo& attackInfo);
  void ApplyDamage(DamageInfo& damageInfo);
  void HandleInflictDamage(const CharacterPtr& t, DamageInfo& damageInfo);
  void ApplyHealth(int amount);
  void ApplyHealthPercentage(double healthPercentage);

  // Equipment, tags and perks.
  // Refuses an item of slot None (it could never be taken off again): nothing changes and null is returned.
  std::shared_ptr<Item> EquipItem(std::shared_ptr<Item> item, bool clampLevel);
  std::shared_ptr<Item> UnequipSlot(InventorySlot slot);
  void UnequipAllItems();
  void UpdateItemVisibility(const std::shared_ptr<Item>& item);
  std::shared_ptr<Item> ItemForSlot(InventorySlot slot) const;
  std::vector<std::shared_ptr<Item>> EquippedItems() const;
  bool IsItemEquipped(const Item& item) const;
  std::shared_ptr<PetDefinition> GetPet() const;
  void AddTags(const std::vector<std::string>& newTags);
  void RemoveTags(const std::vector<std::string>& oldTags);
  void AddTargetTags(const std::vector<std::string>& newTags);
  void RemoveTargetTags(const std::vector<std::string>& oldTags);
  void AddAggressorTags(const std::vector<std::string>& newTags);
  void RemoveAggressorTags(const std::vector<std::string>& oldTags);
  bool CheckTags(const std::vector<std::string>& wanted) const;
  bool CheckAggressorTags(const std::vector<std::string>& wanted) const;
  bool CheckTargetTags(const std::vector<std::string>& wanted) const;
  void AddPerk(const std::shared_ptr<PerkDefinition>& perk);
  void AddPersitentPerk(const std::shared_ptr<PerkDefinition>& perk);
  void RemovePerk(const std::shared_ptr<PerkDefinition>& perk);
  void ActivatePerk(const std::shared_ptr<PerkDefinition>& perk);
  void DeactivatePerk(const std::shared_ptr<PerkDefinition>& perk);
  bool CheckPerkRequirement(const PerkDefinition& perk) const;
  void UpdatePerkStates();
  SkillList GetPerkSkillForCondition(PerkCondition condition);
  SkillList GetPerkFollowUpSkill(const std::shared_ptr<SkillDefinition>& skill, const CharacterPtr& target);
  const std::vector<std::string>& DebugTags() const { return tags; }
  const std::vector<std::string>& DebugAggressorTags() const { return aggressorTags; }
  const std::vector<std::string>& DebugTargetTags() const { return targetTags; }
  const PerkList& DebugActivePerks() const { return activePerks; }
  const PerkList& DebugDormantPerks() const { return dormantPerks; }

  // Skills and cooldowns.
  void EquipSkill(const std::shared_ptr<SkillDefinition>& skillDef);
  void EquipSkills(const std::vector<std::shared_ptr<SkillInstance>>& skills);
  SkillList EquippedActiveSkills() const;
  SkillList AISkills() const;
  void SetInitialCooldowns();
  std::shared_ptr<SkillCooldown> GetSkillCooldown(const SkillDefinition& skill) const;
  void SetCooldown(const std::shared_ptr<SkillDefinition>& skill, double time);
  double CalculateSkillCooldown(const SkillDefinition& skill);
  void TrySetCooldownForSkill(const std::shared_ptr<SkillDefinition>& skill);
  void UseSkill(const std::shared_ptr<SkillDefinition>& skill);
  double CalculateCooldownMultiplier(const SkillDefinition& skill);
  void ReduceCooldowns(double time, bool applyMultiplier);
  bool CanUseSkill(const SkillDefinition& skill);
  bool ShouldUseSkill(const SkillDefinition& skill);
  bool ShouldUseSkillOnTarget(const SkillDefinition& skill, const Character& target) const;
  void UseSkillAction(const CharacterList& targets, const SkillInfo& info, Vector location);
  // The step itself, for an executed step whose skill and action are known.
  void UseSkillAction(const CharacterList& targets, const std::shared_ptr<SkillDefinition>& skill,
                      const std::shared_ptr<SkillActionDefinition>& action, Vector location);
  void OnSkillComplete(const std::shared_ptr<SkillDefinition>& skill);
  double CalculateSkillPower(const SkillDefinition& skill, const SkillActionDefinition& action);
  double CalculateSkillDuration(const SkillDefinition& skill, const SkillActionDefinition& action);
  SkillResistanceOutcome CheckSkillResistRoll(const SkillDefinition& skill, const Character* caster, double roll);
  double GetStatusResistance(const StatusEffectDefinition& def) const;

  // This character in shared ownership.
  CharacterPtr Self() const {
    return std::const_pointer_cast<Character>(std::static_pointer_cast<const Character>(shared_from_this()));
  }
  // Drops the queue, the target and the threat: the dungeon calls it when it is dropped, so that characters that
  // only it kept alive are freed.
  void ReleaseLinks();

  // Use Create: a character is always held in shared ownership.
  Character(int id, const std::shared_ptr<Common::Dungeon>& d);

 private:
  void Construct(int level, std::shared_ptr<CharacterDefinition> def);
  void ConstructFromPlayer(const Player& player);
  void SetStatusConditionCount(StatusCondition condition, int count);
  std::string ConditionalAnimation(bool idle) const;
  // Adds the tags for the duration of `work`, then removes that same copy of them.
  template <class F>
  auto WithTags(const std::vector<std::string>& extra, F&& work);

  Common::EventManager eventManager;
  Common::StatAggregator statAggregator;
  std::shared_ptr<CharacterDefinition> definition;
  StatusEffectMap statusEffects;
  double recoveryTime = 0;
  std::optional<std::string> name;
  std::optional<ThreatEntry> currentThreat;
  CharacterPtr currentTarget;
  StatModifierList baseStats;
  std::optional<CustomizationList> customizations;
  OrderedMap<InventorySlot, std::shared_ptr<Item>> equippedItems;
  struct CooldownEntry {
    std::shared_ptr<SkillDefinition> Skill;
    std::shared_ptr<SkillCooldown> Record;
  };
  OrderedMap<const SkillDefinition*, CooldownEntry> skillCooldowns;
  std::vector<std::string> tags;
  std::vector<std::string> aggressorTags;
  std::vector<std::string> targetTags;
  PerkList activePerks;
  PerkList dormantPerks;
  std::array<int, 256> statusConditions{};
  std::bitset<256> everHad;  // conditions ever added: removing another is an error
  // PolymorphStats, kept for the shape it was built for.
  mutable std::shared_ptr<CharacterDefinition> polymorphFor;
  mutable std::unique_ptr<Common::StatAggregator> polymorphStats;
};

}  // namespace Orrindel::Common
