/*
 * Spawns a read-only card under the entry's container and passes the entry itself as click
 * handler, so that a tap on the card comes back here and opens the matching overlay. Without the
 * card prefab the entry keeps its item or skill but draws nothing.
 */
#include "client/collection/cards/player_inventory_entry.h"

#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"

namespace Orrindel::Client {

void PlayerInventoryEntry::Init(std::shared_ptr<Common::Item> shown) {
  item = std::move(shown);
  if (!itemCardPrefab) return;
  // The card gets this entry as a plain pointer, so the entry has to stay alive for as long as the
  // card can be tapped.
  SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*itemCardPrefab, cardContainer.Get()).InitReadOnly(item, this);
}

void PlayerInventoryEntry::Init(std::shared_ptr<Common::SkillInstance> shown) {
  skill = std::move(shown);
  if (!skillCardPrefab) return;
  SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*skillCardPrefab, cardContainer.Get()).InitReadOnly(skill, this);
}

void PlayerInventoryEntry::OnItemClicked(const std::shared_ptr<Common::Item>& clicked) {
  UIManager* ui = UIManager::Instance();
  // Without a UI manager or an overlay template the tap does nothing.
  if (ui && itemInfoOverlay) ui->SpawnOverlay<ItemInfoOverlay>(*itemInfoOverlay).InitReadonly(clicked, false);
}

void PlayerInventoryEntry::OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& clicked) {
  UIManager* ui = UIManager::Instance();
  if (ui && skillInfoOverlay) ui->SpawnOverlay<SkillInfoOverlay>(*skillInfoOverlay).InitReadonly(clicked, false);
}

}  // namespace Orrindel::Client
