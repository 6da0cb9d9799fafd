/*
 * Makes the client's component types known by name: first those of the other areas, then the
 * framework's own, with the methods that can be called on them by name. Before that it gives the
 * event manager its way to ask for the current application run.
 */
#include "client/framework/framework_components.h"

#include "client/arena/arena_components.h"
#include "client/collection/collection_components.h"
#include "client/framework/scene/event_dispatcher.h"
#include "client/framework/scene/singleton.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/gem_alert.h"
#include "client/framework/ui/screen_header.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/widgets/widget_components.h"
#include "client/guild/guild_components.h"
#include "client/session/social/services_components.h"
#include "client/town/town_components.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterFrameworkComponents() {
  using Platform::ComponentTypes;
  Common::GlobalEventManager::SetRunSource(&SingletonSupport::CurrentRun);
  RegisterWidgetComponents();
  RegisterCollectionComponents();
  RegisterGuildComponents();
  RegisterTownComponents();
  RegisterArenaComponents();
  RegisterServicesComponents();
  // This one name stands for the whole group below: it is added first, so finding it means an
  // earlier call has been here. The calls above still run each time.
  if (ComponentTypes::Find("EventDispatcher")) return;
  ComponentTypes::Add<EventDispatcher>("EventDispatcher").Method("SendEvent", &EventDispatcher::SendEvent);
  ComponentTypes::Add<UIManager>("UIManager");
  ComponentTypes::Add<ScreenHeader>("ScreenHeader");
  ComponentTypes::Add<Alert>("Alert").Method("OnOK", &BaseAlert::OnOK).Method("OnCancel", &BaseAlert::OnCancel);
  // GemAlert has its own OnOK but shares the base alert's OnCancel.
  ComponentTypes::Add<GemAlert>("GemAlert").Method("OnOK", &GemAlert::OnOK).Method("OnCancel", &BaseAlert::OnCancel);
}

}  // namespace Orrindel::Client
