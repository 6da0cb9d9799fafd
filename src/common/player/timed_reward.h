// The arena's chests as the server reports them. A timed chest sits in a chest slot: granted locked, unlocked by
// a timer the player starts, then opened for free, or at once for gems. A prize chest fills with rounds won and
// can be claimed at the requirement. Screens read the states below; only server replies change the records.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {

class TimedRewardDefinition;
class ChestVisualSet;

class TimedReward {
 public:
  int Id = 0;  // sent as "rewardId"
  int ArenaLevel = 0;
  DateTime CreatedAt;
  DateTime GrantedAt;  // zero while the slot holds no chest
  DateTime ClaimAt;    // zero while no unlock runs
  std::string RewardAnimation;
  std::string RewardIcon;

  const std::optional<std::string>& DefinitionId() const { return definitionId; }
  // Throws when the id is absent or not in the timed-reward sheet.
  std::shared_ptr<TimedRewardDefinition> Definition() const;
  // The chest table's look for the arena, else the chest's.
  std::shared_ptr<ChestVisualSet> VisualSet() const;

  bool IsGranted() const { return GrantedAt.IsSet(); }
  bool IsActive() const { return IsGranted() && ClaimAt.IsSet(); }
  bool IsClaimable() const;
  // One gem for every started ten minutes of waiting; 0 when ready.
  int ClaimGemCost() const;

  static constexpr auto Fields() {
    using T = TimedReward;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"ArenaLevel", &T::ArenaLevel},
                      Field{"CreatedAt", &T::CreatedAt},
                      Field{"GrantedAt", &T::GrantedAt},
                      Field{"ClaimAt", &T::ClaimAt},
                      Field{"RewardAnimation", &T::RewardAnimation},
                      Field{"RewardIcon", &T::RewardIcon},
                      Field{"definitionId", &T::definitionId}};
  }

 private:
  std::optional<std::string> definitionId;
};

class PrizeReward {
 public:
  int Id = 0;  // sent as "rewardId"
  int ArenaLevel = 0;
  DateTime GrantedAt;  // zero before the prize chest is granted
  int Wins = 0;
  DateTime ClaimAt;  // from when the prize chest may be granted

  const std::optional<std::string>& DefinitionId() const { return definitionId; }
  std::shared_ptr<TimedRewardDefinition> Definition() const;
  std::shared_ptr<ChestVisualSet> VisualSet() const;

  bool IsGranted() const { return GrantedAt.IsSet(); }
  bool IsGrantable() const;
  // Granted, and the wins equal the requirement exactly: more wins than that are not claimable.
  bool IsClaimable() const;
  // Wins over the requirement; not finite when the requirement is 0.
  float Progress() const;

  static constexpr auto Fields() {
    using T = PrizeReward;
    return std::tuple{
        Field{"Id", &T::Id},     Field{"ArenaLevel", &T::ArenaLevel}, Field{"GrantedAt", &T::GrantedAt},
        Field{"Wins", &T::Wins}, Field{"ClaimAt", &T::ClaimAt},       Field{"definitionId", &T::definitionId}};
  }

 private:
  std::optional<std::string> definitionId;
};

}  // namespace Orrindel::Common
