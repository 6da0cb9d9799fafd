/*
 * Init takes the timeout from the player's arena and starts a single routine, which redraws the
 * labels, the fill and the needle once a second until the count has passed zero.
 */
#include "client/arena/pvp_map_searching_overlay.h"

#include <cmath>

#include "client/arena/arena_links.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/arena_definition.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void PVPMapSearchingOverlay::Init() {
  auto player = ArenaLinks::Player();
  auto arena = player ? player->ArenaDefinition() : nullptr;
  int timeout = arena ? arena->MatchmakingTimeout : 0;
  timerCurrent = timerStart = timeout;
  searchingDotsCounter = 1;
  // A countdown left from an earlier Init would go on lowering timerCurrent beside the new one,
  // and the dial would run at double speed.
  StopAllRoutines();
  StartRoutine(Countdown());
}

Platform::Routine PVPMapSearchingOverlay::Countdown() {
  while (timerCurrent >= 0) {
    if (searchingLabel)
      searchingLabel->SetText("Searching" + std::string(static_cast<size_t>(searchingDotsCounter), '.'));
    // Runs 1, 2, 3, 1: from three dots, 3 % 3 + 1 is 1 again.
    searchingDotsCounter = searchingDotsCounter % 3 + 1;
    if (countdownLabel) countdownLabel->SetText(NumberExtensions::ToUIString(timerCurrent));
    // A zero timeout has nothing to fill: the dial shows full.
    float fill = timerStart != 0
                     ? std::fabs(static_cast<float>(timerCurrent - timerStart) / static_cast<float>(timerStart))
                     : 1.0f;
    // With a timeout of 30 and 12 left, (12 - 30) / 30 gives a fill of 0.6 and a needle at -216
    // degrees.
    if (clockFillImage) clockFillImage->FillAmount = fill;
    float angle = fill * -360.0f;
    while (angle < -360.0f) angle += 360.0f;
    if (clockNeedle) clockNeedle->SetLocalEuler({0, 0, angle});
    --timerCurrent;
    co_await Platform::WaitForSeconds(1);
  }
}

}  // namespace Orrindel::Client
