// Registers the components of the town, the tutorial, the quests and the story for templates.
#pragma once

namespace Orrindel::Client {

void RegisterTownComponents();

}  // namespace Orrindel::Client
