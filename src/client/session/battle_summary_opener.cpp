/*
 * Builds the end-of-battle summary from the replies gathered in the request and shows it in an
 * overlay popup. The small converters turn server records into display records, and an absent
 * record stays absent in the result. MakeSummaryResult only gathers data and needs no UI;
 * OpenBattleSummary spawns the popup and starts it in its PVE or PVP form.
 */
#include "client/session/battle_summary_opener.h"

#include "client/battle/player_ai.h"
#include "client/battle/summary/summary_popup.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/pvp_records.h"
#include "client/net/quest_records.h"
#include "common/data/chest_definition.h"
#include "common/data/timed_reward_definition.h"
#include "common/player/timed_reward.h"
#include "common/simulation/character.h"

namespace Orrindel::Client {

namespace {

std::optional<SummaryRankChange> RankChange(const std::optional<RankResult>& ranking) {
  if (!ranking) return std::nullopt;
  return SummaryRankChange{ranking->OldRank, ranking->NewRank, ranking->Delta};
}

std::optional<SummaryPrize> Prize(const std::shared_ptr<Common::PrizeReward>& prize) {
  if (!prize) return std::nullopt;
  return SummaryPrize{prize->Wins, prize->Progress(), prize->IsGranted()};
}

std::optional<SummaryBattleReward> BattleReward(const std::shared_ptr<Common::TimedReward>& reward) {
  if (!reward) return std::nullopt;
  SummaryBattleReward shown;
  // The icon is set before the definition is looked up, so a failed lookup costs only the name.
  if (auto visualSet = reward->VisualSet()) shown.Icon = visualSet->Icon;
  try {
    if (auto definition = reward->Definition()) shown.Name = definition->Name;
  } catch (const std::exception&) {
    // A chest the current tuning does not know is still shown, without its name.
  }
  return shown;
}

}  // namespace

SummaryResult MakeSummaryResult(const SummaryRequest& request) {
  SummaryResult result;
  result.WinningFaction = request.WinningFaction;
  // The pointer form of any_cast gives null for an empty or differently typed reply instead of
  // throwing.
  if (const auto* completion = std::any_cast<DungeonCompleteResponse>(&request.Completion.Reply))
    result.Ranking = RankChange(completion->Ranking);
  if (request.ArenaResult) {
    if (const auto* arena = std::any_cast<PVPBattleResultResponse>(&request.ArenaResult->Reply)) {
      // Replaces the ranking taken from the completion, even with none when the arena reply
      // carries no ranking.
      result.Ranking = RankChange(arena->Ranking);
      result.PrizeAfter = Prize(arena->PrizeReward);
      result.VictoryGold = arena->VictoryGold;
      result.BattleReward = BattleReward(arena->BattleReward);
    }
    // Read independently of the arena reply's type, so the earlier prize can be present while the
    // later one is absent.
    if (const auto* before = std::any_cast<PlayerState>(&request.InitialPlayerState))
      result.PrizeBefore = Prize(before->PrizeReward);
  }
  if (request.Quest) {
    // A quest in the request gets its entry even without a matching reply; loot and resources then
    // keep their defaults.
    SummaryQuestReward reward;
    reward.Quest = request.Quest;
    if (const auto* reply = std::any_cast<QuestRewardResponse>(&request.QuestReply)) {
      reward.LootResults = reply->LootResults;
      reward.Resources = reply->Resources;
    }
    result.QuestReward = std::move(reward);
  }
  return result;
}

Promise<void> OpenBattleSummary(const SummaryRequest& request) {
  UIManager* ui = UIManager::Instance();
  // Already resolved, so a caller waiting for the summary to close carries on.
  if (!ui) return Promise<void>::Resolved();
  auto& popup = ui->SpawnOverlay<SummaryPopup>(SummaryPopup::TemplateName);
  SummaryResult result = MakeSummaryResult(request);
  if (!request.IsPVP) return popup.InitPVE(result);
  auto character = request.Player ? request.Player->Owner() : nullptr;
  // Without a player or an owned character, the popup is set up with the attacker's faction.
  int faction = character ? character->FactionId : static_cast<int>(Common::CharacterFaction::Attacker);
  return popup.InitPVP(result, faction);
}

}  // namespace Orrindel::Client
