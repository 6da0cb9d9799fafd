// The collection's endpoints: equipping, taking off and hiding items, storing the skill bar, and saving the
// hero's looks. The server checks that every card named is the caller's own.
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json EquipItem(ApiRequest& request);             // POST players/items/{0}/equip, "previousItemId"
Json UnequipItem(ApiRequest& request);           // POST players/items/{0}/unequip
Json ToggleItemVisibility(ApiRequest& request);  // POST players/items/{0}/toggle_visibility
Json EquipSkills(ApiRequest& request);           // POST players/skills/equip, "skills": every owned skill back
Json UpdateCustomizations(ApiRequest& request);  // POST players/update_customizations, "customizations"

}  // namespace Orrindel::Server
