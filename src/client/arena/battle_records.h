// Records of an arena battle as the model describes it: the battle's principals and trainers, a defender with
// the state of its base, and the trainer of a battle against the computer. Plain shared records; the client
// keeps them for the server's replies that carry them and reads none of them yet.
#pragma once

#include <memory>
#include <string>

#include "common/player/battle_stats.h"

namespace Orrindel::Common {
class Player;
class TrainerDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct BattleInfo {
  std::string BattleId;  // the battle room's instance id
  std::shared_ptr<Common::Player> PrincipalAttacker;
  std::shared_ptr<Common::Player> PrincipalDefender;
  std::shared_ptr<Common::TrainerDefinition> Player1Trainer;
  std::shared_ptr<Common::TrainerDefinition> Player2Trainer;
  int HumanPlayerCount = 0;
};

struct BattleDefender {
  std::shared_ptr<Common::Player> Player;
  Common::PlayerBase Base;  // the defender's base: its current battle and when it was last attacked
};

struct PveBattleInfo {
  std::shared_ptr<Common::TrainerDefinition> PlayerTrainer;
};

}  // namespace Orrindel::Client
