// Makes the collection's components known to templates: the card views, the loot reveal, the level-up splash.
#pragma once

namespace Orrindel::Client {

void RegisterCollectionComponents();

}  // namespace Orrindel::Client
