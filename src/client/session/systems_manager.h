// Keeps the server's "systems" data that screens need between requests: the vendors and the current vendor
// deals. Both arrive with the game handshake; the deals are fetched again when older than a minute or when a
// caller forces it, and every new list is announced with "VendorsUI:DealsUpdated". It also installs the tuning
// documents that the socket channel pushes while the game runs. A scene singleton; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "base/object.h"
#include "client/framework/scene/singleton.h"
#include "common/data/vendor.h"

namespace Orrindel::Client {

class SystemsManager : public Singleton<SystemsManager> {
 public:
  static constexpr const char* DealsUpdatedEvent = "VendorsUI:DealsUpdated";
  static constexpr const char* TuningUpdatedEvent = "tuning:updated";
  static constexpr int CachedDealsInvalidationMinutes = 1;
  static constexpr const char* DailyDealPrefix = "dd_";

  std::vector<std::shared_ptr<Common::Vendor>> CachedVendors;

  void Init(const std::optional<std::vector<Json>>& handshakeDeals,
            const std::optional<std::vector<std::shared_ptr<Common::Vendor>>>& handshakeVendors);
  // With deals: they replace the cache. Without: fetched when stale or forced.
  void UpdateVendorDeals(const std::optional<std::vector<Json>>& deals, bool forceUpdate);
  // The socket's "tuning:updated": [version id, the document's JSON text].
  void TuningUpdated(const Json::Array& args);

  // In the order of the cache, recomputed on every read.
  std::vector<Json> ValidIAPDeals() const;
  bool HasValidIAPDeals() const { return !ValidIAPDeals().empty(); }
  std::vector<Json> ValidDailyDeals() const;
  bool HasValidDailyDeals() const { return !ValidDailyDeals().empty(); }
  const std::vector<Json>& CachedDeals() const { return cachedDeals; }
  DateTime LastCachedAt() const { return lastCachedAt; }

 protected:
  void OnFirstFrame() override;

 private:
  void SetDeals(std::vector<Json> deals);

  std::vector<Json> cachedDeals;
  DateTime lastCachedAt{0};  // the earliest time: the first unforced refresh always fetches
};

}  // namespace Orrindel::Client
