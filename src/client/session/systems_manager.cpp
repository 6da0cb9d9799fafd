/*
 * Caches vendor deals and vendors, and applies tuning pushed over the socket. Every new deal list,
 * whether handed in or fetched, goes through SetDeals, which stores it and then announces it. The
 * two filtered lists are worked out from that cache and the session's product hook.
 */
#include "client/session/systems_manager.h"

#include "base/log.h"
#include "client/framework/config/settings_manager.h"
#include "client/net/web_sockets_manager.h"
#include "client/session/session_links.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

namespace {

// Finds the member in any letter case. A missing or non-string id gives an empty string, which
// never matches the daily prefix.
std::string DealId(const Json& deal) {
  const Json* id = deal.FindIgnoreCase("DealId");
  return id && id->IsString() ? id->AsString() : std::string();
}

// Without the hook no deal has a product, so the IAP list is empty and the prefix alone picks the
// daily deals.
bool HasProduct(const Json& deal) { return SessionLinks::HasStoreProduct && SessionLinks::HasStoreProduct(deal); }

}  // namespace

void SystemsManager::OnFirstFrame() {
  auto self = Platform::HandleOf(this);
  WebSocketsManager::Instance()->AddListener(TuningUpdatedEvent, [self](const Json::Array& args) {
    if (self) self->TuningUpdated(args);
  });
}

void SystemsManager::Init(const std::optional<std::vector<Json>>& handshakeDeals,
                          const std::optional<std::vector<std::shared_ptr<Common::Vendor>>>& handshakeVendors) {
  UpdateVendorDeals(handshakeDeals, false);
  CachedVendors = handshakeVendors.value_or(std::vector<std::shared_ptr<Common::Vendor>>{});
}

void SystemsManager::SetDeals(std::vector<Json> deals) {
  cachedDeals = std::move(deals);
  // Sent after the cache is replaced, so a listener that reads CachedDeals gets the new list.
  Common::GlobalEventManager::Instance().SendEvent(DealsUpdatedEvent, this);
}

void SystemsManager::UpdateVendorDeals(const std::optional<std::vector<Json>>& deals, bool forceUpdate) {
  if (deals) {
    lastCachedAt = DateTime::UtcNow();
    SetDeals(*deals);
    return;
  }
  DateTime now = DateTime::UtcNow();
  // The comparison is strict: with a limit of 60 seconds, deals stamped 12:00:00 are still fresh
  // at exactly 12:01:00.
  if (!forceUpdate && !(lastCachedAt + TimeSpan::FromSeconds(60.0 * CachedDealsInvalidationMinutes) < now)) return;
  if (!SessionLinks::GetVendorDeals) return;
  auto self = Platform::HandleOf(this);
  // A failed request never calls back, so the cache and its age stay as they were.
  SessionLinks::GetVendorDeals([self, now](const std::vector<Json>& fetched) {
    if (!self) return;
    self->SetDeals(fetched);
    // Stamps the time of the request, not of the reply: asked at 12:00:00 and answered at
    // 12:00:05, the deals age from 12:00:00.
    self->lastCachedAt = now;
  });
}

std::vector<Json> SystemsManager::ValidIAPDeals() const {
  std::vector<Json> valid;
  for (const Json& deal : cachedDeals)
    if (HasProduct(deal)) valid.push_back(deal);
  return valid;
}

std::vector<Json> SystemsManager::ValidDailyDeals() const {
  std::vector<Json> valid;
  // Excluding products keeps the two lists apart; a "dd_" deal that has a product counts as an IAP
  // deal.
  for (const Json& deal : cachedDeals)
    if (!HasProduct(deal) && DealId(deal).starts_with(DailyDealPrefix)) valid.push_back(deal);
  return valid;
}

void SystemsManager::TuningUpdated(const Json::Array& args) {
  if (SettingsManager::ServerSettings && !args.empty() && args[0].IsNumber())
    SettingsManager::ServerSettings->TuningVersionId = static_cast<int32_t>(args[0].AsInt64());
  try {
    // Throws into the handler below, so a wrong argument and a parse error are logged alike, and
    // the current tuning stays in use.
    if (args.size() < 2 || !args[1].IsString()) throw JsonError("the second argument is not the document's text");
    JsonReadOptions options;
    options.IgnoreNulls = true;
    Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(args[1].AsString(), options));
  } catch (const std::exception& error) {
    Log::Error(
        "Error reading updated tuning data from WebSockets message; possibly malformed data (client may have "
        "disconnected mid-message): {}",
        error.what());
  }
}

}  // namespace Orrindel::Client
