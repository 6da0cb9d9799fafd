/*
 * Init keeps the product and the callback, then fills the popup in one of two ways: an item
 * product gets its full card, anything else its name, description and picture. ConfirmPurchase
 * later passes the kept product's two prices and the callback to the purchase check.
 */
#include "client/collection/shop/product_preview_popup.h"

#include <fmt/format.h>

#include "client/collection/cards/full_card_views.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/vendor_product.h"
#include "common/player/item.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

void ProductPreviewPopup::Init(std::shared_ptr<Common::VendorProduct> p, const std::string& productName,
                               std::shared_ptr<const Platform::Sprite> productSprite, std::function<void()> callback) {
  product = std::move(p);
  confirmCallback = std::move(callback);
  // A null product leaves the template's content in place, and the buy button then just closes the
  // popup.
  if (!product) return;
  // A gem price wins over a gold one: with GemCost 50 and GoldCost 200 the button shows 50 gems,
  // and with GemCost 0 it shows the gold price.
  if (buttonLabel)
    buttonLabel->SetText(
        product->GemCost > 0
            ? fmt::format("<sprite name=\"gem\"> {0}", NumberExtensions::ToUIString(product->GemCost))
            : fmt::format("<sprite name=\"gold\"> {0}", NumberExtensions::ToUIString(product->GoldCost)));
  if (auto item = product->Item()) {
    if (productNameLabel) productNameLabel->SetText("");
    if (productDescriptionLabel) productDescriptionLabel->SetText("");
    if (productImage) productImage->GetNode().SetActive(false);
    if (itemCardPrefab && cardContainer)
      SceneObjectUtils::SpawnPrefabAs<ItemCardViewFull>(*itemCardPrefab, cardContainer.Get())
          .Init(Common::Item::CreateGenericItem(*item), true);
    return;
  }
  if (productNameLabel) productNameLabel->SetText(Platform::Markup::Escape(productName));
  if (productDescriptionLabel) productDescriptionLabel->SetText(Platform::Markup::Escape(product->Description));
  if (productImage) {
    productImage->PreserveAspect = false;
    // At the picture's own size: the rectangle takes the sprite's design size.
    if (auto* rect = productImage->GetNode().Find<Platform::UiRect>(); rect && productSprite)
      rect->Size = productSprite->Size;
    // The sprite is moved last because the size above is read from it.
    productImage->Picture = std::move(productSprite);
  }
}

void ProductPreviewPopup::ConfirmPurchase() {
  if (product) VendorsUI::TryPurchase(product->GoldCost, product->GemCost, false, confirmCallback);
  Close();
}

}  // namespace Orrindel::Client
