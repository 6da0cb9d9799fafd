// Registers every component type of the client with the template system, so that the game and the content
// build know the same types, and connects the session's hooks to the classes of the other folders; idempotent.
// Each folder with components of its own adds its registration here.
#pragma once

namespace Orrindel::Client {

void RegisterClientComponents();

}  // namespace Orrindel::Client
