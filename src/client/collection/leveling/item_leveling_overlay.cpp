/*
 * Fills the item overlay from the item it holds and a copy of that item one level up, and carries
 * a level-up through to the player's data. Init spawns the card and calls UpdateUI, which works
 * out the values and leaves the shared parts to ShowCommon and ShowPerks. LevelUpItem sends the
 * request; its reply swaps in the new item, updates the player, announces the change and calls
 * UpdateUI again. The reply holds only a handle to the overlay, so the player's part runs even
 * when the overlay has gone.
 */
#include "base/numbers.h"
#include "client/collection/cards/card_view_full_base.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/collection_links.h"
#include "client/collection/leveling/card_leveling_overlay.h"
#include "client/collection/shop/shop_links.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "common/data/inventory_slot.h"
#include "common/data/perk_definition.h"
#include "common/data/stacking_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

// Each described perk ends with a line break, and perks that are null or have no description are
// skipped. An empty result therefore means there is nothing to show, which UpdateUI relies on.
std::string DescribedPerks(const Common::Item& item) {
  std::string text;
  for (const auto& perk : item.Perks())
    if (perk && !perk->Description().empty()) text += perk->Description() + "\n";
  return text;
}

}  // namespace

void ItemLevelingOverlay::Init(std::shared_ptr<Common::Item> card) {
  item = std::move(card);
  if (cardPrefab && cardContainer && item)
    SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*cardPrefab, cardContainer.Get()).Init(item, false, nullptr);
  UpdateUI();
  ShopLinks::SendTutorialEvent(OpenedTutorialEvent, this);
}

void ItemLevelingOverlay::UpdateUI() {
  if (!item) return;
  bool max = item->IsMaxLevel();
  // At the maximum level `next` is the item itself, so no copy is asked for beyond the last level
  // and the code below needs no null check.
  std::shared_ptr<Common::Item> next = max ? item : item->GetCloneAtLevel(item->Level + 1);
  int experience = max ? 0 : item->StackingDefinition()->ExperienceFromUpgrade().ForRarity(item->Rarity());
  ShowCommon({item->Level, next->Level, max, item->CanLevel(), item->LevelUpCost(), experience});

  bool mainHand = item->Slot() == Common::InventorySlot::MainHand;
  if (statTitle) statTitle->SetText(mainHand ? "ATTACK" : "DEFENSE");
  if (attackIconGO) attackIconGO->SetActive(mainHand);
  if (defenseIconGO) defenseIconGO->SetActive(!mainHand);
  int stat = RoundToInt<int>(item->PrimaryStat());
  if (statLabel) statLabel->SetText(std::to_string(stat));
  // The change is the difference of the two rounded stats, so it agrees with the number shown
  // beside it: 41.6 now and 45.3 next show as 42 and +3, not +4.
  if (statChangeLabel)
    statChangeLabel->SetText(max ? "MAX" : "+" + std::to_string(RoundToInt<int>(next->PrimaryStat()) - stat));

  std::string oldText = DescribedPerks(*item);
  std::string newText = DescribedPerks(*next);
  if (!oldText.empty() && oldPerk) oldPerk->SetText(oldText);
  if (!newText.empty() && newPerk) newPerk->SetText(newText);
  ShowPerks(!oldText.empty(), oldText, newText);
  EngineUtils::ForceRebuildLayout(GetNode());
}

void ItemLevelingOverlay::LevelUpItem() {
  if (!item || !BeginLevelUp(item->LevelUpCost())) return;
  ServerRequestManager* requests = CollectionLinks::Requests();
  if (!requests) return;
  auto self = Platform::HandleOf(this);
  // Keeps the item as it was alive for the success display, since the overlay's own pointer is
  // replaced by the reply.
  std::shared_ptr<Common::Item> before = item;
  requests->LevelUpItem(*item, [self, before](const LevelUpItemResponse& reply) {
    if (ShowItemLevelUp) ShowItemLevelUp(before);
    if (self && reply.Item) self->item = reply.Item;
    auto player = CollectionLinks::Player();
    if (player && reply.Gold) player->UpdateResource(*reply.Gold);
    if (player && reply.Item) player->UpdateItem(reply.Item);
    if (player && reply.Loot) {
      player->ApplyExperience(reply.Loot->Level, reply.Loot->NewExperience, reply.Loot->ExperienceDelta,
                              reply.Loot->TimesLeveledUp);
      if (self) self->PlayLevelUp();
    }
    // The events go out even without the overlay; the sender is then null, so listeners can't
    // count on one.
    auto& bus = Common::GlobalEventManager::Instance();
    if (reply.Item) {
      bus.SendEvent(Common::QuestEvents::UpgradeItem, self.Get(), Common::QuestEvents::ItemParams(*reply.Item, 1));
      bus.SendEvent(CardViewFullBase::ItemUpdatedEvent, self.Get(), reply.Item);
    }
    if (player && reply.UnlockedFeatures) player->UpdateUnlockedFeatures(*reply.UnlockedFeatures);
    // Runs after the item and the player's gold are replaced, so the labels and the button reflect
    // the new state.
    if (self) self->UpdateUI();
    if (ShopLinks::IsTutorialActive()) {
      if (UIManager* ui = UIManager::Instance()) ui->DismissAll();
      ShopLinks::SendTutorialEvent(LeveledTutorialEvent, self.Get());
    }
  });
}

}  // namespace Orrindel::Client
