// One encounter of a dungeon of the sample world, fought by AI with nothing but the simulation. A small stand-in for
// the room's authority spawns the waves and bosses, decides deaths once a frame is done and ends the battle; the
// test adds the heroes and their allies. From one seed the battle plays the same way every time.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/tuning.h"
#include "common/data/wave_template.h"
#include "common/foundation/random_utils.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/entity_spawner.h"

namespace Orrindel::Common::Testing {

constexpr double kFrame = 1.0 / 30;

// Build it, add the heroes and allies, call Play, then read the public results. The counters are
// not reset, so one object serves one battle. Without an attacker the defenders win at the end of
// the first frame.
class EncounterRun {
 public:
  std::vector<std::string> Log;
  // Stays at -1 until the dungeon announces its end, so -1 after Play means that the frames ran
  // out.
  int Winner = -1;
  int Frames = 0;
  int Spawned = 0;
  int Killed = 0;
  int Areas = 0;
  int Summons = 0;

  EncounterRun(const std::string& dungeonId, uint64_t seed) {
    // Seeding comes before the dungeon is built, so that rolls made while building it follow the
    // seed too.
    RandomUtils::Seed(seed);
    dungeon = std::make_shared<Dungeon>(dungeonId);
    spawner = std::make_shared<EntitySpawner>(dungeon);
    spawner->AddListeners();
    encounter = dungeon->Definition()->DefaultEncounter();
    dungeon->OnActionBroadcast.Add(
        Delegate<std::shared_ptr<SynchronizedAction>>::Of(this, [this](std::shared_ptr<SynchronizedAction> a) {
          // The entry holds the action's number and its whole described content, so comparing two
          // logs finds a difference in a value as well as in the order.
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
    // The dungeon's listeners point into this object. Letting go of spawner and dungeon here,
    // while the other members still exist, keeps a late callback from reaching a destroyed list.
    spawner.reset();
    dungeon.reset();
  }

  // A bot hero of `player` at `level`, placed `offset` from the dungeon's spawn point.
  std::shared_ptr<Character> AddHero(const Player& player, int level, Vector offset) {
    Vector spawn = dungeon->Definition()->SpawnPosition;
    return dungeon->SpawnAIPlayer(player, CharacterFaction::Attacker, level, spawn + offset, -1);
  }
  // An ally of the tuning (a trainer) on the heroes' side.
  void AddAlly(const std::string& allyId, Vector offset) {
    auto ally = Tuning::GetDefById(Tuning::Current()->AllyDefinitions, allyId);
    Vector spawn = dungeon->Definition()->SpawnPosition;
    dungeon->SpawnCharacter(ally, 1, -1, ToUnderlying(CharacterFaction::Attacker), spawn + offset, 0, false);
  }

  double Seconds() const { return Frames * kFrame; }

  void Play(int maxFrames) {
    StartWave(1);
    // Deaths are settled before the wave is checked, so the fallen no longer count as standing.
    // Frames includes the frame in which the battle ends.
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
    // Waves are numbered from 1 but fetched from 0: wave 1 is index 0.
    wave = encounter->GetWave(number - 1, 3);
    dungeon->StartWave(number);
    Log.push_back("wave " + std::to_string(number));
    nextSlot = 0;
    waveTime = 0;
    // Bosses belong to the last wave and appear at once, without waiting for a slot.
    if (number < encounter->WaveCount) return;
    for (const auto& boss : encounter->Bosses()) {
      dungeon->SpawnEnemy(boss, CharacterFaction::Defender, std::max(1, encounter->BossLevel), SpawnPosition::Center,
                          SpawnStyle::Inside);
      ++Spawned;
    }
  }

  void SpawnDueSlots() {
    // The slots are taken in their listed order, so one that is not due holds back those behind
    // it: with delays 0, 5, 2 the third waits until 5 seconds too.
    while (wave && nextSlot < wave->Slots.size() && wave->Slots[nextSlot].SpawnDelay <= waveTime) {
      const WaveSlot& slot = wave->Slots[nextSlot++];
      dungeon->SpawnEnemy(slot.Monster(), CharacterFaction::Defender, std::max(1, wave->MonsterLevel), slot.Position,
                          SpawnStyle::Inside);
      ++Spawned;
    }
  }

  // Damage never decides a death: the authority does, once the frame is done.
  void DecideDeaths() {
    // The list is taken out first, so that health depleted by the actions below is noted for the
    // next frame instead of changing the list being walked.
    auto pending = std::move(depleted);
    depleted.clear();
    for (const auto& c : pending) {
      // A character may be noted more than once in a frame; after the first time it is gone or
      // fainted and is skipped.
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
    // The attackers are checked first, so if both sides fall in the same frame the defenders win.
    // An ally still standing keeps the battle going.
    if (!standing(CharacterFaction::Attacker)) {
      dungeon->EndDungeon(ToUnderlying(CharacterFaction::Defender));
      return;
    }
    // A wave is cleared once its last slot has spawned and no defender stands. A missing wave is
    // never cleared, so the battle then ends by the attackers' fall or by the frame limit.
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

}  // namespace Orrindel::Common::Testing
