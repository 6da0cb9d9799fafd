// Every operation's payload: its exact keys and kinds, and the refusal of a payload that lacks a required key,
// holds a value of another kind or carries broken JSON.
#include <functional>
#include <map>

#include "action_fixture.h"
#include "common/data/animation_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_appearance_actions.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/actions/character_interaction_actions.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/character_status_actions.h"
#include "common/simulation/actions/dungeon_actions.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_area_actions.h"
#include "common/simulation/skill_info.h"

namespace Orrindel::Common {
namespace {

using K = OperationData::Kind;
using Keys = std::map<uint8_t, K>;

// The variant index is cast straight to the kind, so the enumerators of Kind must keep the order
// of the variant's alternatives. The result is a map, so the order in which the payload stores its
// keys does not matter when two are compared.
Keys KeysOf(const OperationData& data) {
  Keys keys;
  for (const auto& [key, value] : data) keys[key] = static_cast<K>(value.index());
  return keys;
}

// A value of another kind than `kind`.
OperationData::Value OtherKind(K kind) {
  // An Int key gets 1.0 in alternative 4, and a key of another kind gets 1 in alternative 2.
  // Choosing the alternative by index keeps an implicit conversion from picking a different one.
  if (kind == K::Int) return OperationData::Value(std::in_place_index<4>, 1.0);
  return OperationData::Value(std::in_place_index<2>, 1);
}

// One row of the table that the tests below run through. The optional and json lists must name
// keys that also stand in the full key list.
struct PayloadCase {
  const char* name;
  DungeonOperationId id;
  // A function rather than a finished action, so each test builds a fresh one and no state carries
  // over from an earlier read.
  std::function<std::shared_ptr<SynchronizedAction>()> build;
  // Compared as a whole, so an extra key fails just as a missing one or a wrong kind does.
  Keys keys;
  std::vector<uint8_t> optional;  // keys a reader does without
  std::vector<uint8_t> json;      // keys whose text is read as JSON
};

class PayloadTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    // Both characters are in the dungeon, so the ids the payloads carry can be resolved when an
    // operation is read back.
    hero = Add("goblin", kAttackers, {5, 5});
    foe = Add("archer", kDefenders, {8, 5});
    hero->SetTarget(foe);
  }

  std::shared_ptr<Item> Helm() const {
    auto item = std::make_shared<Item>();
    item->Id = "card-1";
    item->DefinitionId = "helm";
    item->Level = 2;
    return item;
  }

  // The table of all cases. A new operation needs a row here, and its sample has to fill the
  // optional keys too, because the written keys are compared with the full list.
  std::vector<PayloadCase> Cases() {
    auto t = Tuning::Current();
    auto roar = Tuning::GetDefById(t->Interactions, "roar");
    auto stun = Tuning::GetDefById(t->StatusEffects, "stun");
    auto pool = Tuning::GetDefById(t->SkillAreas, "fire_pool");
    using O = DungeonOperationId;
    // Members cannot be captured by name, so the lambdas take these local copies; the shared
    // pointers keep the objects alive as long as the cases.
    auto d = dungeon;
    auto h = hero;
    auto f = foe;
    // This area is not added to the dungeon, so operations that name area 40 must read and write
    // its id back even though the dungeon has no such area.
    auto area = std::make_shared<SkillArea>(40, d, pool, Vector(3, 4), kDefenders, 1.5);
    return {
        {"spawn",
         O::CharacterSpawn,
         [h] { return std::make_shared<CharacterSpawn>(h, Dungeon::AdditionReason::Exist); },
         {{0, K::Int},          {1, K::Int},          {2, K::Int},    {3, K::Int},     {4, K::Double},
          {5, K::Double},       {6, K::Double},       {7, K::Double}, {8, K::String},  {10, K::String},
          {11, K::StringArray}, {12, K::StringArray}, {15, K::Bool},  {16, K::Int},    {17, K::Int},
          {18, K::Int},         {19, K::Int},         {20, K::Bool},  {21, K::Double}, {22, K::StringArray},
          {23, K::Byte}},
         {10, 22},
         {}},
        {"faint", O::CharacterFaint, [h] { return std::make_shared<CharacterFaint>(h); }, {{0, K::Int}}, {}, {}},
        {"interaction start",
         O::CharacterInteractionStart,
         [h, roar] { return std::make_shared<CharacterInteractionStart>(h, roar); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"interaction stop",
         O::CharacterInteractionStop,
         [h, roar] { return std::make_shared<CharacterInteractionStop>(h, roar); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"interaction finish",
         O::CharacterInteractionFinish,
         [h, roar] { return std::make_shared<CharacterInteractionFinish>(h, roar); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"revive", O::CharacterRevive, [h] { return std::make_shared<CharacterRevive>(h); }, {{0, K::Int}}, {}, {}},
        {"rest", O::CharacterRest, [h] { return std::make_shared<CharacterRest>(h); }, {{0, K::Int}}, {}, {}},
        {"respawn",
         O::CharacterRespawn,
         [h] { return std::make_shared<CharacterRespawn>(h, Vector(1, 2)); },
         {{0, K::Int}, {1, K::Double}, {2, K::Double}},
         {},
         {}},
        {"despawn",
         O::CharacterDespawn,
         [h] { return std::make_shared<CharacterDespawn>(h, Dungeon::RemovalReason::Death); },
         {{0, K::Int}, {1, K::Byte}},
         {},
         {}},
        {"move",
         O::CharacterMove,
         [h] { return std::make_shared<CharacterMove>(h, Vector(6, 5)); },
         {{0, K::Int}, {1, K::Double}, {2, K::Double}, {3, K::Int}},
         {3},
         {}},
        {"attack",
         O::CharacterAttack,
         [h, f] {
           // The attack info travels as JSON text in key 2, which is why that key is also in the
           // json list; the character ids stay outside the text as plain Ints.
           auto info =
               std::make_shared<AttackInfo>(12, AttackResult::Critical, true, ThreatPriority::Low, nullptr, 0.25);
           return std::make_shared<CharacterAttack>(h, f, info, true);
         },
         {{0, K::Int}, {1, K::Int}, {2, K::String}, {3, K::Bool}},
         {},
         {2}},
        {"change customizations",
         O::CharacterChangeCustomizations,
         [h] {
           // Even a default player writes key 1, so it stands in the full key list although a
           // reader can do without it.
           Player player;
           return std::make_shared<CharacterChangeCustomizations>(h, player);
         },
         {{0, K::Int}, {1, K::StringArray}, {2, K::String}},
         {1},
         {}},
        {"equip",
         O::CharacterEquip,
         [this, h] { return std::make_shared<CharacterEquip>(h, Helm()); },
         {{0, K::Int}, {1, K::String}},
         {},
         {1}},
        {"unequip",
         O::CharacterUnequip,
         [h] { return std::make_shared<CharacterUnequipSlot>(h, InventorySlot::Head); },
         {{0, K::Int}, {1, K::Byte}},
         {},
         {}},
        {"heal between waves",
         O::CharacterHealBetweenWaves,
         [d, h, f] {
           // The two characters become one array of ids in key 0, so the number of keys does not
           // grow with the number of characters.
           return std::make_shared<CharacterHealBetweenWaves>(d, std::vector{h, f}, 0.5);
         },
         {{0, K::IntArray}, {1, K::Double}},
         {},
         {}},
        {"cancel move",
         O::CharacterCancelMove,
         [h] { return std::make_shared<CharacterCancelMove>(h, Vector(6, 5)); },
         {{0, K::Int}, {1, K::Double}, {2, K::Double}},
         {},
         {}},
        {"message",
         O::CharacterMessage,
         [h] { return std::make_shared<CharacterMessage>(h, "Hello"); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"emote",
         O::CharacterEmote,
         [h, t] { return std::make_shared<CharacterEmote>(h, Tuning::GetDefById(t->Emotes, "wave")); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"skill area spawn",
         O::SkillAreaSpawn,
         [area] { return std::make_shared<SkillAreaSpawn>(area); },
         {{0, K::Int}, {1, K::Int}, {2, K::String}, {3, K::Double}, {4, K::Double}, {5, K::Int}, {6, K::Double}},
         {},
         {}},
        {"skill area skill",
         O::SkillAreaSkill,
         [area, h, f] {
           // The skill info is written as JSON in key 2, next to the area id and the ids of the
           // characters hit.
           auto info = std::make_shared<SkillInfo>();
           info->SkillId = "quick";
           info->ActionId = "bolt_hit";
           return std::make_shared<SkillAreaSkillAction>(area, std::vector{h, f}, info);
         },
         {{0, K::Int}, {1, K::IntArray}, {2, K::String}},
         {},
         {2}},
        {"skill area despawn",
         O::SkillAreaDespawn,
         [area] { return std::make_shared<SkillAreaDespawn>(area); },
         {{0, K::Int}},
         {},
         {}},
        {"loot",
         O::DungeonSpawnLootForCharacter,
         [d, h] {
           // An empty result still has to be written as JSON text, since a reader requires key 3.
           return std::make_shared<DungeonSpawnLootForCharacter>(d, h, Vector(2, 3), std::make_shared<LootResult>());
         },
         {{0, K::Int}, {1, K::Double}, {2, K::Double}, {3, K::String}},
         {},
         {3}},
        {"start wave",
         O::DungeonStartWave,
         [d] { return std::make_shared<DungeonStartWave>(d, 2); },
         {{0, K::Int}},
         {},
         {}},
        {"clear wave",
         O::DungeonClearWave,
         [d] { return std::make_shared<DungeonClearWave>(d, 2, CharacterFaction::Attacker); },
         {{0, K::Int}, {1, K::Int}},
         {},
         {}},
        {"end", O::DungeonEnd, [d] { return std::make_shared<DungeonEnd>(d, 1); }, {{0, K::Int}}, {}, {}},
        {"properties",
         O::DungeonProperties,
         [d] {
           EncounterDefinition encounter;
           // The wave count is the Int in key 0; the end time needs a Long, as the value below is
           // far beyond 32 bits.
           encounter.WaveCount = 3;
           return std::make_shared<DungeonProperties>(d, encounter, 638000000000000000);
         },
         {{0, K::Int}, {1, K::Long}},
         {},
         {}},
        {"join",
         O::DungeonJoin,
         [d] { return std::make_shared<DungeonJoin>(d, DungeonJoin::MonsterList{Monster("goblin")}); },
         {{0, K::StringArray}},
         {0},
         {}},
        {"item visibility",
         O::CharacterUpdateItemVisibility,
         [this, h] { return std::make_shared<CharacterUpdateItemVisibility>(h, Helm()); },
         {{0, K::Int}, {1, K::String}},
         {},
         {1}},
        {"teleport",
         O::CharacterTeleport,
         [h, t] {
           // An animation is given so that the optional key 3 is present in the sample; otherwise
           // neither its kind nor its absence could be tested.
           return std::make_shared<CharacterTeleport>(h, Vector(1, 1),
                                                      Tuning::GetDefById(t->AnimationDefinitions, "blink"));
         },
         {{0, K::Int}, {1, K::Double}, {2, K::Double}, {3, K::String}},
         {3},
         {}},
        {"send event",
         O::CharacterSendEvent,
         [h] { return std::make_shared<CharacterSendEvent>(h, "roared"); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"add status",
         O::CharacterAddStatusEffect,
         [h, stun] { return std::make_shared<CharacterAddStatusEffect>(h, stun); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"remove status",
         O::CharacterRemoveStatusEffect,
         [h, stun] { return std::make_shared<CharacterRemoveStatusEffect>(h, stun); },
         {{0, K::Int}, {1, K::String}},
         {},
         {}},
        {"activate",
         O::CharacterActivate,
         [h] { return std::make_shared<CharacterActivate>(h); },
         {{0, K::Int}},
         {},
         {}},
        {"pre-battle",
         O::DungeonPreBattleAction,
         [d] { return std::make_shared<DungeonPreBattleAction>(d, std::string("3")); },
         {{0, K::String}},
         {},
         {}},
        {"team respawn",
         O::TeamRespawnStart,
         [d] {
           // The time is written as a Long in key 1, and the faction as an Int in key 0.
           return std::make_shared<TeamRespawnStart>(d, CharacterFaction::Defender, DateTime::FromUnixSeconds(90));
         },
         {{0, K::Int}, {1, K::Long}},
         {},
         {}},
        {"battle ready", O::BattleReady, [d] { return std::make_shared<BattleReady>(d); }, {}, {}, {}},
    };
  }

  // Rebuilds the operation as the bridge does; throws as the bridge would.
  std::shared_ptr<SynchronizedAction> Read(DungeonOperationId id, const OperationData& data) {
    // The lookup gives nothing for an operation that the bridge does not accept, so the result is
    // checked before the generator is called.
    auto generator = NetworkBridge::OperationFactory().Find(id);
    auto action = generator ? (*generator)(dungeon) : nullptr;
    // An operation that has a row in the table but no generator needs its own branch here, or the
    // call to Deserialize below has no object to work on.
    if (!action) {
      // Not accepted from the room: read it with its own class.
      if (id == DungeonOperationId::CharacterHealBetweenWaves)
        action = std::make_shared<CharacterHealBetweenWaves>(dungeon);
    }
    // Only Deserialize runs here, so an exception a test sees from Read comes from reading the
    // payload and not from Validate or from executing.
    action->Deserialize(data);
    return action;
  }

  CharacterPtr hero;
  CharacterPtr foe;
};

TEST_F(PayloadTest, EveryOperationWritesExactlyItsKeysAndKinds) {
  for (const auto& c : Cases()) {
    auto action = c.build();
    // The id is checked as well as the keys, so a row that pairs an action with another
    // operation's id is found here and not only when it is read back.
    EXPECT_EQ(action->Id(), c.id) << c.name;
    EXPECT_EQ(KeysOf(action->Serialize()), c.keys) << c.name;
  }
}

TEST_F(PayloadTest, EveryOperationReadsBackWhatItWrote) {
  for (const auto& c : Cases()) {
    // The bytes to compare come from a newly built action, apart from the one that reads them.
    OperationData written = c.build()->Serialize();
    // Declared outside the assertion, because the macro puts its statement in a block of its own
    // and the pointer is needed afterwards.
    std::shared_ptr<SynchronizedAction> read;
    ASSERT_NO_THROW(read = Read(c.id, written)) << c.name;
    read->Validate();  // resolves what the payload names, as the bridge does before executing
    // The payloads are compared instead of the actions, so a value that is lost or changed while
    // reading shows up whatever type the action has.
    EXPECT_EQ(read->Serialize(), written) << c.name;
  }
}

// For a case such as "move", with keys 0 to 3 and 3 optional, this makes eight altered payloads:
// leaving out 0, 1 or 2 must throw, leaving out 3 must not, and another kind in any of the four
// must throw.
TEST_F(PayloadTest, MissingRequiredKeysWrongKindsAndBrokenJsonAreRefused) {
  for (const auto& c : Cases()) {
    OperationData written = c.build()->Serialize();
    for (const auto& [key, kind] : c.keys) {
      // Optional means that the key may be absent, not that its content is ignored: the check for
      // another kind below applies to these keys too.
      bool optional = std::find(c.optional.begin(), c.optional.end(), key) != c.optional.end();
      // Both altered payloads start from the intact one, so each has a single fault and the result
      // can be put down to that key.
      OperationData missing = written;
      missing.Remove(key);
      if (optional)
        EXPECT_NO_THROW(Read(c.id, missing)) << c.name << " without optional key " << int(key);
      else
        EXPECT_ANY_THROW(Read(c.id, missing)) << c.name << " without key " << int(key);
      OperationData wrong = written;
      wrong.Set(key, OtherKind(kind));
      EXPECT_ANY_THROW(Read(c.id, wrong)) << c.name << " with key " << int(key) << " of another kind";
    }
    // Most cases have no JSON keys, and this loop then does nothing.
    for (uint8_t key : c.json) {
      OperationData broken = written;
      // The text stops after a comma inside an open object. Its kind is still String, so the kind
      // check passes and only the JSON parser can refuse it.
      broken.SetString(key, "{\"Damage\": 1,");
      EXPECT_ANY_THROW(Read(c.id, broken)) << c.name << " with broken JSON in key " << int(key);
    }
  }
}

TEST_F(PayloadTest, ARefusedOperationQueuesNothingAndChangesNothing) {
  // Taken before the loop, since a despawn that ran in spite of the refusal would lower this
  // count.
  size_t before = dungeon->Characters.Count();
  for (const auto& c : Cases()) {
    // Two sorts of case are left out: operations the bridge has no generator for, and those
    // without keys, such as "battle ready", where there is nothing to spoil.
    if (!NetworkBridge::OperationFactory().Contains(c.id) || c.keys.empty()) continue;
    OperationData written = c.build()->Serialize();
    // The map is sorted, so this is the lowest key; for a join it is key 0, which may be absent
    // but not of another kind.
    written.Set(c.keys.begin()->first, OtherKind(c.keys.begin()->second));
    // The exception has to leave HandleOperation itself, on receipt, and not appear later when the
    // queue is executed.
    EXPECT_ANY_THROW(bridge->HandleOperation(ToByte(c.id), written)) << c.name;
  }
  EXPECT_EQ(bridge->IncomingCount(), 0u);
  // Run although the queue is empty, so that anything kept elsewhere would take effect before the
  // last two checks.
  bridge->ExecutePendingOperations();
  EXPECT_EQ(dungeon->Characters.Count(), before);
  // The table includes an attack on the foe and several operations on the hero; none of them may
  // have touched the hero's health.
  EXPECT_EQ(hero->Health, hero->HealthMax());
}

TEST_F(PayloadTest, StrictLookupsRefuseUnknownIdsAndLenientOnesLeaveNothing) {
  OperationData interaction =
      CharacterInteractionStart(hero, Tuning::GetDefById(Tuning::Current()->Interactions, "roar")).Serialize();
  // Only the id in key 1 is replaced; the character in key 0 still exists, so the exception can
  // only mean the interaction.
  interaction.SetString(1, "no_such_interaction");
  EXPECT_THROW(Read(DungeonOperationId::CharacterInteractionStart, interaction), KeyNotFoundError);

  OperationData area = SkillAreaSpawn(std::make_shared<SkillArea>(
                                          41, dungeon, Tuning::GetDefById(Tuning::Current()->SkillAreas, "fire_pool"),
                                          Vector(1, 1), 1, 1.0))
                           .Serialize();
  // The area's definition id is in key 2, and the rest of the payload stays valid.
  area.SetString(2, "no_such_area");
  EXPECT_THROW(Read(DungeonOperationId::SkillAreaSpawn, area), KeyNotFoundError);

  OperationData join;
  // The unknown name stands between two known ones, so the result also shows that reading goes on
  // after it and keeps the order.
  join.SetStrings(0, {"goblin", "nobody", "boss"});
  auto read = Read(DungeonOperationId::DungeonJoin, join);
  // The list is still written under key 0 after a name was dropped, so a shortened list does not
  // turn into a join without one.
  EXPECT_EQ(KeysOf(read->Serialize()), (Keys{{0, K::StringArray}}));
  EXPECT_EQ(read->Serialize().GetStrings(0), (OperationData::StringArray{"goblin", "boss"}));
}

}  // namespace
}  // namespace Orrindel::Common
