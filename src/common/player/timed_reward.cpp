/*
 * Answers when timed and prize rewards can be claimed, what skipping a wait costs in gems, and
 * which chest visuals to show. Both kinds share the definition and visual lookups, and their
 * states combine a flag with ClaimAt measured against the current UTC time, so answers change as
 * time passes without any call to update them.
 */
#include "common/player/timed_reward.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "common/data/chest_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

namespace {

constexpr double kSecondsPerGem = 600.0;
constexpr double kMinutesPerGem = 10.0;

std::shared_ptr<TimedRewardDefinition> DefinitionOf(const std::optional<std::string>& id) {
  return Tuning::GetDefById(Tuning::Current()->TimedRewards, id);
}

std::shared_ptr<ChestVisualSet> VisualSetFor(const TimedRewardDefinition& definition, int arena) {
  // A chest table for the arena takes precedence; the single chest is consulted only when there is
  // none, and lacking both is an error.
  if (auto table = definition.ChestTableForArena(arena)) return table->VisualSet();
  auto chest = definition.ChestForArena(arena);
  if (!chest)
    throw NullReferenceError("Timed reward " + definition.Id + " has no chest for arena " + std::to_string(arena) +
                             ".");
  return chest->VisualSet();
}

int PrizeRequirement() { return Tuning::Current()->General()->PrizeChestRoundRequirement; }

}  // namespace

std::shared_ptr<TimedRewardDefinition> TimedReward::Definition() const { return DefinitionOf(definitionId); }

std::shared_ptr<ChestVisualSet> TimedReward::VisualSet() const { return VisualSetFor(*Definition(), ArenaLevel); }

bool TimedReward::IsClaimable() const { return IsActive() && ClaimAt <= DateTime::UtcNow(); }

int TimedReward::ClaimGemCost() const {
  // Handled first, so a reward whose time has come costs nothing and the rest deals only with
  // waiting.
  if (IsClaimable()) return 0;
  // A reward not yet started is priced on its whole timer, with part of a gem rounded up: 3700
  // seconds / 600 is about 6.2, so 7 gems.
  if (!IsActive()) return SaturatingCast<int>(std::ceil(Definition()->Timer / kSecondsPerGem));
  // A running reward is priced on what remains: 25 minutes / 10 is 2.5, so 3 gems.
  double minutesLeft = (ClaimAt - DateTime::UtcNow()).TotalMinutes();
  return SaturatingCast<int>(std::ceil(minutesLeft / kMinutesPerGem));
}

std::shared_ptr<TimedRewardDefinition> PrizeReward::Definition() const { return DefinitionOf(definitionId); }

std::shared_ptr<ChestVisualSet> PrizeReward::VisualSet() const { return VisualSetFor(*Definition(), ArenaLevel); }

// Needs the reward not yet granted, while IsClaimable needs it granted, so the two never hold
// together.
bool PrizeReward::IsGrantable() const { return !IsGranted() && ClaimAt <= DateTime::UtcNow(); }

bool PrizeReward::IsClaimable() const { return IsGranted() && Wins == PrizeRequirement(); }

float PrizeReward::Progress() const {
  // Dividing as doubles keeps the fraction: 1 win of 4 gives 0.25, where integers would give 0.
  // The result is not capped at 1.
  return static_cast<float>(static_cast<double>(Wins) / static_cast<double>(PrizeRequirement()));
}

}  // namespace Orrindel::Common
