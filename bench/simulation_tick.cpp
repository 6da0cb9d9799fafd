// The cost of one simulation tick of a battle where every character is driven by its AI, as the room's
// authoritative side runs it: 50 characters, and 200 for how the cost grows. Both fight on one field 48 units
// wide, on which 200 characters still find room; in a 14-unit story area they would stand packed, and every idle
// one would try all its standing spots in every frame. Characters that would die are healed again at the end of
// the frame, so that the same number keeps fighting. With --figures prints "sim_tick_50_ms VALUE" (the mean tick
// in milliseconds) and "sim_scaling_ratio VALUE" (200 over 50), each the median of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/entity_spawner.h"
#include "median.h"

namespace {

using namespace Orrindel;
using namespace Orrindel::Common;
using Clock = std::chrono::steady_clock;
using Bench::Median;

constexpr double kFrame = 1.0 / 30;
constexpr int kWarmUpFrames = 90;
constexpr int kTimedFrames = 600;
constexpr int kRuns = 11;

// The mean tick in milliseconds of a battle of `count` AI characters, half on each side.
double MeanTickMs(int count) {
  RandomUtils::Seed(static_cast<uint64_t>(count));
  auto dungeon = std::make_shared<Dungeon>("meadow_path");
  auto spawner = std::make_shared<EntitySpawner>(dungeon);
  spawner->AddListeners();
  dungeon->StartWave(1);
  const char* monsters[] = {"goblin", "slime", "wolf", "skeleton"};
  for (int i = 0; i < count; ++i) {
    auto def = Tuning::GetDefById(Tuning::Current()->MonsterDefinitions, std::string(monsters[i % 4]));
    auto faction = i % 2 ? CharacterFaction::Attacker : CharacterFaction::Defender;
    dungeon->SpawnEnemy(def, faction, 1, dungeon->GetRandomSpawnPosition(SpawnStyle::Inside, SpawnPosition::Any));
  }
  auto step = [&] {
    dungeon->Update(kFrame);
    for (const auto& c : dungeon->Characters.GetAll()) {
      if (c->Health <= 0) {
        c->Health = c->HealthMax();
        if (c->CheckStatusCondition(StatusCondition::Faint)) c->RemoveStatusCondition(StatusCondition::Faint);
      }
    }
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  auto start = Clock::now();
  for (int i = 0; i < kTimedFrames; ++i) step();
  std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  spawner.reset();
  dungeon.reset();
  return elapsed.count() / kTimedFrames;
}

}  // namespace

int main(int argc, char** argv) {
  bool figures = argc > 1 && std::strcmp(argv[1], "--figures") == 0;
  Json document = TuningFolder::Assemble(std::filesystem::path(ORRINDEL_CONTENT_DIR) / "tuning");
  Json& field = *document.Find("Dungeon Definitions")->Find("meadow_path");
  field.Set("WavePositions", Json(Json::Array{Json(25.0)}));
  field.Set("BattleAreaWidth", Json(48.0));
  Tuning::SetCurrentTuning(Tuning::FromJson(document));
  // Medians of alternating runs, the ratio taken within each run: a burst of other work on a busy machine
  // then lands in one run's pair, where the least of each size could pair a quiet 50 with a disturbed 200.
  std::vector<double> ticks50, ratios;
  for (int run = 0; run < kRuns; ++run) {
    double run50 = MeanTickMs(50);
    double run200 = MeanTickMs(200);
    ticks50.push_back(run50);
    ratios.push_back(run200 / run50);
  }
  double tick50 = Median(ticks50);
  double ratio = Median(ratios);
  Tuning::SetCurrentTuning(nullptr);
  if (figures) {
    std::printf("sim_tick_50_ms %.4f\n", tick50);
    std::printf("sim_scaling_ratio %.2f\n", ratio);
  } else {
    std::printf("mean tick of 50 AI characters: %.4f ms (limit 0.25)\n", tick50);
    std::printf("mean tick of 200 AI characters: %.2f times the tick of 50 (limit 16)\n", ratio);
    std::printf("ratios of the runs:");
    for (double r : ratios) std::printf(" %.2f", r);
    std::printf("\n");
  }
  return 0;
}
