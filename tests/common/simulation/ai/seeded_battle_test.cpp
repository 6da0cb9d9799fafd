// A whole encounter of the sample world, fought by AI on both sides with nothing but the simulation: two bot
// heroes (with skills that leave areas and call a summon) and a trainer against the dungeon's waves and bosses. A small
// stand-in for the room's authority spawns the waves, decides deaths and ends the battle. From one seed the battle
// plays the same way every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/data/wave_template.h"
#include "common/foundation/random_utils.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/entity_spawner.h"

namespace Orrindel::Common {
namespace {

constexpr double kFrame = 1.0 / 30;

class EncounterRun {
 public:
  std::vector<std::string> Log;
  int Winner = -1;
  int Frames = 0;
  int Spawned = 0;
  int Killed = 0;
  int Areas = 0;
  int Summons = 0;

  EncounterRun(const std::string& dungeonId, uint64_t seed) {
    RandomUtils::Seed(seed);
    dungeon = std::make_shared<Dungeon>(dungeonId);
    spawner = std::make_shared<EntitySpawner>(dungeon);
    spawner->AddListeners();
    encounter = dungeon->Definition()->DefaultEncounter();
    dungeon->OnActionBroadcast.Add(
        Delegate<std::shared_ptr<SynchronizedAction>>::Of(this, [this](std::shared_ptr<SynchronizedAction> a) {
          Log.push_back(std::to_string(ToByte(a->Id())) + " {" + a->Serialize().Describe() + "}");
          if (a->Id() == DungeonOperationId::SkillAreaSpawn) ++Areas;
          if (auto spawn = std::dynamic_pointer_cast<CharacterSpawn>(a); spawn && spawn->GetCharacter()->OwnerId >= 0)
            ++Summons;
        }));
    dungeon->OnCharacterHealthDepleted.Add(Delegate<std::shared_ptr<Character>>::Of(
        this, [this](std::shared_ptr<Character> c) { depleted.push_back(c); }));
    dungeon->OnDungeonEnded.Add(Delegate<Dungeon&, int>::Of(this, [this](Dungeon&, int w) { Winner = w; }));
  }

  ~EncounterRun() {
    spawner.reset();
    dungeon.reset();
  }

  void AddParty() {
    Player player;
    Vector spawn = dungeon->Definition()->SpawnPosition;
    const char* skills[2][2] = {{"trap_shot", "fireball"}, {"call_fox", "heal"}};
    for (int i = 0; i < 2; ++i) {
      auto hero = dungeon->SpawnAIPlayer(player, CharacterFaction::Attacker, 1, spawn + Vector(i, 0.5 * i), -1);
      for (const char* id : skills[i])
        hero->EquipSkill(Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string(id)));
    }
    auto trainer = Tuning::GetDefById(Tuning::Current()->AllyDefinitions, std::string("trainer_warrior_1"));
    dungeon->SpawnCharacter(trainer, 1, -1, ToUnderlying(CharacterFaction::Attacker), spawn + Vector(-1, 1), 0, false);
  }

  void Play(int maxFrames) {
    StartWave(1);
    for (Frames = 0; Frames < maxFrames && !dungeon->IsBattleOver(); ++Frames) {
      dungeon->Update(kFrame);
      waveTime += kFrame;
      DecideDeaths();
      SpawnDueSlots();
      CheckWave();
    }
  }

 private:
  void StartWave(int number) {
    wave = encounter->GetWave(number - 1, 3);
    dungeon->StartWave(number);
    Log.push_back("wave " + std::to_string(number));
    nextSlot = 0;
    waveTime = 0;
    if (number < encounter->WaveCount) return;
    for (const auto& boss : encounter->Bosses()) {
      dungeon->SpawnEnemy(boss, CharacterFaction::Defender, std::max(1, encounter->BossLevel), SpawnPosition::Center,
                          SpawnStyle::Inside);
      ++Spawned;
    }
  }

  void SpawnDueSlots() {
    while (wave && nextSlot < wave->Slots.size() && wave->Slots[nextSlot].SpawnDelay <= waveTime) {
      const WaveSlot& slot = wave->Slots[nextSlot++];
      dungeon->SpawnEnemy(slot.Monster(), CharacterFaction::Defender, std::max(1, wave->MonsterLevel), slot.Position,
                          SpawnStyle::Inside);
      ++Spawned;
    }
  }

  // Damage never decides a death: the authority does, once the frame is done.
  void DecideDeaths() {
    auto pending = std::move(depleted);
    depleted.clear();
    for (const auto& c : pending) {
      if (!dungeon->Characters.Contains(c) || c->CheckStatusCondition(StatusCondition::Faint)) continue;
      if (c->Faction() == CharacterFaction::Defender) {
        dungeon->ExecuteAction(std::make_shared<CharacterDespawn>(c, Dungeon::RemovalReason::Death));
        ++Killed;
      } else {
        dungeon->ExecuteAction(std::make_shared<CharacterFaint>(c));
      }
    }
  }

  void CheckWave() {
    auto standing = [&](CharacterFaction f) {
      for (const auto& c : dungeon->Characters.GetCharactersByFaction(ToUnderlying(f)))
        if (!c->CheckStatusCondition(StatusCondition::Faint)) return true;
      return false;
    };
    if (!standing(CharacterFaction::Attacker)) {
      dungeon->EndDungeon(ToUnderlying(CharacterFaction::Defender));
      return;
    }
    if (!wave || nextSlot < wave->Slots.size() || standing(CharacterFaction::Defender)) return;
    int number = dungeon->CurrentWave;
    dungeon->ClearWave(number, CharacterFaction::Attacker);
    if (number >= encounter->WaveCount)
      dungeon->EndDungeon(ToUnderlying(CharacterFaction::Attacker));
    else
      StartWave(number + 1);
  }

  std::shared_ptr<Dungeon> dungeon;
  std::shared_ptr<EntitySpawner> spawner;
  std::shared_ptr<EncounterDefinition> encounter;
  std::shared_ptr<WaveTemplate> wave;
  size_t nextSlot = 0;
  double waveTime = 0;
  std::vector<std::shared_ptr<Character>> depleted;
};

class SeededBattleTest : public ::testing::Test {
 protected:
  // The sample world, with two skills of the heroes' own that leave a poison trap on their target and call up a
  // fox beside them: the parts of a battle that only the authority creates.
  static void SetUpTestSuite() {
    Json document = TuningFolder::Assemble(std::filesystem::path(ORRINDEL_CONTENT_DIR) / "tuning");
    Json& actions = *document.Find("Skill Actions");
    actions.Set("act_trap_on_target", Json::Parse(R"({"Id": "act_trap_on_target", "TargetType": "Enemy",
        "RangeType": "Ranged", "Type": "Damage", "area": "area_poison_trap", "Duration": 4})"));
    actions.Set("act_call_fox", Json::Parse(R"({"Id": "act_call_fox", "TargetType": "Self", "Type": "Damage",
        "summon": "ally_fox", "Duration": 6})"));
    Json& skills = *document.Find("Skills");
    skills.Set("trap_shot", Json::Parse(R"({"Id": "trap_shot", "BaseId": "trap_shot", "rarity": "common",
        "Cooldown": 5, "Actions": [{"id": "act_trap_on_target"}]})"));
    skills.Set("call_fox", Json::Parse(R"({"Id": "call_fox", "BaseId": "call_fox", "rarity": "common",
        "Cooldown": 8, "Actions": [{"id": "act_call_fox"}]})"));
    tuning = Tuning::FromJson(document);
  }
  static void TearDownTestSuite() { tuning.reset(); }
  void SetUp() override { Tuning::SetCurrentTuning(tuning); }
  void TearDown() override { Tuning::SetCurrentTuning(nullptr); }

  static std::vector<std::string> Play(const std::string& dungeonId, uint64_t seed, int* winner = nullptr) {
    EncounterRun run(dungeonId, seed);
    run.AddParty();
    run.Play(static_cast<int>(300 / kFrame));
    EXPECT_NE(run.Winner, -1) << dungeonId << " seed " << seed << " did not end in " << run.Frames << " frames";
    EXPECT_GT(run.Killed, 0) << dungeonId << " seed " << seed;
    if (winner) *winner = run.Winner;
    // The heroes' own skills leave areas and call summons, which only the spawner creates.
    EXPECT_GT(run.Areas, 0) << dungeonId << " seed " << seed;
    EXPECT_GT(run.Summons, 0) << dungeonId << " seed " << seed;
    return run.Log;
  }

  static inline std::shared_ptr<Tuning> tuning;
};

TEST_F(SeededBattleTest, AnEncounterPlaysToItsEndTheSameWayFromTheSameSeed) {
  for (const char* dungeonId : {"meadow_path", "goblin_camp", "forest_patrol", "dragon_hoard"}) {
    SCOPED_TRACE(dungeonId);
    int winner = -1;
    auto first = Play(dungeonId, 42, &winner);
    auto second = Play(dungeonId, 42);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "entry " << i;
    EXPECT_NE(Play(dungeonId, 43), first) << "the rolls should change the battle";
    EXPECT_TRUE(winner == ToUnderlying(CharacterFaction::Attacker) ||
                winner == ToUnderlying(CharacterFaction::Defender));
  }
}

}  // namespace
}  // namespace Orrindel::Common
