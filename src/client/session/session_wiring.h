// Connects the session to the parts of the client that it starts or serves but that live in other folders:
// fills the hook tables of start-up, the town, the collection, the battle presentation, the widgets, the
// arena and the guilds with the real classes. The client's component registration calls it once per process; an entry
// whose part is not in this build stays empty, and the part's owner then does without it.
#pragma once

#include <string_view>

#include "client/session/analytics/analytics_field.h"

namespace Orrindel::Client {

void WireSession();

// The steps of WireSession, one table or group of tables each.
void WireSessionLinks();
void WireWorldServices();
void WireViewServices();
// The characters the UI shows (the hero being dressed, a card's ally, a dialog's cast): views that follow emotes
// only, spawned through the view services on a preview's stage. Screens drawn outside a session (tests) wire
// them the same way.
void WireCharacterPreviews();
void WireCollectionAndSummary();
void WirePvp();
void WireCards();
void WireShop();
void WireTown();

// The analytics field `field` under a namespace chain given outermost first, its names separated by "." or "/"
// ("UI.IAP", "UI/Vendors", "Tutorial").
AnalyticsField AnalyticsFieldIn(std::string_view nameSpace, std::string_view field);

}  // namespace Orrindel::Client
