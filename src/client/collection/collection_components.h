// Makes the collection's components known to templates: the card views and picker, the inventory, skills and
// chest screens, the loot reveal, the level-up splash and hero customization.
#pragma once

namespace Orrindel::Client {

void RegisterCollectionComponents();

}  // namespace Orrindel::Client
