// The bridge's two queues: what leaves at the end of a frame, and when received actions wait, execute or go.
#include "action_fixture.h"
#include "base/log.h"
#include "common/data/status_effect_definition.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/character_status_actions.h"
#include "common/simulation/actions/dungeon_actions.h"

namespace Orrindel::Common {
namespace {

using BridgeTest = ActionTest;

// Writes a move by hand: key 0 is the character, 1 and 2 the destination. Key 3, the target, is
// left out, which a receiver takes as no target.
OperationData MoveTo(int id, Vector to) {
  OperationData data;
  data.SetInt(0, id);
  data.SetDouble(1, to.X);
  data.SetDouble(2, to.Y);
  return data;
}

TEST_F(BridgeTest, CodesWithoutAnAcceptedClassProduceNothing) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  OperationData heal;
  heal.SetInts(0, {hero->Id});
  heal.SetDouble(1, 1.0);
  OperationData snapshot = CharacterSpawn::SerializeCharacter(*hero);
  // These two carry real payloads, so it is the code and not missing data that keeps them out of
  // the queue.
  bridge->HandleOperation(115, heal);
  bridge->HandleOperation(140, snapshot);
  for (int code : {122, 123, 124, 141, 170, 200, 99, 0}) bridge->HandleOperation(static_cast<uint8_t>(code), {});
  EXPECT_EQ(bridge->IncomingCount(), 0u);
  // Pins the number of registered codes; registering or removing an operation has to change it.
  EXPECT_EQ(NetworkBridge::OperationFactory().size(), 36u);
}

TEST_F(BridgeTest, ALocalActionChangesTheDungeonAtOnceAndSendsItsStateOfThatMoment) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  auto foe = Add("archer", kDefenders, {9, 5});
  hero->SetTarget(foe);
  dungeon->ExecuteAction(std::make_shared<CharacterMove>(hero, Vector(7, 5)));
  EXPECT_EQ(hero->Destination, Vector(7, 5));
  // The operation must already have been written when the action ran. If it were written at the
  // flush, key 3 would have lost the target.
  hero->SetTarget(nullptr);  // later in the same frame
  auto sent = Sent(*bridge);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opId, 109);
  EXPECT_EQ(sent[0].data.GetInt(3), foe->Id);
  EXPECT_EQ(bridge->OutgoingCount(), 0u);
}

TEST_F(BridgeTest, OperationsFlushedWithNoSenderAreDropped) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  dungeon->ExecuteAction(std::make_shared<CharacterRest>(hero));
  bridge->FlushOutgoingOperations();
  EXPECT_EQ(bridge->OutgoingCount(), 0u);
  // Attaching a listener afterwards doesn't bring the operation back.
  EXPECT_TRUE(Sent(*bridge).empty());
}

TEST_F(BridgeTest, AnActionBeforeItsSpawnWaitsAndRunsTheFrameAfterTheSpawn) {
  // A second dungeon plays the sending side, so the character and its id are unknown to the
  // receiving one.
  auto source = std::make_shared<Dungeon>("battle");
  auto walker = source->InstantiateCharacter(Monster("goblin"), 1, kAttackers);
  walker->SetInitialPosition({5, 5});
  // Deliberately queued ahead of the spawn it depends on.
  bridge->HandleOperation(109, MoveTo(walker->Id, {6, 5}));
  bridge->HandleOperation(100, CharacterSpawn(walker, Dungeon::AdditionReason::Spawn).Serialize());

  bridge->ExecutePendingOperations();  // the move waits, the spawn behind it runs
  auto arrived = dungeon->Characters.Get(walker->Id);
  ASSERT_NE(arrived, nullptr);
  // Still the spawn position, which shows that the move was kept back and not tried again within
  // the same pass.
  EXPECT_EQ(arrived->Destination, Vector(5, 5));
  EXPECT_EQ(bridge->IncomingCount(), 1u);

  bridge->ExecutePendingOperations();
  EXPECT_EQ(arrived->Destination, Vector(6, 5));
  EXPECT_EQ(bridge->IncomingCount(), 0u);
  EXPECT_EQ(bridge->OutgoingCount(), 0u) << "a received action is not sent again";
}

TEST_F(BridgeTest, ActionsForUnknownIdsWaitAndForDepartedCharactersAreDismissed) {
  // The dungeon remembers the ids of removed characters, and this is what separates a departed id
  // from one whose spawn may still arrive.
  auto gone = Add("goblin", kAttackers, {5, 5});
  dungeon->RemoveCharacter(gone, Dungeon::RemovalReason::Despawn);
  bridge->HandleOperation(109, MoveTo(gone->Id, {6, 5}));
  bridge->HandleOperation(109, MoveTo(77, {6, 5}));
  // Several passes, to show that waiting has no limit of one or two frames.
  for (int frame = 0; frame < 5; ++frame) bridge->ExecutePendingOperations();
  EXPECT_EQ(bridge->IncomingCount(), 1u) << "only the move of the never-seen id keeps waiting";
  EXPECT_EQ(gone->Destination, Vector(5, 5));
}

TEST_F(BridgeTest, ASpawnOfAPresentCharacterIsDismissed) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  auto snapshot = CharacterSpawn(hero, Dungeon::AdditionReason::Exist).Serialize();
  // Makes the snapshot differ from the hero, who must keep both the same object and full health.
  snapshot.SetInt(3, 1);
  bridge->HandleOperation(100, snapshot);
  bridge->ExecutePendingOperations();
  EXPECT_EQ(dungeon->Characters.Get(hero->Id), hero);
  EXPECT_EQ(hero->Health, hero->HealthMax());
}

TEST_F(BridgeTest, AFailingActionIsLoggedAndDroppedAndThePassGoesOn) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  std::vector<std::string> errors;
  // Collects error lines while it is in scope; other levels are ignored.
  Log::Watch watch([&errors](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  OperationData unknownStatus;
  unknownStatus.SetInt(0, hero->Id);
  unknownStatus.SetString(1, "no_such_status");
  OperationData end;
  end.SetInt(0, kDefenders);
  // Two actions that will fail go in ahead of a good one, so the end of the dungeon is reached
  // only if each failure is contained.
  bridge->HandleOperation(134, unknownStatus);
  bridge->HandleOperation(135, unknownStatus);
  bridge->HandleOperation(128, end);
  int ended = -1;
  dungeon->OnDungeonEnded.Add(Delegate<Dungeon&, int>::Of(this, [&ended](Dungeon&, int winner) { ended = winner; }));

  bridge->ExecutePendingOperations();
  EXPECT_EQ(ended, kDefenders);
  // A failed action is not kept for another try, unlike one that waits for its character.
  EXPECT_EQ(bridge->IncomingCount(), 0u);
  EXPECT_TRUE(hero->StatusEffects().empty());
  ASSERT_EQ(errors.size(), 2u);
  // The log line has to name both the operation code and the cause.
  EXPECT_NE(errors[0].find("134"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no_such_status"), std::string::npos) << errors[0];
}

TEST_F(BridgeTest, TwoReceivedActionsRunInTheirOrderOfArrival) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  bridge->HandleOperation(109, MoveTo(hero->Id, {6, 5}));
  bridge->HandleOperation(109, MoveTo(hero->Id, {8, 5}));
  bridge->ExecutePendingOperations();
  // The later move wins; run in the opposite order, the destination would be (6, 5).
  EXPECT_EQ(hero->Destination, Vector(8, 5));
}

}  // namespace
}  // namespace Orrindel::Common
