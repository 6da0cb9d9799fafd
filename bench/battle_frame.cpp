// One frame of a battle of 20 characters with its HUD at 1280x720, drawn with software rendering: the real
// client of a returning player against the local server, in the first battle, topped up with monsters on both
// sides until 20 characters fight. Characters that would die are healed again after each frame, so that the
// same number keeps fighting. With --figures prints the medians over the timed frames of
//   frame_cpu_ms      update, layout and building the draw list (the frame less what the GPU driver took)
//   frame_total_ms    the whole frame until the GPU has finished it
// and frame_draw_calls, the most draw calls of any timed frame. --shot FILE also saves the last frame.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "client/battle/battle_ui.h"
#include "client/battle/views/character_view.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/session/game_controller.h"
#include "common/data/character_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"
#include "game_run.h"
#include "median.h"

namespace {

using namespace Orrindel;
using namespace Orrindel::Bench;
using Client::GameController;

constexpr int kCharacters = 20;
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 300;
constexpr const char* kBattle = "meadow_path";

std::vector<std::shared_ptr<Common::Character>> Living(const Common::Dungeon& dungeon) {
  std::vector<std::shared_ptr<Common::Character>> living;
  for (const auto& c : dungeon.Characters.GetAll())
    if (!c->IsRemoved()) living.push_back(c);
  return living;
}

// Monsters on both sides near the hero, each with its AI, until `kCharacters` stand in the battle. They get ids
// far above the room's, which numbers its own entities from 0.
void TopUp(Common::Dungeon& dungeon, const Common::Character& hero) {
  static int nextId = 100000;
  const char* monsters[] = {"goblin", "slime", "wolf", "skeleton"};
  for (int i = int(Living(dungeon).size()); i < kCharacters; ++i) {
    auto def = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, std::string(monsters[i % 4]));
    auto faction = i % 2 ? Common::CharacterFaction::Attacker : Common::CharacterFaction::Defender;
    auto c = dungeon.InstantiateCharacter(def, 1, Orrindel::ToUnderlying(faction));
    c->Id = nextId++;
    c->OwnerId = -1;
    c->SetInitialPosition(dungeon.GetRandomPositionNear(hero.Position, 6, 1.5, true));
    dungeon.ExecuteAction(Common::Links::CharacterSpawn(c, Common::Dungeon::AdditionReason::Spawn));
    dungeon.AttachBehavior(c, Common::Links::CharacterAI(c, 0));
  }
}

void HealTheFallen(Common::Dungeon& dungeon) {
  for (const auto& c : Living(dungeon)) {
    if (c->Health > c->HealthMax() / 2) continue;
    c->Health = c->HealthMax();
    if (c->CheckStatusCondition(Common::StatusCondition::Faint))
      c->RemoveStatusCondition(Common::StatusCondition::Faint);
  }
}

bool EveryViewHasItsRig() {
  Client::WorldController* world = GameController::Instance()->CurrentWorld();
  if (!world) return false;
  int rigged = 0;
  for (const auto& handle : world->CharacterViews())
    if (handle && handle->RigRenderer()) ++rigged;
  return rigged >= kCharacters;
}

int Battle(const std::filesystem::path& dataDir, const std::string& shot) {
  GameRun game(dataDir);
  if (!game.Until([&] { return game.InControlInTown(); })) return std::fprintf(stderr, "no control in town\n"), 1;
  GameController::Instance()->StartGame(kBattle, Common::CharacterFaction::Attacker);
  auto& scene = game.App().GetScene();
  if (!game.Until([&] { return game.PlaceReached() == kBattle && scene.FindFirst<Client::BattleUI>(); }))
    return std::fprintf(stderr, "the battle was not joined\n"), 1;
  game.Frames(kWarmUpFrames);
  auto dungeon = GameController::Instance()->GetDungeon();
  auto hero = Client::WorldServices::Current().LocalCharacter;
  TopUp(*dungeon, *hero);
  if (!game.Until([&] { return EveryViewHasItsRig(); }, 30))
    return std::fprintf(stderr, "the views of the %d characters did not all load\n", kCharacters), 1;
  game.Frames(kWarmUpFrames);

  std::vector<double> cpu, total, update, draw, submit, present;
  int drawCalls = 0;
  auto& app = game.App();
  for (int i = 0; i < kTimedFrames; ++i) {
    double start = MonotonicSeconds();
    app.Frame(1.0 / 60);
    app.GetDisplay().Finish();
    total.push_back((MonotonicSeconds() - start) * 1e3);
    const auto& times = app.LastFrameTimes();
    cpu.push_back((times.Update + times.Draw - times.Submit) * 1e3);
    update.push_back(times.Update * 1e3);
    draw.push_back(times.Draw * 1e3);
    submit.push_back(times.Submit * 1e3);
    present.push_back(times.Present * 1e3);
    drawCalls = std::max(drawCalls, app.GetRenderer().DrawCalls());
    HealTheFallen(*dungeon);
    if (int(Living(*dungeon).size()) < kCharacters) TopUp(*dungeon, *hero);
  }
  if (!shot.empty()) app.GetDisplay().SaveScreenshot(shot);
  std::printf("characters %d\n", int(Living(*dungeon).size()));
  std::printf("median ms: update %.3f, drawing %.3f of which submitting %.3f, presenting %.3f\n", Median(update),
              Median(draw), Median(submit), Median(present));
  std::printf("atlas pages %zu\n", app.GetRenderer().Atlas().PageCount());
  std::printf("frame_cpu_ms %.3f\n", Median(cpu));
  std::printf("frame_draw_calls %d\n", drawCalls);
  std::printf("frame_total_ms %.3f\n", Median(total));
  return 0;
}

int Measure(bool figures, const std::string& shot) {
  ScratchFolder folder("battle-frame");
  auto log = folder.Path() / "runs.log";
  PrepareReturningPlayer(folder.Path(), log);
  std::vector<std::string> args{"battle", folder.Path().string()};
  if (!shot.empty()) args.push_back(shot);
  std::string output = RunChild(args, log);
  if (!figures) return std::printf("%s", output.c_str()), 0;
  std::printf("frame_cpu_ms %.3f\n", FigureIn(output, "frame_cpu_ms"));
  std::printf("frame_draw_calls %.0f\n", FigureIn(output, "frame_draw_calls"));
  std::printf("frame_total_ms %.3f\n", FigureIn(output, "frame_total_ms"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], FirstLaunchMode) == 0) return FirstLaunch(argv[2]);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "battle") == 0)
      return Battle(argv[2], argc == 4 ? argv[3] : "");
    bool figures = false;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--figures") == 0) figures = true;
      if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) shot = std::filesystem::absolute(argv[++i]).string();
    }
    return Measure(figures, shot);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orrindel-bench-battle: %s\n", error.what());
    return 1;
  }
}
