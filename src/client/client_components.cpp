/*
 * Runs the registration functions of the client's folders in a fixed sequence and wires the
 * session last. It keeps no state or guard of its own, so what a repeated call does rests on the
 * functions it calls.
 */
#include "client/client_components.h"

#include "client/battle/battle_components.h"
#include "client/battle/dev/developer_tools.h"
#include "client/battle/overlays/battle_widget_components.h"
#include "client/battle/views/view_components.h"
#include "client/collection/collection_components.h"
#include "client/framework/framework_components.h"
#include "client/guild/guild_components.h"
#include "client/session/session_components.h"
#include "client/session/session_wiring.h"
#include "client/town/town_components.h"

namespace Orrindel::Client {

void RegisterClientComponents() {
  RegisterFrameworkComponents();
  RegisterSessionComponents();
  RegisterBattleComponents();
  RegisterDeveloperTools();
  RegisterViewComponents();
  RegisterBattleWidgetComponents();
  RegisterCollectionComponents();
  RegisterTownComponents();
  RegisterGuildComponents();
  WireSession();
}

}  // namespace Orrindel::Client
