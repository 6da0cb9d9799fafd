// Registers the component types of the social, inbox, news and options screens with the template system, and
// gives the session its hooks into analytics, the social accounts, push notifications and the rate dialog.
// Idempotent; the client's component registration calls it.
#pragma once

#include <string>

#include "base/json.h"

namespace Orrindel::Client {

void RegisterServicesComponents();
// The analytics properties of the session's user, by the catalogue's member names ("DeviceId", "Name",
// "CharacterLevel", "DeviceModel", "OperatingSystem"), to the profile; a name the catalogue lacks is logged.
void IdentifyAnalyticsUser(uint32_t userId, const Json& userProperties);
// A screen's opened or closed event by its key ("UI.Messaging.Open"); an unknown key is logged once.
void SendScreenEvent(const std::string& key, bool batched);

}  // namespace Orrindel::Client
