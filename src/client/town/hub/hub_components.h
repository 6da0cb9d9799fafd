// Registers the town hub's components for templates: the HUD, the buildings and their markers, the
// townsfolk, the furniture and the parallax layers.
#pragma once

namespace Orrindel::Client {

void RegisterTownHubComponents();

}  // namespace Orrindel::Client
