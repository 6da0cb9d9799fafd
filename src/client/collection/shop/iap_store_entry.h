// The tile of one gem pack in the shop: the store's title and local price, the pack's picture, banner and
// gem count; a tap starts the purchase with the store. Spawned by the gem section, which owns it.
#pragma once

#include <optional>
#include <tuple>

#include "client/collection/shop/iap_product.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class IAPStoreEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> title;
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> costLabel;
  Platform::Handle<Platform::Node> subtitleGO;
  Platform::Handle<Platform::Label> subtitleLabel;
  Platform::Handle<Platform::Node> bannerGO;
  Platform::Handle<Platform::Label> bannerLabel;

  static constexpr auto Fields() {
    using T = IAPStoreEntry;
    return std::tuple{Field{"title", &T::title},
                      Field{"icon", &T::icon},
                      Field{"costLabel", &T::costLabel},
                      Field{"subtitleGO", &T::subtitleGO},
                      Field{"subtitleLabel", &T::subtitleLabel},
                      Field{"bannerGO", &T::bannerGO},
                      Field{"bannerLabel", &T::bannerLabel}};
  }

  void Init(const IAPProduct& product);
  void Purchase();
  const std::optional<IAPProduct>& Product() const { return product; }

 private:
  std::optional<IAPProduct> product;
};

}  // namespace Orrindel::Client
