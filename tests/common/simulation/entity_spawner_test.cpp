// The authoritative side's answers to the skills' spawn requests.
#include "common/simulation/entity_spawner.h"
#include "common/data/skill_area_definition.h"
#include "common/simulation/actions/action_fixture.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_area_behavior.h"
#include "common/simulation/skill_executors.h"

namespace Orrindel::Common {
namespace {

using O = DungeonOperationId;

// Puts a spawner on the action fixture's dungeon. The tests play the part of a skill: they send a
// request event in a caster's name and look at what appears in the dungeon.
class EntitySpawnerTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    spawner = std::make_shared<EntitySpawner>(dungeon);
    // Subscribing is a step of its own after construction; the requests reach the spawner through
    // these listeners.
    spawner->AddListeners();
  }
  void TearDown() override {
    // The spawner goes before the base fixture takes down the dungeon that it listens to.
    spawner.reset();
    ActionTest::TearDown();
  }
  std::shared_ptr<EntitySpawner> spawner;
};

TEST_F(EntitySpawnerTest, AnAreaRequestSpawnsTheAreaWithItsRulesAndSendsIt) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  SkillAreaSpawnParameters request;
  request.Definition = Tuning::GetDefById(Tuning::Current()->SkillAreas, std::string("fire_pool"));
  request.Position = Vector(12, 4);
  request.Duration = 6;
  request.Power = 3;
  // The sender is the caster and the request travels as the event's data. Listeners run inside
  // SendEvent, so the area can be checked right away without an update.
  dungeon->EventManager.SendEvent(EntitySpawner::SkillAreaSpawnRequest, caster.get(), request);
  auto areas = dungeon->SkillAreas.GetAll();
  ASSERT_EQ(areas.size(), 1u);
  const auto& area = areas[0];
  EXPECT_EQ(area->Position, Vector(12, 4));
  // Owner and faction are not part of the request; they come from the caster.
  EXPECT_EQ(area->OwnerId, caster->Id);
  EXPECT_EQ(area->FactionId, kAttackers);
  EXPECT_EQ(area->Power, 3);
  auto behavior = std::dynamic_pointer_cast<SkillAreaBehavior>(dungeon->GetBehavior(*area));
  // Fatal, because a failed cast gives null and the next line would dereference it.
  ASSERT_NE(behavior, nullptr);
  EXPECT_EQ(behavior->Lifespan(), 6);
  auto out = Sent(*bridge);
  // One area makes exactly one outgoing message, so a repeated announcement would fail here.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].opId, ToByte(O::SkillAreaSpawn));
}

TEST_F(EntitySpawnerTest, ASummonRequestSpawnsTheSummonWithAnAIThatEndsItsLife) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  // The request carries no level, so a frog of level 2 must have taken it from the caster.
  caster->Level = 2;
  SummonParameters request;
  request.Definition = Tuning::GetDefById(Tuning::Current()->AllyDefinitions, std::string("ally_frog"));
  request.Position = Vector(11, 5);
  request.Lifespan = 0.5;
  dungeon->EventManager.SendEvent(EntitySpawner::SummonSpawnRequest, caster.get(), request);
  auto summons = dungeon->Characters.GetCharactersByOwner(caster->Id, nullptr);
  ASSERT_EQ(summons.size(), 1u);
  auto frog = summons[0];
  EXPECT_EQ(frog->Level, 2);
  EXPECT_EQ(frog->FactionId, kAttackers);
  EXPECT_EQ(frog->Position, Vector(11, 5));
  ASSERT_NE(dungeon->GetCharacterAI(*frog), nullptr);
  // Six steps of 0.1 reach 0.6, a full step past the 0.5 lifespan, so rounding in the sum cannot
  // matter. Removal is left to the summon's AI.
  for (int i = 0; i < 6; ++i) dungeon->Update(0.1);
  EXPECT_FALSE(dungeon->Characters.Contains(frog));
}

TEST_F(EntitySpawnerTest, RequestsFromNoCharacterOrWithWrongDataAreRefused) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  // The dungeon is a valid sender object but not a character, so the cast of the sender fails.
  EXPECT_THROW(dungeon->EventManager.SendEvent(EntitySpawner::SummonSpawnRequest, dungeon.get(), SummonParameters{}),
               InvalidCastError);
  EXPECT_THROW(dungeon->EventManager.SendEvent(EntitySpawner::SummonSpawnRequest, caster.get(), 5), InvalidCastError);
  // Data of the wrong type is a cast error, while no data at all is reported as a null reference.
  EXPECT_THROW(dungeon->EventManager.SendEvent(EntitySpawner::SkillAreaSpawnRequest, caster.get()), NullReferenceError);
  EXPECT_TRUE(dungeon->SkillAreas.GetAll().empty());
}

TEST_F(EntitySpawnerTest, ADroppedSpawnerAnswersNothing) {
  auto caster = Add("goblin", kAttackers, Vector(10, 5));
  // The fixture holds the only lasting reference, so this destroys the spawner while the dungeon
  // lives on.
  spawner.reset();
  SummonParameters request;
  request.Definition = Tuning::GetDefById(Tuning::Current()->AllyDefinitions, std::string("ally_frog"));
  dungeon->EventManager.SendEvent(EntitySpawner::SummonSpawnRequest, caster.get(), request);
  EXPECT_TRUE(dungeon->Characters.GetCharactersByOwner(caster->Id, nullptr).empty());
  // The event's entry outlives its listeners, so it can still be found, with a count of 0.
  EXPECT_EQ(dungeon->EventManager.FindEntry(EntitySpawner::SummonSpawnRequest)->Listeners.Count(), 0u);
}

}  // namespace
}  // namespace Orrindel::Common
