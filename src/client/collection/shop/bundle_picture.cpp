/*
 * Looks a sprite up by name and puts it in the node's image, which keeps its current picture when
 * none is found.
 */
#include "client/collection/shop/bundle_picture.h"

#include "client/collection/collection_links.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace Orrindel::Client {

void BundlePicture::Show(const std::string& name) {
  assetName = name;
  auto* image = GetNode().Find<Platform::Image>();
  if (!image) return;
  if (auto sprite = CollectionLinks::TrySprite(name)) image->Picture = sprite;
}

}  // namespace Orrindel::Client
