// Registers the component types of start-up, the session and content loading with the template system;
// idempotent. The client program calls it together with the framework's registration.
#pragma once

namespace Orrindel::Client {

void RegisterSessionComponents();

}  // namespace Orrindel::Client
