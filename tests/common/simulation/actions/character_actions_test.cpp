// What received character actions do to the receiving dungeon.
#include "action_fixture.h"
#include "common/data/emote_definition.h"
#include "common/player/item.h"
#include "common/simulation/actions/character_appearance_actions.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_status_actions.h"

namespace Orrindel::Common {
namespace {

// Gives each test an attacker and a defender three units apart, already present in the receiving
// dungeon.
class CharacterActionsTest : public ActionTest {
 protected:
  void SetUp() override {
    // The base comes first because Add needs the dungeon it sets up.
    ActionTest::SetUp();
    hero = Add("goblin", kAttackers, {5, 5});
    foe = Add("archer", kDefenders, {8, 5});
  }

  // Receives the operation and runs the next frame's pass.
  void Receive(DungeonOperationId id, const OperationData& data) {
    // Handling only queues the operation; the pass after it runs the action, so a test can check
    // the effect as soon as this returns.
    bridge->HandleOperation(ToByte(id), data);
    bridge->ExecutePendingOperations();
  }

  CharacterPtr hero;
  CharacterPtr foe;
};

TEST_F(CharacterActionsTest, AReceivedMoveTakesTheTargetItNamesOrClearsIt) {
  // A target is set beforehand so that clearing it can be seen.
  hero->SetTarget(foe);
  OperationData move;
  move.SetInt(0, hero->Id);
  move.SetDouble(1, 6);
  move.SetDouble(2, 5);
  Receive(DungeonOperationId::CharacterMove, move);
  EXPECT_EQ(hero->Target(), nullptr) << "no key 3 clears the target";

  // The same payload is reused, so key 3 is the only difference from the case above.
  move.SetInt(3, foe->Id);
  Receive(DungeonOperationId::CharacterMove, move);
  EXPECT_EQ(hero->Target(), foe);

  auto gone = Add("goblin", kDefenders, {9, 5});
  dungeon->RemoveCharacter(gone, Dungeon::RemovalReason::Despawn);
  move.SetInt(3, gone->Id);
  Receive(DungeonOperationId::CharacterMove, move);
  EXPECT_EQ(hero->Target(), nullptr) << "a departed target clears it too";
  // Losing the target doesn't cancel the walk itself.
  EXPECT_EQ(hero->Destination, Vector(6, 5));
}

TEST_F(CharacterActionsTest, ACancelledMoveStopsOnlyAWalkToThatPoint) {
  hero->Destination = {7, 5};
  // The hero walks to (7, 5), so cancelling (7.5, 5) is out of date and changes nothing. This
  // keeps a late cancel from stopping a newer walk.
  Receive(DungeonOperationId::CharacterCancelMove, CharacterCancelMove(hero, Vector(7.5, 5)).Serialize());
  EXPECT_EQ(hero->Destination, Vector(7, 5));
  Receive(DungeonOperationId::CharacterCancelMove, CharacterCancelMove(hero, Vector(7, 5)).Serialize());
  // Stopping means making the current position the destination.
  EXPECT_EQ(hero->Destination, hero->Position);
}

TEST_F(CharacterActionsTest, AnAttackOnATargetThatIsNotPresentIsDismissedAtOnce) {
  auto info = std::make_shared<AttackInfo>(10, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0);
  auto payload = CharacterAttack(hero, foe, info, true).Serialize();
  // Replaces the target with an id the dungeon has never seen. A move for an unknown character
  // waits in the queue, but an attack on an unknown target is dropped in the first pass.
  payload.SetInt(1, 99);
  bridge->HandleOperation(110, payload);
  bridge->ExecutePendingOperations();
  EXPECT_EQ(bridge->IncomingCount(), 0u);
  EXPECT_EQ(hero->Target(), nullptr);
}

TEST_F(CharacterActionsTest, AReceivedAttackAssignsTheTargetAndLandsItsHitLater) {
  // The last argument delays the hit by half a second, so the attack and its damage fall into
  // different moments.
  auto info = std::make_shared<AttackInfo>(10, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0.5);
  int before = foe->Health;
  Receive(DungeonOperationId::CharacterAttack, CharacterAttack(hero, foe, info, true).Serialize());
  EXPECT_EQ(hero->Target(), foe);
  EXPECT_EQ(foe->Health, before);
  // 0.6 seconds pass the 0.5 of the delay. Only a loss of health is checked, not its amount.
  dungeon->Update(0.6);
  EXPECT_LT(foe->Health, before);
}

TEST_F(CharacterActionsTest, ChangingLooksWithoutAListLeavesNone) {
  OperationData looks;
  looks.SetInt(0, hero->Id);
  // Key 1, the list of looks, is left out. That gives no list at all, which differs from an empty
  // one.
  looks.SetString(2, std::string("Grok"));
  Receive(DungeonOperationId::CharacterChangeCustomizations, looks);
  EXPECT_FALSE(hero->Customizations().has_value());
  EXPECT_EQ(hero->Name(), std::optional<std::string>("Grok"));

  // The unknown id is skipped, so one look of the two remains.
  looks.SetStrings(1, {"face_round", "nothing"});
  // An explicit null removes the name given before.
  looks.SetString(2, std::nullopt);
  Receive(DungeonOperationId::CharacterChangeCustomizations, looks);
  ASSERT_TRUE(hero->Customizations().has_value());
  EXPECT_EQ(hero->Customizations()->size(), 1u);
  EXPECT_EQ(hero->Name(), std::nullopt);
}

TEST_F(CharacterActionsTest, AnUnknownEmoteIsRaisedAsNullAndGoesNoFurtherThanTheCharacter) {
  std::vector<std::shared_ptr<EmoteDefinition>> seen;
  int relayed = 0;
  hero->OnEmote.Add(Delegate<CharacterPtr, std::shared_ptr<EmoteDefinition>>::Of(
      this, [&seen](const CharacterPtr&, const std::shared_ptr<EmoteDefinition>& e) { seen.push_back(e); }));
  // Listens one level further out, to count what the dungeon passes on from its characters.
  dungeon->OnCharacterEmote.Add(Delegate<CharacterPtr, std::shared_ptr<EmoteDefinition>>::Of(
      this, [&relayed](const CharacterPtr&, const std::shared_ptr<EmoteDefinition>&) { ++relayed; }));
  OperationData emote;
  emote.SetInt(0, hero->Id);
  emote.SetString(1, std::string("no_such_emote"));
  Receive(DungeonOperationId::CharacterEmote, emote);
  emote.SetString(1, std::string("wave"));
  Receive(DungeonOperationId::CharacterEmote, emote);
  ASSERT_EQ(seen.size(), 2u);
  // The character raises its event even for an unknown id, so its listeners must cope with null;
  // the dungeon relays just the known emote.
  EXPECT_EQ(seen[0], nullptr);
  ASSERT_NE(seen[1], nullptr);
  EXPECT_EQ(seen[1]->Id, "wave");
  EXPECT_EQ(relayed, 1);
}

TEST_F(CharacterActionsTest, TheHealBetweenWavesRevivesFirstAndSkipsUnknownTargets) {
  // Health is set to zero and the faint raised by hand, so the heal meets a fainted character.
  foe->Health = 0;
  foe->Faint();
  // Leaves room for the heal to show; at full health it could not.
  hero->Health = hero->HealthMax() / 2;
  OperationData heal;
  // 99 belongs to nobody and is left out while reading, so two targets remain.
  heal.SetInts(0, {foe->Id, 99, hero->Id});
  heal.SetDouble(1, 0.5);
  CharacterHealBetweenWaves action(dungeon);
  action.Deserialize(heal);
  ASSERT_EQ(action.Targets().size(), 2u);
  // Read and executed directly, without passing through the bridge's queue.
  action.Execute();
  EXPECT_FALSE(foe->CheckStatusCondition(StatusCondition::Faint));
  EXPECT_GT(foe->Health, 0);
  EXPECT_GT(hero->Health, hero->HealthMax() / 2);
}

TEST_F(CharacterActionsTest, UnequippingSlotNoneDoesNothing) {
  auto helm = std::make_shared<Item>();
  helm->DefinitionId = "helm";
  hero->EquipItem(helm, false);
  // None must not be taken as every slot: the helm stays on until its own slot, Head, is named.
  Receive(DungeonOperationId::CharacterUnequip, CharacterUnequipSlot(hero, InventorySlot::None).Serialize());
  EXPECT_EQ(hero->EquippedItems().size(), 1u);
  Receive(DungeonOperationId::CharacterUnequip, CharacterUnequipSlot(hero, InventorySlot::Head).Serialize());
  EXPECT_TRUE(hero->EquippedItems().empty());
}

TEST_F(CharacterActionsTest, ADespawnRemovesTheCharacterWithItsReason) {
  // Empty until the event is raised, so a missing event fails the last check just as a wrong
  // reason would.
  std::optional<Dungeon::RemovalReason> reason;
  dungeon->OnCharacterRemoved.Add(Delegate<CharacterPtr, Dungeon::RemovalReason>::Of(
      this, [&reason](const CharacterPtr&, Dungeon::RemovalReason r) { reason = r; }));
  Receive(DungeonOperationId::CharacterDespawn, CharacterDespawn(foe, Dungeon::RemovalReason::Death).Serialize());
  EXPECT_FALSE(dungeon->Characters.ContainsId(foe->Id));
  EXPECT_EQ(reason, Dungeon::RemovalReason::Death);
}

}  // namespace
}  // namespace Orrindel::Common
