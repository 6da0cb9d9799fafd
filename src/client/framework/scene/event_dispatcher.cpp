/*
 * Passes a named event to the global event manager, with the component itself as sender.
 */
#include "client/framework/scene/event_dispatcher.h"

#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

void EventDispatcher::SendEvent(const std::string& eventName) {
  Common::GlobalEventManager::Instance().SendEvent(eventName, this);
}

}  // namespace Orrindel::Client
