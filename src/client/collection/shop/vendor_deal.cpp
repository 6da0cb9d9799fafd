/*
 * Resolves the ids that a deal carries into records of the current tuning, and compares deals by
 * id. The accessors share one lookup that is told which sheet to search, and nothing found is kept
 * between calls.
 */
#include "client/collection/shop/vendor_deal.h"

#include <functional>

#include "common/data/chest_definition.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"

namespace Orrindel::Client {

namespace {

template <class T>
std::shared_ptr<T> Lookup(const std::optional<Common::Sheet<T>> Common::Tuning::*sheet,
                          const std::optional<std::string>& id) {
  // The local pointer holds on to this tuning until the search ends, even if another becomes
  // current meanwhile.
  auto tuning = Common::Tuning::CurrentTuning();
  if (!id || !tuning || !(tuning.get()->*sheet)) return nullptr;
  return Common::Tuning::TryGetDefById(tuning.get()->*sheet, *id);
}

}  // namespace

std::shared_ptr<Common::ChestDefinition> VendorDeal::DealContents::Chest() const {
  return Lookup(&Common::Tuning::Chests, ChestId);
}

std::shared_ptr<Common::VendorProduct> VendorDeal::DealContents::VendorProduct() const {
  return Lookup(&Common::Tuning::VendorProducts, VendorProductId);
}

std::shared_ptr<Common::ItemDefinition> VendorDeal::DealContents::Item() const {
  return Lookup(&Common::Tuning::ItemDefinitions, itemOrSkillId);
}

std::shared_ptr<Common::SkillDefinition> VendorDeal::DealContents::Skill() const {
  return Lookup(&Common::Tuning::SkillDefinitions, itemOrSkillId);
}

std::shared_ptr<Common::VendorDealDefinition> VendorDeal::Deal() const {
  return Lookup(&Common::Tuning::VendorDeals, DealId);
}

bool VendorDeal::Equals(const std::shared_ptr<VendorDeal>& a, const std::shared_ptr<VendorDeal>& b) {
  // Two nulls are equal, and a null never equals a deal.
  if (!a || !b) return !a && !b;
  return a->Equals(*b);
}

// Equal deals share an id and so a hash; deals without an id all hash to 0.
size_t VendorDeal::Hash() const { return DealId ? std::hash<std::string>{}(*DealId) : 0; }

}  // namespace Orrindel::Client
