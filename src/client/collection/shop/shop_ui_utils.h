// Small scene helpers of the shop's screens: dimming a tile that is sold out, rebuilding a layout at once, and
// reading the card id of a tutorial marker.
#pragma once

namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client::ShopUiUtils {

constexpr float kDimFactor = 0.7f;

// Multiplies the colour of every image and text (and text outline) under `node` by the dim factor, alpha kept,
// and marks every dim-aware component under it as dimmed.
void DimAllImagesAndText(Platform::Node& node);
// Arranges every layout group under `node` at once, the deepest first, so that sizes are right before they
// are read.
void ForceRebuildLayout(Platform::Node& node);

}  // namespace Orrindel::Client::ShopUiUtils
