/*
 * Gives the collection's screens one place to reach sprites, purchases, the gem vendor and the
 * tutorial. Hooks, where set, do the work; otherwise purchases and the vendor fall back to the UI
 * manager and global events.
 */
#include "client/collection/collection_links.h"

#include "base/error.h"
#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {
constexpr const char* kVendorsTemplate = "ui/vendors/vendors_ui";
constexpr const char* kShowGoldVendorEvent = "VendorsUI:ShowGoldVendor";
constexpr const char* kShowGemVendorEvent = "VendorsUI:ShowGemVendor";
}  // namespace

std::shared_ptr<const Platform::Sprite> CollectionLinks::TrySprite(const std::optional<std::string>& name) {
  // An absent name, an empty name and an unset loader all give null without a log entry.
  if (!name || name->empty() || !TryLoadSprite) return nullptr;
  return TryLoadSprite(*name);
}

// Same lookup, but a miss is logged; callers still have to handle null.
std::shared_ptr<const Platform::Sprite> CollectionLinks::Sprite(const std::optional<std::string>& name) {
  auto sprite = TrySprite(name);
  if (!sprite) Log::Error("Could not load asset {0}", name.value_or("<none>"));
  return sprite;
}

bool CollectionLinks::TryPurchase(int goldCost, int gemCost, bool showConfirmation, std::function<void()> then) {
  if (TryPurchaseHook) return TryPurchaseHook(goldCost, gemCost, showConfirmation, std::move(then));
  auto player = Player();
  auto& bus = Common::GlobalEventManager::Instance();
  if (goldCost > 0 && (!player || player->Gold() < goldCost)) {
    bus.SendEvent(kShowGoldVendorEvent, nullptr, std::string("You don't have enough gold!"));
    return false;
  }
  // Gold takes precedence: with costs of 100 gold and 5 gems, only the gold is compared.
  if (goldCost <= 0 && gemCost > 0 && (!player || player->Gems() < gemCost)) {
    bus.SendEvent(kShowGemVendorEvent, nullptr, std::string("You don't have enough gems!"));
    return false;
  }
  if (then) then();
  return true;
}

void CollectionLinks::ShowGemVendor(const std::string& message) {
  if (ShowGemVendorHook) return ShowGemVendorHook(message);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  try {
    ui->SpawnUIScreen<UIScreen>(kVendorsTemplate, true);
  } catch (const std::exception& error) {
    // A failed spawn ends here, before the message and the event.
    Log::Error("The shop could not be opened at its gems: {0}", error.what());
    return;
  }
  if (!message.empty()) ui->ShowFlashText(message);
  // Sent after the spawn, so the new screen exists when the event goes out.
  Common::GlobalEventManager::Instance().SendEvent(kShowGemVendorEvent, nullptr, message);
}

// Dropped silently when no tutorial controller exists.
void CollectionLinks::SendTutorialEvent(std::string_view eventName, Object* sender, const std::any& data) {
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->SendEvent(eventName, sender, data);
}

}  // namespace Orrindel::Client
