// The product's texts that depend on the player.
#include "common/data/vendor_product.h"
#include "common/player/player.h"

namespace Orrindel::Common {

std::optional<std::string> VendorProduct::GetSubtitleForPlayer(const Player& player) const {
  return GetSubtitleForArena(player.Arena());
}

}  // namespace Orrindel::Common
