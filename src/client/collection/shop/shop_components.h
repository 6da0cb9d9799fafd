// Makes the shop's, the leveling overlays' and the trainer overlay's components known to templates, and
// connects the store to the alerts and the deal cache that ask for it.
#pragma once

namespace Orrindel::Client {

void RegisterShopComponents();

}  // namespace Orrindel::Client
