// The quest endpoints: the player's quest data, accepting, abandoning, progress reports, completion with its
// rewards, and new daily quests for gems.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json GetQuests(ApiRequest& request);         // POST players/quests
Json AcceptQuest(ApiRequest& request);       // POST players/quests/accept, "id"
Json AbandonQuest(ApiRequest& request);      // POST players/quests/abandon, "questId"
Json UpdateQuestState(ApiRequest& request);  // POST players/quests/update, "id", "state"
Json CompleteQuest(ApiRequest& request);     // POST players/quests/complete, "id"
Json RefreshQuests(ApiRequest& request);     // POST players/quests/refresh, "questType"

}  // namespace Orrindel::Server
