/*
 * Shows one item as a large card and keeps the buttons beside it in step with the item's state.
 * Either initialiser stores the item and spawns its card; the editable one then runs UpdateUI,
 * which decides between the side panel and the card alone by asking whether the item belongs to
 * the signed-in player. While enabled, the overlay listens for item updates, swaps in the matching
 * item and refreshes the buttons. Closing goes through an animation and a timed wait before the
 * base class closes the overlay.
 */
#include "client/collection/inventory/item_info_overlay.h"

#include "base/error_text.h"
#include "base/log.h"
#include "base/promise_timer.h"
#include "client/collection/cards/card_details_layout.h"
#include "client/collection/cards/full_card_views.h"
#include "client/collection/collection_links.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/tutorial/tutorial_events.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void ItemInfoOverlay::SpawnCard(bool showQuantityBar) {
  if (!cardViewPrefab || !cardContainer) return;
  auto& spawned = SceneObjectUtils::SpawnPrefabAs<ItemCardViewFull>(*cardViewPrefab, cardContainer.Get());
  spawned.Init(item, showQuantityBar);
  // Held as a handle, so Card() and the level-up animation can test whether the card still exists.
  card = Platform::HandleOf(&spawned);
}

void ItemInfoOverlay::Init(std::shared_ptr<Common::Player> owner, std::shared_ptr<Common::Item> shown,
                           CardPicker::ItemSelectedDelegate cb) {
  player = std::move(owner);
  item = std::move(shown);
  selectCallback = std::move(cb);
  // The item must be stored before this call, because SpawnCard reads the member.
  SpawnCard(true);
  UpdateUI();
  CollectionLinks::SendTutorialEvent(TutorialEvents::ItemInfoOpen, this);
}

// Sets neither player nor callback, so on a fresh overlay IsOwnItem is false and a click on select
// does nothing.
void ItemInfoOverlay::InitReadonly(std::shared_ptr<Common::Item> shown, bool showQuantityBar) {
  item = std::move(shown);
  SpawnCard(showQuantityBar);
  if (showQuantityBar) return;
  if (sidePanelGO) sidePanelGO->SetActive(false);
  if (equipButton) equipButton->GetNode().SetActive(false);
  LayOutCardAlone(GetNode());
}

bool ItemInfoOverlay::IsOwnItem() const {
  auto signedIn = CollectionLinks::Player();
  // Uses the player's own equality, not the pointer, so two objects may stand for the same player.
  return player && signedIn && *player == *signedIn;
}

void ItemInfoOverlay::UpdateUI() {
  if (!IsOwnItem()) {
    if (sidePanelGO) sidePanelGO->SetActive(false);
    LayOutCardAlone(GetNode());
    return;
  }
  if (!item) return;
  // An item already worn cannot be chosen again, so the button goes grey.
  if (equipButton) equipButton->SetInteractable(!item->IsEquipped);
  if (levelUpButton) levelUpButton->SetInteractable(item->CanLevel());
  if (levelUpButtonLabel) levelUpButtonLabel->SetText(item->IsMaxLevel() ? "MAX LEVEL" : "LEVEL UP");
}

void ItemInfoOverlay::OnSelectClick() {
  if (!IsOwnItem() || !selectCallback) return;
  selectCallback(item);
}

void ItemInfoOverlay::ShowLevelingOverlay() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  UIOverlay* leveling = nullptr;
  try {
    // The new overlay is spawned before this one closes, so a failure leaves the item view open.
    leveling = &ui->SpawnOverlay<UIOverlay>(LevelingTemplate);
  } catch (const std::exception& error) {
    Log::Error("The item levelling overlay could not be opened: {0}", error.what());
    return;
  }
  // Copied before Close, which may finish at once when there is no animation to wait for; the
  // hand-over below then needs no member of this overlay.
  auto shown = item;
  Close();
  if (CollectionLinks::InitItemLeveling) CollectionLinks::InitItemLeveling(leveling->GetNode(), shown);
}

void ItemInfoOverlay::PlayLevelUpAnimation() {
  if (card) card->PrepareForLevelingUp = true;
  if (auto* own = GetNode().Find<Platform::Animator>()) own->SetTrigger("level_up");
}

void ItemInfoOverlay::Close() {
  if (IsDestroyed()) return;
  double seconds = 0;
  if (animator) {
    animator->Play("close");
    seconds = animator->StateLength();
  }
  // The overlay can be destroyed during the wait, so the continuation tests a handle instead of
  // using this.
  auto self = Platform::HandleOf(this);
  PromiseTimer* timer = CollectionLinks::Timer ? CollectionLinks::Timer() : nullptr;
  // Without a timer, or with a length of 0, an already resolved promise takes the place of the
  // wait and the same closing path runs.
  auto wait = timer && seconds > 0 ? timer->WaitFor(seconds) : Promise<void>::Resolved();
  wait.Then([self] {
        // The qualified call goes straight to the base class. A plain Close() would enter this
        // override again and restart the animation.
        if (self) self->UIOverlay::Close();
      })
      .Catch([](std::exception_ptr error) { Log::Error("Closing the item overlay failed: {0}", ErrorText(error)); });
}

void ItemInfoOverlay::OnEnabled() {
  UIOverlay::OnEnabled();
  Common::GlobalEventManager::Instance().AddListener(CardViewFullBase::ItemUpdatedEvent, Platform::HandleOf(this),
                                                     &ItemInfoOverlay::OnItemUpdated);
}

void ItemInfoOverlay::OnDisabled() {
  UIOverlay::OnDisabled();
  Common::GlobalEventManager::Instance().RemoveListener(CardViewFullBase::ItemUpdatedEvent, Platform::HandleOf(this),
                                                        &ItemInfoOverlay::OnItemUpdated);
}

void ItemInfoOverlay::OnItemUpdated(std::string_view, Object*, const std::any& data) {
  // The pointer form of any_cast gives null for data of another type instead of throwing.
  auto* updated = std::any_cast<std::shared_ptr<Common::Item>>(&data);
  // An update without an Id is dropped first, so that two items lacking one are not taken for the
  // same item.
  if (!updated || !*updated || !item || !(*updated)->Id || (*updated)->Id != item->Id) return;
  item = *updated;
  // The equipped flag or the level may differ in the new object, so the buttons are worked out
  // again.
  UpdateUI();
}

}  // namespace Orrindel::Client
