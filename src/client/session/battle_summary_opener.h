// Opens the end-of-battle summary for the battle controller: turns the server's replies that the controller
// collected (the completion, the arena result, the player state from before the battle, a completed campaign
// quest) into what the summary shows, spawns the overlay and runs it. The session's world services call it.
#pragma once

#include "base/promise.h"
#include "client/battle/summary/summary_records.h"
#include "client/battle/world_services.h"

namespace Orrindel::Client {

// The summary's content for the request; replies of a type it does not know count as absent.
SummaryResult MakeSummaryResult(const SummaryRequest& request);
// Spawns "ui/dungeons/summary_popup" and resolves when the player has closed it.
Promise<void> OpenBattleSummary(const SummaryRequest& request);

}  // namespace Orrindel::Client
