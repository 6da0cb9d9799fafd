/*
 * Checks a character's life from its definition to its removal: the stats it takes from
 * definition, level or shape, the conditions and effects laid on it, and its fainting, movement,
 * regeneration, target and threat. Time passes when a test calls one of the update methods with a
 * step of its own choosing, so the expected values can be worked out by hand. Listeners record
 * which events were raised and how often. The steps within a test build on each other, so their
 * order matters.
 */
#include <string>
#include <vector>

#include "common/data/status_effect_definition.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using CharacterTest = SimulationTest;

TEST_F(CharacterTest, BuildsFromItsDefinition) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  EXPECT_EQ(goblin->Name(), "Goblin");
  EXPECT_EQ(goblin->HealthMax(), 100);
  EXPECT_EQ(goblin->Health, 100);
  EXPECT_EQ(goblin->Damage(), 10);
  EXPECT_EQ(goblin->AttackRate(), 1);
  EXPECT_EQ(goblin->WalkSpeed(), 5);
  EXPECT_EQ(goblin->DebugTags(), (std::vector<std::string>{"goblin"}));
  EXPECT_TRUE(goblin->IsActive);
  EXPECT_FALSE(goblin->IsPlayer());
  EXPECT_EQ(goblin->ToString(), "id=0, actorId=0, def=goblin, name=Goblin, level=1");

  auto boss = dungeon->InstantiateCharacter(Monster("boss"), 1, kDefenders);
  EXPECT_FALSE(boss->IsActive);  // an intro interaction keeps it inactive
  int activations = 0;
  boss->OnActivate.Add(Listener<CharacterPtr>(this, [&](const CharacterPtr&) { ++activations; }));
  boss->Activate();
  boss->Activate();
  EXPECT_TRUE(boss->IsActive);
  // Activate announces itself on each call, even if the character is already active, so listeners
  // must cope with repeats.
  EXPECT_EQ(activations, 2);
}

TEST_F(CharacterTest, ACharacterWithoutDefinitionIsAPlayersHero) {
  auto hero = Character::Create(0, 2, std::shared_ptr<CharacterDefinition>(), dungeon);
  EXPECT_TRUE(hero->IsPlayer());
  EXPECT_EQ(hero->Rig(), "rig_player");
  EXPECT_EQ(hero->Footprint(), 0.5);  // PlayerFootprint
  EXPECT_EQ(hero->AttackRange(), RangeType::Melee);
  EXPECT_EQ(hero->HealthMax(), 300);  // the level's row of the player progression
  EXPECT_EQ(hero->ToString(), "id=0, actorId=0, def=, name=, level=2");
  // A level that the progression does not cover is refused on creation instead of falling back to
  // the last row.
  EXPECT_THROW(Character::Create(1, 3, std::shared_ptr<CharacterDefinition>(), dungeon), ArgumentOutOfRangeError);
  // A character can exist without a dungeon. It then counts as out of combat, and the check must
  // not rely on the dungeon being there.
  auto preview = Character::Create(0, 1, Monster("goblin"), nullptr);
  EXPECT_FALSE(preview->CombatCheck());
}

TEST_F(CharacterTest, APolymorphedCharacterFightsInItsShape) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  // The shape replaces the goblin's damage of 10, attack rate of 1 and speed of 5 with its own
  // values. The maximum health stays the goblin's, so its current health keeps its meaning.
  goblin->AddStatusCondition(StatusCondition::Polymorphed);
  EXPECT_EQ(goblin->Damage(), 1);
  EXPECT_EQ(goblin->AttackRate(), 2);
  EXPECT_EQ(goblin->WalkSpeed(), 1);
  EXPECT_EQ(goblin->AttackRange(), RangeType::Ranged);
  EXPECT_EQ(goblin->HealthMax(), 100);
  EXPECT_EQ(goblin->SplashRadius(), 0);
}

TEST_F(CharacterTest, AnimationNamesFollowConditionsAndTheKindOfPlace) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  EXPECT_EQ(goblin->IdleAnimation(), "combat_idle");
  EXPECT_EQ(goblin->RunAnimation(), "combat_run");
  // The stun takes precedence over the combat idle.
  goblin->AddStatusCondition(StatusCondition::Stun);
  EXPECT_EQ(goblin->IdleAnimation(), "stunned");
  EXPECT_EQ(goblin->DeathIdle(), "downed");
  // The same definition in a place without combat uses the plain idle and the general walking
  // speed instead of the goblin's own 5.
  auto town = std::make_shared<Dungeon>("town");
  auto resident = Character::Create(0, 1, Monster("goblin"), town);
  EXPECT_EQ(resident->IdleAnimation(), "idle");
  EXPECT_FALSE(resident->CombatCheck());
  EXPECT_EQ(resident->WalkSpeed(), 1);  // out of combat: OutOfCombatMoveSpeed / 100
}

TEST_F(CharacterTest, FaintReviveAndRespawnChangeOnlyTheRightState) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  std::vector<std::string> seen;
  goblin->OnFaint.Add(Listener<CharacterPtr>(this, [&](const CharacterPtr&) { seen.push_back("faint"); }));
  goblin->OnRevive.Add(Listener<CharacterPtr>(this, [&](const CharacterPtr&) { seen.push_back("revive"); }));
  goblin->OnRespawn.Add(Listener<CharacterPtr>(this, [&](const CharacterPtr&) { seen.push_back("respawn"); }));
  // Neither call does anything to a character that has not fainted: no event is raised, and the
  // later list of events starts with the first faint.
  goblin->Revive();
  goblin->Respawn(Vector(1, 1));
  EXPECT_TRUE(seen.empty());
  goblin->Faint();
  // The second faint is silent, so the pair leaves a single entry in `seen`.
  goblin->Faint();
  EXPECT_EQ(goblin->Health, 0);
  goblin->Revive();
  EXPECT_EQ(goblin->Health, 50);  // ReviveHealthPercentage 0.5
  goblin->Faint();
  // A respawn restores full health, where a revive gives half. It moves the destination along with
  // the position; otherwise the character would set off for its old destination.
  goblin->Respawn(Vector(3, 4));
  EXPECT_EQ(goblin->Health, 100);
  EXPECT_EQ(goblin->Position, Vector(3, 4));
  EXPECT_EQ(goblin->Destination, Vector(3, 4));
  EXPECT_EQ(seen, (std::vector<std::string>{"faint", "revive", "faint", "respawn"}));
}

TEST_F(CharacterTest, ConditionsAreCountedAndAnnouncedAtTheEdges) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  int added = 0, removed = 0;
  goblin->OnStatusConditionAdded.Add(Listener<CharacterPtr, StatusCondition>(this, [&](auto, auto) { ++added; }));
  goblin->OnStatusConditionRemoved.Add(Listener<CharacterPtr, StatusCondition>(this, [&](auto, auto) { ++removed; }));
  goblin->AddStatusCondition(StatusCondition::Stun);
  goblin->AddStatusCondition(StatusCondition::Stun);
  // Two additions and one removal leave a count of 1, so the stun holds. The events come with the
  // steps from 0 to 1 and from 1 to 0, hence one of each.
  goblin->RemoveStatusCondition(StatusCondition::Stun);
  EXPECT_TRUE(goblin->CheckStatusCondition(StatusCondition::Stun));
  goblin->RemoveStatusCondition(StatusCondition::Stun);
  EXPECT_FALSE(goblin->CheckStatusCondition(StatusCondition::Stun));
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
  // Removing a condition that is not there throws, so each removal needs an addition before it.
  EXPECT_THROW(goblin->RemoveStatusCondition(StatusCondition::Blind), KeyNotFoundError);
}

TEST_F(CharacterTest, StatusEffectsApplyOnceWhateverTheirCount) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto stun = Tuning::GetDefById(Tuning::Current()->StatusEffects, "stun");
  goblin->AddStatusEffect(stun);
  goblin->AddStatusEffect(stun);
  // The effect itself is counted: the first removal leaves one of two, and the stun goes with the
  // last.
  goblin->RemoveStatusEffect(stun);
  EXPECT_TRUE(goblin->CheckStatusCondition(StatusCondition::Stun));
  goblin->RemoveStatusEffect(stun);
  EXPECT_FALSE(goblin->CheckStatusCondition(StatusCondition::Stun));

  Character::StatusEffectMap three;
  // If the count of 3 were passed on to the condition, the single removal below would leave two
  // and the stun would hold.
  three.Set("stun", Character::StatusEffectCount{stun, 3});
  goblin->SetStatusEffects(three);
  goblin->RemoveStatusCondition(StatusCondition::Stun);  // applied once: one removal clears it
  EXPECT_FALSE(goblin->CheckStatusCondition(StatusCondition::Stun));
}

TEST_F(CharacterTest, WalksAtItsSpeedAndStopsExactlyOnItsDestination) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));  // 5 units a second
  goblin->Destination = Vector(10.1, 5);
  // In 0.1 seconds the goblin could walk 0.5 units but has 0.1 to go, so it must stop there and
  // not overshoot.
  goblin->UpdateMovement(0.1);
  EXPECT_EQ(goblin->Position, Vector(10.1, 5));
  goblin->Destination = Vector(13, 9);
  // Half a second at speed 5 covers 2.5 units, which is not yet the whole way. The 10 seconds that
  // follow are more than enough for the rest.
  goblin->UpdateMovement(0.5);
  EXPECT_NEAR(goblin->Position.GetDistance(Vector(10.1, 5)), 2.5, 1e-9);
  goblin->UpdateMovement(10);
  EXPECT_EQ(goblin->Position, goblin->Destination);
  goblin->Destination = Vector(5, 5);
  goblin->AddStatusCondition(StatusCondition::Stun);
  goblin->UpdateMovement(1);
  EXPECT_EQ(goblin->Position, Vector(13, 9));
}

TEST_F(CharacterTest, RegenerationTicksOncePerFrameAndFreezesWhileFainted) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  goblin->GetStatAggregator().Add(std::vector{std::make_shared<StatFixed>(Stat::HealthRegen, 0.05)});
  goblin->Health = 50;
  // A tick heals 0.05 of 100, which is 5. The step of 2.5 seconds still gives one tick, and the
  // timer starts again at a full second instead of carrying the surplus over.
  goblin->UpdateHealthRecovery(2.5);
  EXPECT_EQ(goblin->Health, 55);
  EXPECT_EQ(goblin->HealthRecoveryCooldown, 1.0);
  goblin->UpdateHealthRecovery(0.4);
  goblin->Faint();
  // The timer stood at 1.0 - 0.4 = 0.6 when the goblin fainted. Five more seconds change neither
  // it nor the health of 0.
  goblin->UpdateHealthRecovery(5);
  EXPECT_DOUBLE_EQ(goblin->HealthRecoveryCooldown, 0.6);
  EXPECT_EQ(goblin->Health, 0);
}

TEST_F(CharacterTest, TargetsFollowFaintingHidingAndRemoval) {
  auto self = Add("goblin", kAttackers, Vector(10, 5));
  auto foe = Add("goblin", kDefenders, Vector(11, 5));
  int lost = 0;
  self->OnTargetDeath.Add(Listener<CharacterPtr>(this, [&](const CharacterPtr& c) { lost += c == foe; }));
  self->SetTarget(foe);
  // Setting the same target again must not subscribe twice, or a single death would be reported
  // twice.
  self->SetTarget(foe);
  EXPECT_EQ(foe->OnDeath.Count(), 1u);
  // Hiding drops the target without reporting a death. The foe stays hidden from here on, yet it
  // can still be set as a target directly.
  foe->AddStatusCondition(StatusCondition::Hidden);
  EXPECT_EQ(self->Target(), nullptr);
  EXPECT_EQ(lost, 0);
  self->SetTarget(foe);
  foe->Faint();
  EXPECT_EQ(self->Target(), nullptr);
  EXPECT_EQ(lost, 1);
  // A fainted foe can be targeted again while it is in the dungeon, so its removal is reported as
  // a second loss. Once it is removed, setting it throws.
  self->SetTarget(foe);
  dungeon->RemoveCharacter(foe, Dungeon::RemovalReason::Death);
  EXPECT_EQ(self->Target(), nullptr);
  EXPECT_EQ(lost, 2);
  EXPECT_THROW(self->SetTarget(foe), InvalidOperationError);
}

TEST_F(CharacterTest, ThreatKeepsThePriorityRulesAndTheirTimers) {
  auto archer = Add("archer", kDefenders, Vector(10, 5));  // ignores Low
  auto first = Add("goblin", kAttackers, Vector(10.5, 5));
  auto second = Add("goblin", kAttackers, Vector(9.5, 5));
  archer->ApplyThreat(first, ThreatPriority::Low);
  EXPECT_EQ(archer->CurrentThreat(), nullptr);
  archer->ApplyThreat(first, ThreatPriority::Normal);
  EXPECT_EQ(archer->CurrentThreat(), first);
  archer->ApplyThreat(second, ThreatPriority::Normal);  // locked for 2 s
  EXPECT_EQ(archer->CurrentThreat(), first);
  // An equal priority could not break the lock, but a higher one does so at once.
  archer->ApplyThreat(second, ThreatPriority::Highest);
  EXPECT_EQ(archer->CurrentThreat(), second);
  EXPECT_EQ(first->OnDeath.Count(), 0u);  // the old source's handlers went with it
  archer->UpdateCooldowns(4.1);           // the taunt's lock (4 s) ran out: back to Normal
  EXPECT_EQ(archer->CurrentThreatEntry()->Priority, ThreatPriority::Normal);
  // The taunt's source remains the threat after its priority has fallen to Normal. Once that has
  // expired as well, an equal priority is enough to replace it.
  archer->UpdateCooldowns(4.0);  // expired: anything takes over
  archer->ApplyThreat(first, ThreatPriority::Normal);
  EXPECT_EQ(archer->CurrentThreat(), first);
  first->Faint();
  EXPECT_EQ(archer->CurrentThreat(), nullptr);
  // The faint has just emptied the threat, so a new one is needed to show that panic clears it.
  archer->ApplyThreat(second, ThreatPriority::Normal);
  archer->AddStatusCondition(StatusCondition::Panic);
  EXPECT_EQ(archer->CurrentThreat(), nullptr);
}

}  // namespace
}  // namespace Orrindel::Common
