// Registers the arena's components by name for templates.
#pragma once

namespace Orrindel::Client {

void RegisterArenaComponents();

}  // namespace Orrindel::Client
