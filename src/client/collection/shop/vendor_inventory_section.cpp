/*
 * Fills one vendor's section of the shop with rows of tiles. Each way of filling it starts with
 * InitInternal for the id and texts, then puts its tiles into rows that GetSubsectionContainer
 * opens as they fill up, so maxSlotsPerRow has to be set before the first tile. The two deal
 * variants also keep their deals and add countdown footers. While the section is enabled,
 * HandleDealsUpdated compares the kept deals with the current ones when the deals event arrives.
 */
#include "client/collection/shop/vendor_inventory_section.h"

#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/shop/iap_store_entry.h"
#include "client/collection/shop/vendor_product_card.h"
#include "client/collection/shop/vendor_special_offer_card.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/session/systems_manager.h"
#include "common/data/chest_definition.h"
#include "common/data/level_definition.h"
#include "common/data/tuning.h"
#include "common/data/vendor.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kDealsVendor = "vendor_deals";

// Tells by the rarity of its visual set whether a chest is a bag. A missing chest, set or rarity
// gives an empty text, which matches neither name. Vendor products pass false for gemsToo, daily
// deals true.
bool IsBag(const std::shared_ptr<Common::ChestDefinition>& chest, bool gemsToo) {
  auto set = chest ? chest->VisualSet() : nullptr;
  std::string rarity = set && set->RarityId() ? *set->RarityId() : std::string();
  return rarity == "gold" || (gemsToo && rarity == "gems");
}

}  // namespace

// ---- footer

void VendorInventorySectionFooter::SetExpiresAt(DateTime when, const std::string& label) {
  // Label and end time are set before the routine starts: an end already past makes the routine
  // replace this label with ExpiredText.
  if (footerNormalLabel) footerNormalLabel->SetText(label);
  expiresAt = when;
  StartRoutine(Countdown());
}

Platform::Routine VendorInventorySectionFooter::Countdown() {
  while (true) {
    DateTime now = DateTime::UtcNow();
    if (now >= expiresAt) {
      if (footerNormalLabel) footerNormalLabel->SetText(ExpiredText);
      if (footerBoldLabel) footerBoldLabel->GetNode().SetActive(false);
      // The new text and the hidden label can change the sizes, so the footer is laid out again.
      EngineUtils::ForceRebuildLayout(GetNode());
      co_return;
    }
    if (footerBoldLabel) footerBoldLabel->SetText(UIUtils::FormattedTimeSpan(now, expiresAt));
    co_await Platform::WaitForSeconds(1);
  }
}

// ---- section

void VendorInventorySection::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(VendorsUI::DealsUpdatedEvent, Platform::HandleOf(this),
                                                     &VendorInventorySection::HandleDealsUpdated);
}

void VendorInventorySection::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(VendorsUI::DealsUpdatedEvent, Platform::HandleOf(this),
                                                        &VendorInventorySection::HandleDealsUpdated);
}

void VendorInventorySection::InitInternal(const Common::Vendor& vendor) {
  // Kept because HandleDealsUpdated chooses its list of deals by this id.
  vendorId = vendor.Id;
  if (titleLabel) titleLabel->SetText(Platform::Markup::Escape(vendor.Name));
  bool described = !vendor.Description.empty();
  if (described && descriptionLabel) descriptionLabel->SetText(Platform::Markup::Escape(vendor.Description));
  if (descriptionContainer) descriptionContainer->SetActive(described);
}

Platform::Node* VendorInventorySection::GetSubsectionContainer() {
  // A new row starts with its first slot taken. With maxSlotsPerRow 3 the first tile opens a row
  // and sets slotsUsed to 1, the next two raise it to 3, and the fourth finds 3 >= 3 and opens
  // another.
  if (!subsection || slotsUsed < 0 || slotsUsed >= maxSlotsPerRow) {
    if (!subsectionPrefab || !subsectionsContainer) return nullptr;
    subsection = Platform::HandleOf(&SceneObjectUtils::SpawnPrefab(*subsectionPrefab, subsectionsContainer.Get()));
    slotsUsed = 1;
    return subsection.Get();
  }
  ++slotsUsed;
  return subsection.Get();
}

Platform::Node* VendorInventorySection::SpawnTile(const std::shared_ptr<const Platform::Template>& prefab) {
  Platform::Node* row = GetSubsectionContainer();
  if (!prefab || !row) return nullptr;
  return &SceneObjectUtils::SpawnPrefab(*prefab, row);
}

// The footer hangs under the section itself, not in a row. Null means there is no footer template,
// or that it lacks the footer component.
VendorInventorySectionFooter* VendorInventorySection::SpawnFooter(DateTime expiresAt, const std::string& label) {
  if (!footerPrefab) return nullptr;
  auto* footer = SceneObjectUtils::SpawnPrefab(*footerPrefab, &GetNode()).Find<VendorInventorySectionFooter>();
  if (footer) footer->SetExpiresAt(expiresAt, label);
  return footer;
}

void VendorInventorySection::Init(const Common::Vendor& vendor) {
  InitInternal(vendor);
  for (const auto& entry : vendor.Inventory) {
    auto product = entry.Product();
    if (!product) {
      Log::Warning("The vendor {0} lists the unknown product {1}", vendor.Id, entry.Id.value_or(""));
      continue;
    }
    // The order decides: an item or skill gets its card first, then a gold chest the bag card; the
    // rest, chests of other rarities included, fall to productCardPrefab.
    const auto& prefab = product->Item() || product->Skill() ? itemOrSkillCardPrefab
                         : IsBag(product->Chest(), false)    ? goldCardPrefab
                                                             : productCardPrefab;
    if (Platform::Node* tile = SpawnTile(prefab))
      if (auto* card = tile->Find<VendorProductCard>()) card->Init(product);
  }
}

void VendorInventorySection::Init(const std::vector<IAPProduct>& products, const Common::Vendor& vendor) {
  InitInternal(vendor);
  for (const IAPProduct& product : products)
    if (Platform::Node* tile = SpawnTile(iapStoreEntryPrefab))
      if (auto* entry = tile->Find<IAPStoreEntry>()) entry->Init(product);
}

void VendorInventorySection::InitDeals(const std::vector<std::shared_ptr<VendorDeal>>& deals,
                                       const Common::Vendor& vendor) {
  InitInternal(vendor);
  vendorDeals = deals;
  // One slot per row gives every offer a row of its own.
  maxSlotsPerRow = 1;
  for (size_t i = 0; i < deals.size(); ++i) {
    const auto& deal = deals[i];
    auto definition = deal ? deal->Deal() : nullptr;
    if (!definition) continue;
    // The offer's template is named by the tuning: a name that leads outside the templates is refused there.
    Platform::Node* row = GetSubsectionContainer();
    Platform::Node* tile = row ? SceneObjectUtils::SpawnPrefab(definition->StorePrefab, row) : nullptr;
    if (!tile) {
      Log::Error("The deal {0} names the missing offer template {1}", definition->Id, definition->StorePrefab);
    } else if (auto* card = tile->Find<VendorSpecialOfferCard>()) {
      card->Init(deal);
    }
    SpawnFooter(deal->ExpiresAt, OfferEndsText);
    // The last offer gets no separator; an offer that shares its id counts as last too.
    bool last = i + 1 == deals.size() || VendorDeal::Equals(deal, deals.back());
    if (!last && fakeSeparatorPreFab) SceneObjectUtils::SpawnPrefab(*fakeSeparatorPreFab, &GetNode());
  }
}

void VendorInventorySection::InitDailyDeals(const std::vector<std::shared_ptr<VendorDeal>>& deals,
                                            const Common::Vendor& vendor) {
  InitInternal(vendor);
  vendorDeals = deals;
  maxSlotsPerRow = 3;
  auto player = CollectionLinks::Player();
  auto levelDefinition = player ? player->LevelDefinition() : nullptr;
  // Without a player or level definition the limit is 0, so the first deal is already past it.
  int limit = levelDefinition ? levelDefinition->DailyDealsLimit : 0;
  auto tuning = Common::Tuning::CurrentTuning();
  int dealsShown = 0;
  std::optional<DateTime> earliest;
  for (const auto& deal : deals) {
    if (!deal) continue;
    const auto& contents = deal->Contents;
    const auto& prefab = contents && (contents->Item() || contents->Skill()) ? itemOrSkillCardPrefab
                         : contents && IsBag(contents->Chest(), true)        ? goldCardPrefab
                                                                             : productCardPrefab;
    Platform::Node* tile = SpawnTile(prefab);
    auto* card = tile ? tile->Find<VendorProductCard>() : nullptr;
    if (card) card->Init(deal);
    ++dealsShown;
    // A deal past the player's limit shows the first level that allows it. With a limit of 2 the
    // third deal has dealsShown 3; if index 4 is the first whose DailyDealsLimit is 3, the overlay
    // gets level 5. The match is exact, and without one the overlay is not initialized.
    if (dealsShown > limit && card && card->lockedOverlay && tuning && tuning->LevelDefinitions) {
      const auto& levels = *tuning->LevelDefinitions;
      for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && levels[i]->DailyDealsLimit == dealsShown) {
          card->lockedOverlay->Init(static_cast<int>(i) + 1);
          break;
        }
    }
    // One footer serves all the daily deals, so it counts down to the earliest end.
    if (!earliest || deal->ExpiresAt < *earliest) earliest = deal->ExpiresAt;
  }
  if (earliest) SpawnFooter(*earliest, NewCardsText);
}

void VendorInventorySection::HandleDealsUpdated(std::string_view, Object*, const std::any&) {
  // The deal variants alone store a list; a section of plain products or gem packs has nothing to
  // compare.
  if (!vendorDeals) return;
  SystemsManager* systems = SystemsManager::Instance();
  if (!systems) return;
  auto current = ReadDeals(vendorId == kDealsVendor ? systems->ValidIAPDeals() : systems->ValidDailyDeals());
  auto contains = [](const std::vector<std::shared_ptr<VendorDeal>>& list, const std::shared_ptr<VendorDeal>& deal) {
    for (const auto& each : list)
      if (VendorDeal::Equals(each, deal)) return true;
    return false;
  };
  bool changed = false;
  // Both directions are needed: with a and b shown and just a current, this loop finds nothing new
  // and the next one finds b gone. A deal without an id matches no other and so counts as a
  // change.
  for (const auto& deal : current) changed = changed || !contains(*vendorDeals, deal);
  for (const auto& deal : *vendorDeals) changed = changed || !contains(current, deal);
  if (changed)
    Log::Verbose("[VendorInventorySection] The {0} changed", vendorId == kDealsVendor ? "deals" : "daily deals");
}

}  // namespace Orrindel::Client
