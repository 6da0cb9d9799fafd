#include "client/collection/collection_links.h"

#include "base/log.h"

namespace Orrindel::Client {

std::shared_ptr<const Platform::Sprite> CollectionLinks::TrySprite(const std::optional<std::string>& name) {
  if (!name || name->empty() || !TryLoadSprite) return nullptr;
  return TryLoadSprite(*name);
}

std::shared_ptr<const Platform::Sprite> CollectionLinks::Sprite(const std::optional<std::string>& name) {
  auto sprite = TrySprite(name);
  if (!sprite) Log::Error("Could not load asset {0}", name.value_or("<none>"));
  return sprite;
}

}  // namespace Orrindel::Client
