// The inventory screen's equipment requests. Each reply changes the player model and announces the change even
// when the screen has gone; only the redraw needs the screen.
#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/inventory/inventory_ui.h"
#include "client/framework/config/settings_manager.h"
#include "client/net/server_request_manager.h"
#include "client/town/tutorial/tutorial_events.h"
#include "common/data/item_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"

namespace Orrindel::Client {

using Common::InventorySlot;

// The handle is what the reply later checks, so the request may outlive this screen.
void InventoryUI::EquipItem(const std::shared_ptr<Common::Item>& item) { SendEquip(item, Platform::HandleOf(this)); }

void InventoryUI::UnequipItem(const std::shared_ptr<Common::Item>& item) {
  SendUnequip(item, Platform::HandleOf(this));
}

void InventoryUI::TryEquipSlotDefault(InventorySlot slot) { EquipSlotDefault(slot, Platform::HandleOf(this)); }

// Sends the equip request and finishes the change in the reply. The lambda shares ownership of the
// item and the player but holds the screen by handle, so the model update still has its objects
// when the screen is destroyed before the answer comes.
void InventoryUI::SendEquip(const std::shared_ptr<Common::Item>& item, const Platform::Handle<InventoryUI>& screen) {
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  if (!server || !player || !item) return;
  // What the slot holds at sending time goes with the request, as a null pointer when the slot is
  // empty. The reply does not rely on it and scans the inventory again.
  auto previous = player->EquippedInSlot(item->Slot());
  server->EquipItem(*item, previous.get(), [item, player, screen](const StatusResponse&) {
    auto& bus = Common::GlobalEventManager::Instance();
    item->IsEquipped = true;
    // Another equip of this slot may have been answered since this one was sent: whatever the slot holds now
    // comes off, so that the slot never holds two items.
    std::vector<std::shared_ptr<Common::Item>> replaced;
    // Example: A is worn and equips of B and C are sent together. B's reply takes off A, then C's
    // reply finds B marked as equipped and takes that off.
    if (player->Inventory)
      for (const auto& other : *player->Inventory)
        if (other && other != item && other->IsEquipped && other->Slot() == item->Slot()) replaced.push_back(other);
    // The flags change and the events go out after the scan has finished, so a listener that
    // alters the inventory cannot disturb the loop over it.
    for (const auto& other : replaced) {
      other->IsEquipped = false;
      bus.SendEvent(UnequippedEvent, screen.Get(), other);
    }
    if (screen) screen->Refresh();
    bus.SendEvent(EquippedEvent, screen.Get(), item);
    bus.SendEvent(Common::QuestEvents::EquipItem, screen.Get(), Common::QuestEvents::ItemParams(*item, 1));
    CollectionLinks::SendTutorialEvent(TutorialEvents::EquipItem, screen.Get(), item);
    SettingsManager::Set(HasNewlyEquippedGearKey, true);
  });
}

void InventoryUI::SendUnequip(const std::shared_ptr<Common::Item>& item, const Platform::Handle<InventoryUI>& screen) {
  auto* server = CollectionLinks::Requests();
  if (!server || !item) return;
  server->UnequipItem(*item, [item, screen](const StatusResponse&) {
    item->IsEquipped = false;
    // This must follow the cleared flag. For the main hand it sends a further equip request for
    // the player's fists; for another slot it returns at once and the slot stays empty.
    EquipSlotDefault(item->Slot(), screen);
    if (screen) screen->Refresh();
    Common::GlobalEventManager::Instance().SendEvent(UnequippedEvent, screen.Get(), item);
  });
}

// Works without an instance, since the unequip reply calls it when the screen may be gone.
void InventoryUI::EquipSlotDefault(InventorySlot slot, const Platform::Handle<InventoryUI>& screen) {
  if (slot != InventorySlot::MainHand) return;
  auto player = CollectionLinks::Player();
  std::shared_ptr<Common::ItemDefinition> fists;
  try {
    // A failed lookup ends here with a warning, so the exception does not escape into the reply
    // handler and cut short its redraw and event.
    fists = Common::ItemDefinition::Fists();
  } catch (const std::exception& error) {
    Log::Warning("The weapon slot stays empty: {0}", error.what());
    return;
  }
  // Without a player, a definition or an owned copy of it, no request is sent.
  if (auto owned = player && fists ? player->ItemOfDef(fists->Id) : nullptr) SendEquip(owned, screen);
}

void InventoryUI::OnHelmVisibilitySliderChanged() {
  auto player = CollectionLinks::Player();
  auto* server = CollectionLinks::Requests();
  if (!player || !server || !showHelmToggle) return;
  auto helm = player->EquippedInSlot(InventorySlot::Head);
  if (!helm) return;
  // The slider gives a floating-point value, so it is compared with a tolerance: 0.99995 counts as
  // shown, 0.5 and 0 as hidden.
  bool switchShown = std::abs(showHelmToggle->Value() - 1.0) < 0.0001;
  // The request is a toggle and carries no wanted state. Sending it when the helm already agrees
  // with the slider would flip the helm the wrong way.
  if (helm->IsVisible == switchShown) return;
  auto screen = Platform::HandleOf(this);
  server->ToggleItemVisibility(*helm, [helm, screen](const StatusResponse&) {
    helm->IsVisible = !helm->IsVisible;
    Common::GlobalEventManager::Instance().SendEvent(UpdatedItemVisibilityEvent, screen.Get(), helm);
    if (screen) screen->Refresh();
  });
}

}  // namespace Orrindel::Client
