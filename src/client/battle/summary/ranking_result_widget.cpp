/*
 * Shows the trophy change of a battle. Init fills the change label and the arrow, then starts a
 * counter from the old total towards the new one. OnFrame moves the counter on and ShowTotal
 * writes it to the label; before Init there is no counter and both leave the label alone.
 */
#include "client/battle/summary/ranking_result_widget.h"

#include <cmath>
#include <cstdlib>

#include "client/framework/utils/text_utils.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void RankingResultWidget::Init(const SummaryRankChange& result, std::function<void()> onComplete) {
  // Widened before std::abs, since the absolute value of the lowest int does not fit an int.
  if (deltaLabel) deltaLabel->SetText(NumberExtensions::ToUIString(std::abs(static_cast<long long>(result.Delta))));
  Platform::Color colour = result.Delta < 0 ? defeatColor : victoryColor;
  if (deltaLabel) deltaLabel->Colour = colour;
  if (arrowIcon) {
    arrowIcon->Colour = colour;
    // Upside down about the horizontal axis for a loss.
    Platform::Vec3 turn = arrowIcon->GetNode().LocalEuler();
    if (result.Delta < 0) arrowIcon->GetNode().SetLocalEuler({turn.X + 180, turn.Y, turn.Z});
  }
  // Half the distance a second: the count takes two seconds.
  float rate = std::abs(static_cast<float>(result.NewRank) - static_cast<float>(result.OldRank)) / 2;
  // From 1200 to 1230 the rate is 15 a second.
  totalCounter.emplace(static_cast<float>(result.OldRank), rate, false, std::move(onComplete));
  totalCounter->SetValue(static_cast<float>(result.NewRank));
  ShowTotal();
}

void RankingResultWidget::OnFrame() {
  if (!totalCounter) return;
  totalCounter->Update(static_cast<float>(GetClock().DeltaTime()));
  ShowTotal();
}

void RankingResultWidget::ShowTotal() {
  if (totalLabel && totalCounter) totalLabel->SetText(NumberExtensions::ToUIString(totalCounter->IntValue()));
}

}  // namespace Orrindel::Client
