/*
 * Hands out one process-wide table of callbacks and wraps calls to it with fallbacks. A
 * synchronous spawn throws when its callback is empty, while an asynchronous one falls back to it
 * and fails through its promise. A wait without a timer is over at once.
 */
#include "client/battle/views/view_services.h"

#include "platform/assets/asset_error.h"

namespace Orrindel::Client {

ViewServices& ViewServices::Current() {
  static ViewServices services;
  return services;
}

Platform::Node& ViewServices::Spawn(std::string_view name, Platform::Node* parent, std::string_view layer) const {
  if (!SpawnAsset) throw Platform::AssetError("Nothing can spawn the asset " + std::string(name) + " yet.");
  return SpawnAsset(name, parent, layer);
}

Promise<Platform::Handle<Platform::Node>> ViewServices::SpawnAsync(std::string name,
                                                                   Platform::Handle<Platform::Node> parent) const {
  if (SpawnAssetAsync) return SpawnAssetAsync(std::move(name), std::move(parent));
  // Without a loader over frames, spawn now and settle the promise with the outcome.
  Promise<Platform::Handle<Platform::Node>> promise;
  // A throw from Spawn becomes a rejected promise, so callers handle it in Catch.
  try {
    promise.Resolve(Platform::HandleOf(&Spawn(name, parent.Get())));
  } catch (...) {
    promise.Reject(std::current_exception());
  }
  return promise;
}

Promise<void> ViewServices::WaitFor(double seconds) const {
  if (Wait) return Wait(seconds);
  Promise<void> done;
  done.Resolve();
  return done;
}

}  // namespace Orrindel::Client
