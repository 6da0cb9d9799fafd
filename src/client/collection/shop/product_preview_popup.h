// A preview of a vendor product with a buy button: its name, description and picture, or the full card of an
// item product. The buy button runs the store's purchase check without a confirmation and closes the preview.
// Kept for templates that preview a product; the shop's tiles open their own previews.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class VendorProduct;
}

namespace Orrindel::Client {

class ProductPreviewPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/vendors/product_preview_popup";

  Platform::Handle<Platform::Label> buttonLabel, productNameLabel, productDescriptionLabel;
  Platform::Handle<Platform::Image> productImage;
  std::shared_ptr<const Platform::Template> itemCardPrefab;
  Platform::Handle<Platform::Node> cardContainer;

  static constexpr auto Fields() {
    using T = ProductPreviewPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"buttonLabel", &T::buttonLabel}, Field{"productNameLabel", &T::productNameLabel},
                   Field{"productDescriptionLabel", &T::productDescriptionLabel},
                   Field{"productImage", &T::productImage}, Field{"itemCardPrefab", &T::itemCardPrefab},
                   Field{"cardContainer", &T::cardContainer}});
  }

  void Init(std::shared_ptr<Common::VendorProduct> product, const std::string& productName,
            std::shared_ptr<const Platform::Sprite> productSprite, std::function<void()> callback);
  // Bound to the buy button.
  void ConfirmPurchase();

 private:
  std::shared_ptr<Common::VendorProduct> product;
  std::function<void()> confirmCallback;
};

}  // namespace Orrindel::Client
