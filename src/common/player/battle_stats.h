// A player's arena record, and the state of a defending player's base in an arena battle. Plain server records.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {

class PlayerBattleStats {
 public:
  struct AttackStats {
    int Wins = 0;
    int Losses = 0;
    static constexpr auto Fields() {
      return std::tuple{Field{"Wins", &AttackStats::Wins}, Field{"Losses", &AttackStats::Losses}};
    }
  };
  struct DefenseStats {
    int Wins = 0;
    int Losses = 0;
    static constexpr auto Fields() {
      return std::tuple{Field{"Wins", &DefenseStats::Wins}, Field{"Losses", &DefenseStats::Losses}};
    }
  };

  AttackStats Attack;    // battles the player started
  DefenseStats Defense;  // battles in which the player was attacked

  static constexpr auto Fields() {
    return std::tuple{Field{"Attack", &PlayerBattleStats::Attack}, Field{"Defense", &PlayerBattleStats::Defense}};
  }
};

class PlayerBase {
 public:
  std::optional<std::string> CurrentBattleId;  // the arena battle the defender is in; absent when none
  DateTime LastAttackedAt;

  static constexpr auto Fields() {
    return std::tuple{Field{"CurrentBattleId", &PlayerBase::CurrentBattleId},
                      Field{"LastAttackedAt", &PlayerBase::LastAttackedAt}};
  }
};

}  // namespace Orrindel::Common
