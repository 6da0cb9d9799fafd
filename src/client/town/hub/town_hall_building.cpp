/*
 * Places each building's marker on screen and decides what a tap on the building does. InitUI has
 * to run first, because SetNotificationBubble only forwards to the marker made there and does
 * nothing while none is alive. Each Select checks the tutorial before anything else, then opens
 * its screen or popup and plays the entry sound; the shop leaves the sound to its load callback.
 */
#include "client/town/hub/town_hall_building.h"

#include <algorithm>

#include "base/log.h"
#include "client/battle/overlays/world_anchor.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/ui/ui_screen.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/foundation/global_event_manager.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

void TownHallBuildingUI::SetNotificationBubble(bool active) {
  if (notificationBubbleGO) notificationBubbleGO->SetActive(active);
}

void TownHallBuildingUI::OnLateFrame() {
  Platform::Node* anchor = anchorTarget.Get();
  if (!anchor || !PlaceOverWorldPoint(GetNode(), anchor->Position())) return;
  auto* rect = GetNode().Find<Platform::UiRect>();
  if (!rect) return;
  // Both tops are in the parent's coordinates, with Y growing upwards. A marker top at 130 under a
  // parent top of 100 gives 30, so the offset drops by 30; at 100 or lower nothing moves.
  double top = GetNode().LocalPosition().Y + rect->LocalRect().Top();
  double above = top - rect->ParentRect().Top();
  if (above <= 0) return;
  rect->Offset.Y -= above;
  rect->Apply();
}

void TownHallBuilding::InitUI(Platform::Node& parent) {
  if (!uiPrefab) throw InvalidOperationError("The building " + referenceId + " has no marker template.");
  auto& marker = SceneObjectUtils::SpawnPrefabAs<TownHallBuildingUI>(*uiPrefab, &parent);
  buildingUI = Platform::HandleOf(&marker);
  marker.anchorTarget = anchorTarget ? anchorTarget : Platform::HandleOf(&GetNode());
  // Every marker's target comes from a template, so it needs its building's own id to be told
  // apart.
  auto* target = marker.GetNode().FindDown<TutorialArrowTarget>(true);
  if (!target) throw InvalidOperationError("The marker of " + referenceId + " has no tutorial arrow target.");
  target->ReferenceId = referenceId;
}

void TownHallBuilding::SetNotificationBubble(bool active) {
  if (auto* marker = buildingUI.Get()) marker->SetNotificationBubble(active);
}

bool TownHallBuilding::PassesTutorialGate() const {
  // Only a building with no action name at all is free during a tutorial; an empty name is a name.
  if (!actionName) return true;
  TutorialController* tutorial = TutorialController::Instance();
  if (!tutorial || !tutorial->IsTutorialActive()) return true;
  auto permitted = tutorial->PermittedActions();
  return std::find(permitted.begin(), permitted.end(), *actionName) != permitted.end();
}

void TownHallBuilding::PlayEntrySound() const {
  if (AudioManager* audio = AudioManager::Instance(); audio && !onEntryAudioClip.empty())
    audio->PlaySound(onEntryAudioClip);
}

void TownHallBuilding::Select() {
  if (!PassesTutorialGate()) return;
  TownHubLinks::OpenScreen(prefabPath);
  PlayEntrySound();
}

void ShopBuilding::Select() {
  if (!PassesTutorialGate()) return;
  // The building may be gone when the load ends, so the callback holds a handle, which then reads
  // null, instead of `this`. The cast back holds because the handle was made from a ShopBuilding.
  auto self = Platform::HandleOf(static_cast<TownHallBuilding*>(this));
  TownHubLinks::OpenScreenAsync(prefabPath, false, [self](UIScreen& screen) {
    if (TownHubLinks::InitVendors) TownHubLinks::InitVendors(screen);
    // The sound comes once the shop has loaded.
    if (auto* building = static_cast<ShopBuilding*>(self.Get())) building->PlayEntrySound();
  });
}

void BulletinBoardObject::Select() {
  // Stricter than PassesTutorialGate: any running tutorial blocks the board, whatever its
  // actionName says.
  if (TutorialController* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialActive()) return;
  TownHubLinks::OpenPopup(NewsPopupTemplate, true);
  PlayEntrySound();
  Common::GlobalEventManager::Instance().SendEvent(NewsViewedEvent, this);
}

}  // namespace Orrindel::Client
