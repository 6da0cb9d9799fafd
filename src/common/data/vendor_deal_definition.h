// A special deal of the store bought with real money, element of "Vendor Deals", and a gem pack, element of
// "IAP". Both are registered with the purchase service under their product id and per-platform store ids.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"

namespace Orrindel::Common {

class ChestDefinition;
class ChestTable;
class ChestVisualSet;

// The store's product id for a platform id in lower case; throws NullReferenceError without SKUs and
// KeyNotFoundError for a platform without an entry.
std::string SkuForPlatform(const std::optional<OrderedMap<std::string, std::string>>& skus,
                           std::string_view platformId);

class VendorDealDefinition {
 public:
  std::string Id;  // sent with the purchase receipt
  std::string Title;
  std::string Subtitle;
  std::string DealValue;
  std::string StorePrefab;
  std::string PopupPrefab;
  int RequiredLevel = 0;
  int RequiredArena = 0;
  int TimeLimit = 0;
  std::string IAPId;
  std::optional<OrderedMap<std::string, std::string>> SKUs;  // by lower-case platform id: "ios", "android"
  std::vector<std::string> ChestIds;
  std::vector<std::string> ChestTableIds;

  // New lists on every call, one quiet lookup per id: an unknown id leaves a null entry in its place.
  std::vector<std::shared_ptr<ChestDefinition>> Chests() const;
  std::vector<std::shared_ptr<ChestTable>> ChestTables() const;
  // Quiet lookup in "Chest Visual Sets".
  std::shared_ptr<ChestVisualSet> VisualSet() const;
  std::string SKUForPlatform(std::string_view platformId) const { return SkuForPlatform(SKUs, platformId); }

  static constexpr auto Fields() {
    using T = VendorDealDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Title", &T::Title},
                      Field{"Subtitle", &T::Subtitle},
                      Field{"DealValue", &T::DealValue},
                      Field{"StorePrefab", &T::StorePrefab},
                      Field{"PopupPrefab", &T::PopupPrefab},
                      Field{"RequiredLevel", &T::RequiredLevel},
                      Field{"RequiredArena", &T::RequiredArena},
                      Field{"TimeLimit", &T::TimeLimit},
                      Field{"IAPId", &T::IAPId},
                      Field{"SKUs", &T::SKUs},
                      Field{"chestId", &T::ChestIds},
                      Field{"chestTable", &T::ChestTableIds},
                      Field{"visualSet", &T::visualSetId}};
  }

 private:
  std::optional<std::string> visualSetId;
};

class IAPSKU {
 public:
  std::string ID;  // the product id with the purchase service
  std::optional<std::string> BannerText;
  int Count = 0;  // the gems the pack gives, shown as its subtitle
  std::string Icon;
  std::optional<OrderedMap<std::string, std::string>> SKUs;

  std::string SKUForPlatform(std::string_view platformId) const { return SkuForPlatform(SKUs, platformId); }

  static constexpr auto Fields() {
    using T = IAPSKU;
    return std::tuple{Field{"ID", &T::ID}, Field{"BannerText", &T::BannerText}, Field{"Count", &T::Count},
                      Field{"Icon", &T::Icon}, Field{"SKUs", &T::SKUs}};
  }
};

}  // namespace Orrindel::Common
