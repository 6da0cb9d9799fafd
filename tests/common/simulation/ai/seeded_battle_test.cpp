// A whole encounter of the sample world, fought by AI on both sides: two bot heroes (with skills that leave areas
// and call a summon) and a trainer against the dungeon's waves and bosses. From one seed the battle plays the same
// way every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/json.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "encounter_run.h"

namespace Orrindel::Common {
namespace {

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
    Testing::EncounterRun run(dungeonId, seed);
    Player player;
    const char* skills[2][2] = {{"trap_shot", "fireball"}, {"call_fox", "heal"}};
    for (int i = 0; i < 2; ++i) {
      auto hero = run.AddHero(player, 1, Vector(i, 0.5 * i));
      for (const char* id : skills[i])
        hero->EquipSkill(Tuning::GetDefById(Tuning::Current()->SkillDefinitions, std::string(id)));
    }
    run.AddAlly("trainer_warrior_1", Vector(-1, 1));
    run.Play(static_cast<int>(300 / Testing::kFrame));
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
