// The rounds of an arena battle: a round ends when one side has nobody standing, the first side to win
// kRoundsToWin rounds wins the battle, and between rounds the fallen come back after a team respawn. A defender
// that lost a round fights the next one with the general tuning's defender buff.
#include <fmt/format.h>

#include "base/log.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_status_actions.h"
#include "common/simulation/actions/dungeon_actions.h"
#include "common/simulation/character.h"
#include "server/rooms/dungeon_authority.h"
#include "server/world/battle_book.h"

namespace Orrindel::Server {

using Common::CharacterFaction;

namespace {

CharacterFaction Other(CharacterFaction side) {
  return side == CharacterFaction::Attacker ? CharacterFaction::Defender : CharacterFaction::Attacker;
}

std::shared_ptr<Common::StatusEffectDefinition> DefenderBuff() {
  try {
    return Common::Tuning::Current()->General()->DefenderBuff();
  } catch (const std::exception& error) {
    Log::Warning("The arena has no defender buff: {}", error.what());
    return nullptr;
  }
}

}  // namespace

void DungeonAuthority::StartRound() {
  ++round;
  // A text opens the round and an empty one ends its pre-battle phase, which frees the players' taps.
  Run(std::make_shared<Common::DungeonPreBattleAction>(dungeon, fmt::format("Round {}", round)));
  Run(std::make_shared<Common::DungeonPreBattleAction>(dungeon, std::nullopt));
}

void DungeonAuthority::EndRound(CharacterFaction winner) {
  int wins = ++roundWins[winner];
  Run(std::make_shared<Common::DungeonClearWave>(dungeon, round, winner));
  Record([&](BattleBook& book) {
    if (winner == CharacterFaction::Attacker) {
      for (const auto& [number, actor] : actors) book.RecordRoundWon(room.Name, actor.PlayerId);
    } else if (defenderPlayerId) {
      book.AddDefender(room.Name, *defenderPlayerId, static_cast<int>(CharacterFaction::Defender));
      book.RecordRoundWon(room.Name, *defenderPlayerId);
    }
  });
  if (buffedDefender) {
    if (auto buff = DefenderBuff(); buff && dungeon->Characters.Get(buffedDefender->Id))
      Run(std::make_shared<Common::CharacterRemoveStatusEffect>(buffedDefender, buff));
    buffedDefender = nullptr;
  }
  if (wins >= kRoundsToWin) return End(winner);
  CharacterFaction loser = Other(winner);
  buffNextRound = loser == CharacterFaction::Defender;
  respawnTimer = kTeamRespawnSeconds;
  DateTime complete = server.Clock.UtcNow() + TimeSpan::FromSeconds(kTeamRespawnSeconds);
  Run(std::make_shared<Common::TeamRespawnStart>(dungeon, loser, complete));
}

// Counts the team respawn down; true while it runs, when the battle waits for the next round.
bool DungeonAuthority::UpdateRespawn(double seconds) {
  if (respawnTimer < 0) return false;
  respawnTimer -= seconds;
  if (respawnTimer >= 0) return true;
  respawnTimer = -1;
  for (CharacterFaction side : {CharacterFaction::Attacker, CharacterFaction::Defender}) {
    for (const auto& c : dungeon->Characters.GetCharactersByFaction(static_cast<int>(side))) {
      if (!c->IsPlayerOrTrainer()) continue;
      if (c->CheckStatusCondition(Common::StatusCondition::Faint) || c->Health <= 0)
        Run(std::make_shared<Common::CharacterRespawn>(c, dungeon->GetPVPSpawnPosition(side)));
      else
        Run(std::make_shared<Common::CharacterRest>(c));
      if (side == CharacterFaction::Defender && buffNextRound && !buffedDefender)
        if (auto buff = DefenderBuff()) {
          Run(std::make_shared<Common::CharacterAddStatusEffect>(c, buff));
          buffedDefender = c;
        }
    }
  }
  buffNextRound = false;
  StartRound();
  return false;
}

}  // namespace Orrindel::Server
