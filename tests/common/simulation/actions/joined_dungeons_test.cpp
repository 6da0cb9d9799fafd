// Two dungeons joined by their bridges, as two peers of one room: after a run of operations they agree.
#include <fmt/format.h>

#include "action_fixture.h"
#include "common/data/character_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/player/item.h"
#include "common/simulation/actions/character_appearance_actions.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/character_status_actions.h"
#include "common/simulation/actions/dungeon_actions.h"

namespace Orrindel::Common {
namespace {

// Each dungeon has its own bridge, and what one bridge dispatches is handed to the other as a
// received operation. It stays queued there until that side next executes its pending operations,
// so the two dungeons agree only after enough frames have passed.
class JoinedDungeonsTest : public ActionTest {
 protected:
  // The base set-up has to run first, because the fixture's bridge is subscribed to below.
  void SetUp() override {
    ActionTest::SetUp();
    peer = std::make_shared<Dungeon>("battle");
    peerBridge = std::make_unique<NetworkBridge>(peer);
    // The room: what one side sends, the other receives; nobody gets their own back.
    bridge->OperationDispatch.Add(Delegate<uint8_t, const OperationData&>::Of(
        this, [this](uint8_t id, const OperationData& data) { peerBridge->HandleOperation(id, data); }));
    peerBridge->OperationDispatch.Add(Delegate<uint8_t, const OperationData&>::Of(
        this, [this](uint8_t id, const OperationData& data) { bridge->HandleOperation(id, data); }));
  }
  // Torn down in reverse order: the peer's bridge before the dungeon it was built on, and both
  // before the fixture's own objects.
  void TearDown() override {
    peerBridge.reset();
    peer.reset();
    ActionTest::TearDown();
  }

  // One frame on both sides, in the room client's order.
  void Frame(double dt) {
    // Both sides execute before either updates, and both flush last. An operation flushed in this
    // frame is therefore run by the other side in the next one, which is why the test runs two
    // frames before it compares a fresh change.
    bridge->ExecutePendingOperations();
    peerBridge->ExecutePendingOperations();
    dungeon->Update(dt);
    peer->Update(dt);
    bridge->FlushOutgoingOperations();
    peerBridge->FlushOutgoingOperations();
  }

  CharacterPtr Spawn(Dungeon& where, const std::string& def, int faction, Vector pos) {
    auto c = where.InstantiateCharacter(Monster(def), 1, faction);
    // The position is set before the action is executed, so the spawn that reaches the other side
    // already carries it.
    c->SetInitialPosition(pos);
    where.ExecuteAction(std::make_shared<CharacterSpawn>(c, Dungeon::AdditionReason::Spawn));
    return c;
  }

  // Everything both sides must agree on, one line per character in id order.
  static std::string State(const Dungeon& d) {
    std::string out;
    auto all = d.Characters.GetAll();
    // Sorted by id because the two dungeons may hold the same characters in a different order,
    // which must not count as a difference.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    for (const auto& c : all) {
      // A character without a target prints -1, so a target known to one side only makes the texts
      // differ.
      out += fmt::format("{} {} hp {} at {},{} to {},{} target {} items", c->Id, c->Definition()->Id, c->Health,
                         c->Position.X, c->Position.Y, c->Destination.X, c->Destination.Y,
                         c->Target() ? c->Target()->Id : -1);
      // Items are printed in the order they are held, so both the set and its order have to match.
      for (const auto& item : c->EquippedItems()) out += " " + item->DefinitionId.value_or("?");
      out += " statuses";
      for (const auto& [id, entry] : c->StatusEffects()) out += fmt::format(" {}x{}", id, entry.Count);
      out += "\n";
    }
    return out;
  }

  std::shared_ptr<Dungeon> peer;
  std::unique_ptr<NetworkBridge> peerBridge;
};

TEST_F(JoinedDungeonsTest, PeersAgreeAfterARunOfOperationsFromBothSides) {
  auto hero = Spawn(*dungeon, "goblin", kAttackers, {5, 5});
  auto foe = Spawn(*dungeon, "archer", kDefenders, {9, 5});
  // In a room one side allocates every id; here the peer takes one far from the other's.
  auto ally = Character::Create(100, 1, Monster("goblin"), peer);
  // This character is made with an explicit id instead of by the dungeon, so its faction has to be
  // set by hand.
  ally->FactionId = kAttackers;
  ally->SetInitialPosition({4, 4});
  peer->ExecuteAction(std::make_shared<CharacterSpawn>(ally, Dungeon::AdditionReason::Spawn));
  Frame(0.1);
  // The first frame sends the spawns, the second runs them on the other side.
  Frame(0.1);

  dungeon->ExecuteAction(std::make_shared<CharacterMove>(hero, Vector(7, 5)));
  auto helm = std::make_shared<Item>();
  helm->Id = "card-7";
  helm->DefinitionId = "helm";
  helm->Level = 2;
  dungeon->ExecuteAction(std::make_shared<CharacterEquip>(hero, helm));
  dungeon->ExecuteAction(
      std::make_shared<CharacterAddStatusEffect>(foe, Tuning::GetDefById(Tuning::Current()->StatusEffects, "marked")));
  peer->ExecuteAction(std::make_shared<CharacterMove>(ally, Vector(6, 4)));
  // Looked up before the next frame: the foe must have reached the peer through the two frames
  // above.
  auto onPeer = peer->Characters.Get(foe->Id);
  Frame(0.1);
  ASSERT_NE(onPeer, nullptr);
  auto info = std::make_shared<AttackInfo>(25, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0.2);
  dungeon->ExecuteAction(std::make_shared<CharacterAttack>(hero, foe, info, true));
  // Thirty frames of 0.1 make three seconds, in which the walks have to end and the attack has to
  // land on both sides.
  for (int i = 0; i < 30; ++i) Frame(0.1);

  // Exactly 25 below the maximum: the hit counted once, although it also travelled to the peer.
  // The peer's own value is covered by the state comparison.
  EXPECT_EQ(foe->Health, foe->HealthMax() - 25);
  EXPECT_EQ(dungeon->Characters.Get(ally->Id)->Position, Vector(6, 4));
  EXPECT_EQ(State(*peer), State(*dungeon));

  dungeon->ExecuteAction(std::make_shared<CharacterDespawn>(foe, Dungeon::RemovalReason::Death));
  dungeon->ExecuteAction(std::make_shared<DungeonEnd>(dungeon, kAttackers));
  // Again one frame to send and one to run; with a single frame the peer would still hold the foe.
  Frame(0.1);
  Frame(0.1);
  EXPECT_EQ(State(*peer), State(*dungeon));
  // Hero, foe and ally made three; the foe's despawn leaves two.
  EXPECT_EQ(peer->Characters.Count(), 2u);
  EXPECT_TRUE(peer->IsBattleOver());
}

}  // namespace
}  // namespace Orrindel::Common
