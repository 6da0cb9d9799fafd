/*
 * Draws a real-money deal from two pieces of state, the deal record and the store product that
 * matches it. Init and HandleDealsUpdated both set the pair and then call UpdateUI, which reads
 * it. A tap passes the product to the store and changes nothing on the tile; the claimed look
 * comes later, through the deals event.
 */
#include "client/collection/shop/vendor_special_offer_card.h"

#include "client/collection/collection_links.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/vendor_inventory_section.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/utils/text_utils.h"
#include "client/session/systems_manager.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "common/data/chest_definition.h"
#include "common/data/vendor_deal_definition.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"

namespace Orrindel::Client {

namespace {

// Alpha is 1, so multiplying by this darkens a colour without changing its opacity.
constexpr Platform::Color kClaimedTint{0.7f, 0.7f, 0.7f, 1};

// The open form uses the open picture and the set's scale; the closed form keeps the scale the
// image already has.
void ShowChest(Platform::Handle<Platform::Image>& image, const Common::ChestVisualSet& set, bool open) {
  if (!image) return;
  // The gold and gem pictures wait hidden until the deal holds a bag of them.
  image->GetNode().SetActive(true);
  image->Picture = CollectionLinks::TrySprite(open ? set.IconOpen : set.Icon);
  image->PreserveAspect = true;
  if (open) image->GetNode().SetLocalScale({set.ScaleAmount(), set.ScaleAmount(), 1});
}

}  // namespace

void VendorSpecialOfferCard::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(VendorsUI::DealsUpdatedEvent, Platform::HandleOf(this),
                                                     &VendorSpecialOfferCard::HandleDealsUpdated);
}

void VendorSpecialOfferCard::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(VendorsUI::DealsUpdatedEvent, Platform::HandleOf(this),
                                                        &VendorSpecialOfferCard::HandleDealsUpdated);
}

void VendorSpecialOfferCard::Init(std::shared_ptr<VendorDeal> deal) {
  vendorDeal = std::move(deal);
  IAPManager* store = IAPManager::Instance();
  // Stays empty without a store, a deal or a matching product. The price is then blank and a tap
  // does nothing.
  product = store && vendorDeal ? store->GetProductForDeal(*vendorDeal) : std::nullopt;
  if (auto definition = vendorDeal ? vendorDeal->Deal() : nullptr) {
    if (auto* target = GetNode().Find<TutorialArrowTarget>()) target->ReferenceId = definition->Id;
    if (auto* suppressor = GetNode().Find<TutorialButtonSuppressor>()) suppressor->ActionName = definition->Id;
  }
  UpdateUI();
}

// Without a definition the tile is left untouched.
void VendorSpecialOfferCard::UpdateUI() {
  auto definition = vendorDeal ? vendorDeal->Deal() : nullptr;
  if (!definition) return;
  if (nameLabel) nameLabel->SetText(Platform::Markup::Escape(definition->Title));
  if (subtitleLabel) subtitleLabel->SetText(Platform::Markup::Escape(definition->Subtitle));
  if (vendorDeal->Claimed) {
    if (costLabel) costLabel->SetText("<size=-10>PURCHASED!</size>");
    if (auto* button = GetNode().Find<Platform::Button>()) button->SetInteractable(false);
    for (auto* image : GetNode().FindAllDown<Platform::Image>(true)) image->Colour = kClaimedTint;
    for (auto* label : GetNode().FindAllDown<Platform::Label>(true)) {
      // Images are given the tint, but label colours are multiplied by it, so a channel of 0.5
      // becomes 0.35. Another call while claimed would darken the labels again; HandleDealsUpdated
      // redraws only when Claimed has changed.
      label->Colour = label->Colour * kClaimedTint;
      if (auto outline = label->OutlineColour()) label->SetOutlineColour(*outline * kClaimedTint);
    }
    if (valueGO) valueGO->SetActive(false);
  } else if (costLabel) {
    costLabel->SetText(product ? Platform::Markup::Escape(product->Product.Meta.LocalizedPriceString) : "");
  }
  if (valueLabel) valueLabel->SetText(Platform::Markup::Escape(definition->DealValue));
  // All tables share one picture, so the last one with a visual set is shown. The label is
  // cleared, as no name is taken from a table.
  for (const auto& table : definition->ChestTables()) {
    if (auto set = table ? table->VisualSet() : nullptr) ShowChest(chestIcon, *set, true);
    if (chestLabel) chestLabel->SetText("");
  }
  // The rarity of the visual set picks the slot. Bags of gems and gold show the most they can
  // give, so a range of 100 to 500 shows 500, and 0 if the amount is missing. Any other chest
  // takes the chest slot, replacing what a table put there. A chest without a visual set is
  // skipped.
  for (const auto& chest : definition->Chests()) {
    auto set = chest ? chest->VisualSet() : nullptr;
    if (!set) continue;
    std::string rarity = set->RarityId().value_or("");
    if (rarity == "gems") {
      ShowChest(gemsIcon, *set, false);
      if (gemsLabel) gemsLabel->SetText(NumberExtensions::ToUIString(chest->Gems ? chest->Gems->Max : 0));
    } else if (rarity == "gold") {
      ShowChest(goldIcon, *set, false);
      if (goldLabel) goldLabel->SetText(NumberExtensions::ToUIString(chest->Gold ? chest->Gold->Max : 0));
    } else {
      ShowChest(chestIcon, *set, true);
      if (chestLabel) chestLabel->SetText(Platform::Markup::Escape(chest->Name));
    }
  }
}

void VendorSpecialOfferCard::OnProductSelected() { PurchaseProduct(); }

void VendorSpecialOfferCard::PurchaseProduct() {
  IAPManager* store = IAPManager::Instance();
  if (store && product) store->Buy(*product);
}

// Deals are matched by the id of their definition, and only a changed Claimed leads to a redraw.
void VendorSpecialOfferCard::HandleDealsUpdated(std::string_view, Object*, const std::any&) {
  auto definition = vendorDeal ? vendorDeal->Deal() : nullptr;
  SystemsManager* systems = SystemsManager::Instance();
  if (!definition || !systems) return;
  for (const auto& current : ReadDeals(systems->ValidIAPDeals())) {
    auto currentDefinition = current->Deal();
    if (!currentDefinition || currentDefinition->Id != definition->Id || current->Claimed == vendorDeal->Claimed)
      continue;
    // The new record has to be in place before the product lookup and UpdateUI, since both read
    // it.
    vendorDeal = current;
    IAPManager* store = IAPManager::Instance();
    product = store ? store->GetProductForDeal(*vendorDeal) : std::nullopt;
    UpdateUI();
  }
}

}  // namespace Orrindel::Client
