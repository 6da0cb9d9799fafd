// The battle of a room: the encounter it fights, its waves and their monsters, the arena's defender, deaths
// and faints, the time limit and the one end, each recorded for the REST side.
#include <algorithm>

#include "base/log.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/tuning.h"
#include "common/data/wave_template.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_interaction_actions.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/dungeon_actions.h"
#include "common/simulation/character.h"
#include "common/simulation/simulation_links.h"
#include "server/rooms/dungeon_authority.h"
#include "server/world/battle_book.h"

namespace Orrindel::Server {

using Common::CharacterFaction;

namespace {

// The AI comes with the shared simulation; a character that cannot have one still stands and fights back
// through the clients' hits, so its absence is logged once and the battle goes on.
void AttachAI(Common::Dungeon& dungeon, const std::shared_ptr<Common::Character>& c) {
  // Looking up the AI and attaching it are both inside the try, so a failure in either leaves the
  // character in the dungeon without behavior instead of breaking off the spawn.
  try {
    dungeon.AttachBehavior(c, Common::Links::CharacterAI(c, 0));
  } catch (const std::exception& error) {
    // The flag is static, so it is shared by the rooms of the process and not kept per room or per
    // character.
    static bool logged = false;
    if (!logged) Log::Warning("Characters run without AI: {}", error.what());
    logged = true;
  }
}

// A list of wave ids decides the count when there is one; otherwise WaveCount does, raised to at
// least 1. With no list and a WaveCount of 0, the encounter has one wave, which is also its last.
int WaveCountOf(const Common::EncounterDefinition& encounter) {
  if (encounter.WaveIds) return static_cast<int>(encounter.WaveIds->size());
  return std::max(encounter.WaveCount, 1);
}

}  // namespace

// Tries three sources in turn: the id in the room's properties, the dungeon's default, then a
// random pick from the dungeon's table. If none gives an encounter, the fight has no time limit
// and a single empty wave.
void DungeonAuthority::ChooseEncounter() {
  auto tuning = Common::Tuning::Current();
  const Platform::NetValue* named = room.Properties.Find(Platform::PropertyKey(std::string("C2")));
  const std::string* id = named ? named->Get<std::string>() : nullptr;
  // An id that the tuning does not know sets nothing here, so the fallbacks below still apply.
  if (id && tuning->Encounters)
    if (const auto* found = tuning->Encounters->Find(*id)) encounter = *found;
  try {
    if (!encounter) encounter = dungeon->Definition()->DefaultEncounter();
    if (!encounter)
      if (auto table = dungeon->Definition()->EncounterTable()) encounter = table->GetRandomEncounter();
  } catch (const std::exception& error) {
    Log::Warning("Room {} has no encounter: {}", room.Name, error.what());
  }
}

// The first actor with a hero to report ready starts the fight for the whole room; later reports
// find `fighting` set and do nothing. The contains test must come before actors[number], which
// would add an entry for an unknown number.
void DungeonAuthority::OnCombatReady(int32_t number) {
  if (!battle || fighting || ended || !actors.contains(number) || !actors[number].Hero) return;
  StartFight();
  bridge->FlushOutgoingOperations();
}

void DungeonAuthority::StartFight() {
  fighting = true;
  // Zero means no limit: UpdateWaves counts down only while timeLeft is above 0.
  timeLeft = encounter ? encounter->TimeLimit : 0;
  if (encounter) {
    // The operation carries the end as an absolute time, while the server counts timeLeft down
    // itself. With a limit of 180 the end lies three minutes from now.
    DateTime end = server.Clock.UtcNow() + TimeSpan::FromSeconds(timeLeft);
    Run(std::make_shared<Common::DungeonProperties>(dungeon, *encounter, end.Ticks()));
  }
  // The defender has to be in the dungeon before round 1 starts. An arena battle then goes on by
  // rounds and never reaches StartWave.
  if (pvp) {
    SpawnDefender();
    Run(std::make_shared<Common::BattleReady>(dungeon));
    StartRound();
    return;
  }
  StartWave(1);
}

// Queues the wave's monsters in `pending`, from where UpdateWaves spawns them as their delays run
// out. Waves are numbered from 1 but looked up from 0, so wave 1 asks the encounter for index 0.
void DungeonAuthority::StartWave(int number) {
  wave = number;
  waveTimer = -1;
  Run(std::make_shared<Common::DungeonStartWave>(dungeon, number));
  std::shared_ptr<Common::WaveTemplate> waveTemplate;
  try {
    if (encounter) waveTemplate = encounter->GetWave(number - 1, static_cast<int>(actors.size()));
  } catch (const std::exception& error) {
    Log::Warning("Room {} cannot find wave {}: {}", room.Name, number, error.what());
  }
  // Bosses go in before the test for an empty wave, so a last wave without a template is not
  // cleared while a boss still stands.
  if (encounter && number == WaveCountOf(*encounter)) SpawnBosses();
  if (!waveTemplate) return CheckOutcome();  // an empty wave is cleared at once
  for (const auto& slot : waveTemplate->Slots) {
    std::shared_ptr<Common::CharacterDefinition> monster;
    try {
      monster = slot.Monster();
    } catch (const std::exception& error) {
      Log::Warning("Room {}: {}", room.Name, error.what());
    }
    // A slot whose monster cannot be found is left out and the rest of the wave still comes. A
    // level below 1 is raised to 1.
    if (monster)
      pending.push_back(PendingSpawn{slot.SpawnDelay, monster, std::max(1, waveTemplate->MonsterLevel), slot.Position});
  }
  // Zero seconds brings in the monsters that have no delay right away, without using up the time
  // limit or the other delays.
  UpdateWaves(0);
}

void DungeonAuthority::SpawnMonster(const PendingSpawn& spawn) {
  auto c = dungeon->InstantiateCharacter(spawn.Monster, spawn.Level, static_cast<int>(CharacterFaction::Defender));
  c->OwnerId = -1;
  c->SetInitialPosition(dungeon->GetRandomSpawnPosition(Common::SpawnStyle::Inside, spawn.Position));
  Run(Common::Links::CharacterSpawn(c, Common::Dungeon::AdditionReason::Spawn));
  AttachAI(*dungeon, c);
}

// The encounter's bosses come with its last wave. One with an intro plays it first and is activated when it
// has played, and only then fights.
void DungeonAuthority::SpawnBosses() {
  for (const auto& boss : encounter->Bosses()) {
    int level = std::max(1, encounter->BossLevel);
    auto c = dungeon->InstantiateCharacter(boss, level, static_cast<int>(CharacterFaction::Defender));
    c->OwnerId = -1;
    c->SetInitialPosition(dungeon->GetRandomSpawnPosition(Common::SpawnStyle::Inside, Common::SpawnPosition::Any));
    Run(Common::Links::CharacterSpawn(c, Common::Dungeon::AdditionReason::Spawn));
    auto intro = boss->IntroInteraction();
    if (!intro) {
      AttachAI(*dungeon, c);
      continue;
    }
    Run(std::make_shared<Common::CharacterInteractionStart>(c, intro));
    // The wait covers the delay and the length of the intro, each counted as 0 if negative: a
    // delay of 1.5 and a duration of 4 activate the boss after 5.5 seconds.
    intros.push_back(PendingIntro{std::max(0.0, boss->IntroDelay) + std::max(0.0, intro->Duration), c});
  }
}

void DungeonAuthority::UpdateIntros(double seconds) {
  for (auto& intro : intros) intro.Delay -= seconds;
  // Intros still running are moved to the front in their old order. The finished ones are taken
  // out of `intros` before any operation runs, so the loop below does not depend on that list
  // staying unchanged.
  auto due = std::stable_partition(intros.begin(), intros.end(), [](const PendingIntro& i) { return i.Delay > 0; });
  std::vector<PendingIntro> done(std::make_move_iterator(due), std::make_move_iterator(intros.end()));
  intros.erase(due, intros.end());
  for (const auto& intro : done) {
    // A boss that was removed or killed during its intro must not be activated or given an AI.
    if (!dungeon->Characters.Get(intro.Boss->Id) || intro.Boss->Health <= 0) continue;
    if (auto interaction = intro.Boss->Definition()->IntroInteraction())
      Run(std::make_shared<Common::CharacterInteractionFinish>(intro.Boss, interaction));
    Run(std::make_shared<Common::CharacterActivate>(intro.Boss));
    AttachAI(*dungeon, intro.Boss);
  }
}

// The opponent is the matched player's own character, loaded by id and played by the AI. Without a
// matched player, or if loading fails, no defender is spawned.
void DungeonAuthority::SpawnDefender() {
  if (!defenderPlayerId) {
    Log::Warning("Arena room {} has no matched opponent", room.Name);
    return;
  }
  int level = 1;
  auto player = LoadPlayer(*defenderPlayerId, level);
  if (!player) return;
  auto c = dungeon->InstantiatePlayerCharacter(*player, 0, static_cast<int>(CharacterFaction::Defender), level);
  c->SetInitialPosition(dungeon->GetPVPSpawnPosition(CharacterFaction::Defender));
  c->IsBot = true;
  Run(Common::Links::CharacterSpawn(c, Common::Dungeon::AdditionReason::Spawn));
  AttachAI(*dungeon, c);
}

// Advances the battle by the given seconds. The time limit comes first and so keeps running during
// a team respawn, while intros, spawns and the wave pause wait until that respawn is over.
void DungeonAuthority::UpdateWaves(double seconds) {
  if (timeLeft > 0) {
    timeLeft -= seconds;
    if (timeLeft <= 0) return End(CharacterFaction::Defender);  // out of time
  }
  if (pvp && UpdateRespawn(seconds)) return;
  UpdateIntros(seconds);
  for (auto& spawn : pending) spawn.Delay -= seconds;
  // Only the front of the queue is looked at, so a spawn also waits for those queued before it.
  // With delays of 2 and 5, a step of 2.5 spawns the first and leaves 2.5 on the second. The entry
  // is copied because pop_front destroys it.
  while (!pending.empty() && pending.front().Delay <= 0) {
    PendingSpawn due = pending.front();
    pending.pop_front();
    SpawnMonster(due);
  }
  // A negative waveTimer means that no pause is running. When the pause after wave 2 of 3 runs
  // out, wave 3 starts; after wave 3, or without an encounter, the attackers win.
  if (waveTimer >= 0) {
    waveTimer -= seconds;
    if (waveTimer < 0) {
      if (encounter && wave < WaveCountOf(*encounter)) return StartWave(wave + 1);
      return End(CharacterFaction::Attacker);
    }
  }
}

// Players and trainers faint and stay in the dungeon, so that they can be brought back; other
// characters are removed for good. The Faint test keeps a character that is already down from
// fainting twice.
void DungeonAuthority::OnHealthDepleted(const std::shared_ptr<Common::Character>& c) {
  if (!c || ended) return;
  if (c->IsPlayerOrTrainer()) {
    if (!c->CheckStatusCondition(Common::StatusCondition::Faint)) Run(std::make_shared<Common::CharacterFaint>(c));
  } else {
    Run(std::make_shared<Common::CharacterDespawn>(c, Common::Dungeon::RemovalReason::Death));
    // What the fallen leaves behind must appear before CheckOutcome below, or the wave could count
    // as cleared too early.
    if (battle && fighting) SpawnDeathSpawns(*c);
    if (battle && c->Faction() == CharacterFaction::Defender) {
      int experience = c->Definition() ? c->Definition()->Experience : 0;
      // A kill counts for every actor in the room, whoever struck the blow, and each gets the full
      // experience.
      Record([&](BattleBook& book) {
        for (const auto& [number, actor] : actors) book.RecordKill(room.Name, actor.PlayerId, experience);
      });
    }
  }
  if (battle && fighting) CheckOutcome();
}

// Attackers need a player standing, while any character keeps the defenders in the fight. The
// attackers are tested first, so if both sides are down the defenders win.
void DungeonAuthority::CheckOutcome() {
  if (ended) return;
  auto standing = [&](CharacterFaction faction, bool playersOnly) {
    for (const auto& c : dungeon->Characters.GetCharactersByFaction(static_cast<int>(faction)))
      if ((!playersOnly || c->IsPlayer()) && !c->CheckStatusCondition(Common::StatusCondition::Faint) && c->Health > 0)
        return true;
    return false;
  };
  if (pvp) {
    if (respawnTimer >= 0) return;  // between rounds
    if (!standing(CharacterFaction::Attacker, true)) return EndRound(CharacterFaction::Defender);
    if (!standing(CharacterFaction::Defender, false)) EndRound(CharacterFaction::Attacker);
    return;
  }
  if (!standing(CharacterFaction::Attacker, true)) return End(CharacterFaction::Defender);
  // The wave is cleared only if nothing is left to spawn and nobody stands. The waveTimer test
  // keeps a second call during the pause from clearing the same wave again.
  if (pending.empty() && waveTimer < 0 && !standing(CharacterFaction::Defender, false)) {
    Run(std::make_shared<Common::DungeonClearWave>(dungeon, wave, CharacterFaction::Attacker));
    HealHeroes();
    waveTimer = kWavePause;
  }
}

// Between waves every hero is revived and rested to full health; the heal-between-waves operation is not one
// that clients take, so it goes out as its two parts.
void DungeonAuthority::HealHeroes() {
  for (const auto& [number, actor] : actors) {
    if (!actor.Hero || !dungeon->Characters.Get(actor.Hero->Id)) continue;
    if (actor.Hero->CheckStatusCondition(Common::StatusCondition::Faint))
      Run(std::make_shared<Common::CharacterRevive>(actor.Hero));
    Run(std::make_shared<Common::CharacterRest>(actor.Hero));
  }
}

// A monster that leaves others behind when it dies (slimes that split): they appear around where it fell.
void DungeonAuthority::SpawnDeathSpawns(const Common::Character& fallen) {
  const auto& definition = fallen.Definition();
  if (!definition || definition->DeathSpawnCount <= 0) return;
  std::shared_ptr<Common::CharacterDefinition> spawn;
  try {
    spawn = definition->DeathSpawn();
  } catch (const std::exception& error) {
    Log::Warning("Room {}: {}", room.Name, error.what());
  }
  if (!spawn) return;
  // A missing or tiny radius becomes 0.1, so the search for a position always has some room around
  // the fallen.
  double radius = std::max(definition->DeathSpawnRadius, 0.1);
  for (int i = 0; i < definition->DeathSpawnCount; ++i) {
    auto c = dungeon->InstantiateCharacter(spawn, fallen.Level, static_cast<int>(CharacterFaction::Defender));
    c->OwnerId = -1;
    c->SetInitialPosition(dungeon->GetRandomPositionNear(fallen.Position, radius, 0, true));
    Run(Common::Links::CharacterSpawn(c, Common::Dungeon::AdditionReason::Spawn));
    AttachAI(*dungeon, c);
  }
}

void DungeonAuthority::End(CharacterFaction winner) {
  if (ended) return;
  // Set before anything else runs, so that a further call to End or CheckOutcome returns at once
  // and the battle keeps its first winner.
  ended = true;
  fighting = false;
  // Monsters still queued and intros still playing are dropped, so neither can bring a fighter
  // into a finished battle.
  pending.clear();
  intros.clear();
  int winnerId = static_cast<int>(winner);
  Record([&](BattleBook& book) { book.End(room.Name, winnerId, server.Clock.UtcNow()); });
  Run(std::make_shared<Common::DungeonEnd>(dungeon, winnerId));
  Log::Info("Room {} ended; side {} won", room.Name, winnerId);
}

}  // namespace Orrindel::Server
