// Lets authored scene content send a named event on the global bus: a button or an animation event calls
// SendEvent with the name set in the template.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Orrindel::Client {

class EventDispatcher : public Platform::Component {
 public:
  // Sends `eventName` with this component as the sender and no argument.
  void SendEvent(const std::string& eventName);
};

}  // namespace Orrindel::Client
