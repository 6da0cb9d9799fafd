#include "client/framework/framework_components.h"

#include "client/framework/scene/event_dispatcher.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterFrameworkComponents() {
  using Platform::ComponentTypes;
  if (ComponentTypes::Find("EventDispatcher")) return;
  ComponentTypes::Add<EventDispatcher>("EventDispatcher").Method("SendEvent", &EventDispatcher::SendEvent);
}

}  // namespace Orrindel::Client
