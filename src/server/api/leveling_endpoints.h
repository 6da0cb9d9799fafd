// Leveling item and skill cards for copies and gold, and choosing a trainer.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json LevelUpItem(ApiRequest& request);    // POST players/items/level_up, "itemId"
Json LevelUpSkill(ApiRequest& request);   // POST players/skills/level_up, "skillId"
Json SelectTrainer(ApiRequest& request);  // POST players/trainers/select, "trainerDefId"

}  // namespace Orrindel::Server
