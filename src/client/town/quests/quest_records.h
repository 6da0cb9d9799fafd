// The reply of a quest completion: the new quest data, the granted loot, the resource balances after the grant
// and the features the quest unlocked. The record is the quest endpoints' own.
#pragma once

#include "client/net/quest_records.h"
