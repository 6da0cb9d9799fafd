// Picking the character under the finger, and what a release does.
#include <limits>

#include "client/battle/movement_cursor.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/player_ai.h"
#include "client/battle/player_input.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/battle/world_targets.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/animation/rig_view.h"
#include "platform/graphics/drawable.h"
#include "platform/input/hit_area.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {
// A rig spanning X from 1.0 to 2.0 is hit from 0.8 to 2.2.
constexpr double kPickMargin = 0.2;  // world units added on each side of a rig's bounds

// Searches upward from the hit area's node, so an area on a child part resolves to the object
// above it. A null or destroyed hit gives null, which callers skip.
template <class T>
T* FindOn(const Platform::HitArea* hit) {
  return hit && !hit->IsDestroyed() ? hit->GetNode().FindUp<T>() : nullptr;
}

// The speech bubble over a character (a townsman's "!") belongs to the character: a finger on it picks them.
bool BubbleUnderFinger(const CharacterView& view, Platform::Vec2 screen) {
  // A hidden bubble, or one without a UiRect, never counts as touched.
  CharacterOverlayUI* overlay = view.OverlayUI();
  if (!overlay || !overlay->speechBubble) return false;
  const Platform::Node& bubble = overlay->speechBubble->GetNode();
  const auto* rect = bubble.ActiveInHierarchy() ? bubble.Find<Platform::UiRect>() : nullptr;
  return rect && rect->ScreenRect().Contains(screen);
}
}  // namespace

float PlayerInput::GetTargetWeightMultiplier(const Common::Character& target) const {
  if (!target.GetDungeon()) return 1;
  const auto& local = WorldServices::Current().LocalCharacter;
  bool sameFaction = local && target.FactionId == local->FactionId;
  bool fainted = target.CheckStatusCondition(Common::StatusCondition::Faint);
  if (sameFaction) return fainted ? 0.25f : 5.0f;
  return fainted ? 5.0f : 1.0f;
}

// Overwrites the shared hits array on each call and returns how many entries to read. Clearing it
// first leaves no pointers from an earlier query behind.
size_t PlayerInput::QueryInteractables(Common::Vector world) {
  hits.fill(nullptr);
  return Platform::QueryPoint(GetScene(), {world.X, world.Y}, Platform::Layers::Mask({"Interactable"}), hits);
}

// Scores the characters under the pointer and hands the best one, or null, to SelectCharacter.
void PlayerInput::UpdateSelection() {
  WorldController* controller = Controller();
  if (!controller) return;
  Common::Vector w = PointerWorld();
  const auto& local = WorldServices::Current().LocalCharacter;
  auto dungeon = controller->GetDungeon();
  CharacterView* best = nullptr;
  double bestScore = std::numeric_limits<double>::infinity();
  for (const CharacterViewHandle& handle : controller->CharacterViews()) {
    CharacterView* view = ViewOf(handle);
    if (!view) continue;
    auto character = view->Character();
    if (!character) continue;
    // Skips a view whose character is no longer listed in its dungeon. A character with no dungeon
    // at all can still be picked.
    if (character->GetDungeon() && !character->GetDungeon()->Characters.Contains(character)) continue;
    if (character == local) continue;
    Platform::RigView* rig = view->RigRenderer();
    if (!rig) continue;
    std::optional<Platform::Bounds> bounds = rig->GetBounds();
    Platform::Vec3 min = bounds->Min, max = bounds->Max;
    // The bubble is tested in screen space and the rig in world space, hence the two pointer
    // positions.
    bool onBubble = BubbleUnderFinger(*view, pointerScreen);
    if (!onBubble && (w.X < min.X - kPickMargin || w.X > max.X + kPickMargin || w.Y < min.Y - kPickMargin ||
                      w.Y > max.Y + kPickMargin))
      continue;
    Platform::Vec3 centre = bounds->Center();
    // A bubble hit scores 0 whatever the multiplier, so no later candidate can beat it.
    double distance = onBubble ? 0 : Common::Vector(centre.X, centre.Y).GetDistance(w);
    double score = distance * GetTargetWeightMultiplier(*character);
    if (score < bestScore) {  // the earliest of equal scores wins
      bestScore = score;
      best = view;
    }
  }
  // Characters take precedence: interactables are looked up only when no character was hit.
  if (!best) isInteractableActive = QueryInteractables(w) > 0;
  SelectCharacter(best);
}

// Moves the highlight from the old view to the new one; null just clears the selection.
void PlayerInput::SelectCharacter(CharacterView* target) {
  CharacterView* selected = ViewOf(selectedCharacterView);
  // Clearing returns early only if the stored handle is empty too. A handle that still tests true
  // while its view can't be resolved goes on to be reset below.
  if (target == selected && (target || !selectedCharacterView)) return;
  if (selected) {
    auto character = selected->Character();
    const auto& local = WorldServices::Current().LocalCharacter;
    // The view losing the highlight gets the ring its character now deserves. The target chosen in
    // playerAI decides, and the local character's own target counts only when there is no such
    // choice.
    std::shared_ptr<Common::Character> chosen = playerAI ? playerAI->SelectedTarget() : nullptr;
    bool isTarget = chosen ? character == chosen : (local && local->Target() && character == local->Target());
    if (isTarget && local && character->FactionId == local->FactionId)
      selected->ShowAllyRing();
    else if (isTarget)
      selected->ShowEnemyRing();
    else
      selected->HideRing();
  }
  selectedCharacterView = Platform::HandleOf(target);
  if (target) target->ShowHighlightRing();
}

PlayerInput::ObjectInfo PlayerInput::ComputeObjectInfo(const Platform::Component& component) const {
  ObjectInfo info;
  Platform::Node& node = component.GetNode();
  info.Object = Platform::HandleOf(&node);
  Platform::Vec3 position = node.Position();
  info.Pos = {position.X, position.Y};
  if (auto* renderer = node.Find<Platform::Drawable>()) {
    Platform::Vec3 size = renderer->GetBounds().Size();
    // Half the average of width and height: a drawable 2 wide and 1 high gives 0.75.
    info.Footprint = (size.X + size.Y) * 0.25;
  } else {
    info.Footprint = Common::Tuning::Current()->General()->CharacterMinimumFootprint;
  }
  return info;
}

// Asks for a spot whose distance is based on both footprints, for example 0.5 + 0.75 = 1.25.
// Without a dungeon, local character or playerAI nothing moves, yet callers still go on to click
// or select.
void PlayerInput::ApproachObject(const Platform::Component& component) {
  auto dungeon = BoundDungeon();
  const auto& local = WorldServices::Current().LocalCharacter;
  if (!dungeon || !local || !playerAI) return;
  ObjectInfo info = ComputeObjectInfo(component);
  double footprint = local->Footprint();
  Common::Vector position = dungeon->GetInteractPositionNear(*local, info.Pos, footprint, footprint + info.Footprint);
  playerAI->MoveToLocation(position);
}

// Offers the tap to a character, then an interactable, then a selectable, and last the ground; the
// first taker ends it.
void PlayerInput::OnRelease(const Platform::Pointer& pointer) {
  // Must be set before UpdateSelection, whose bubble test reads it.
  pointerScreen = pointer.Position;
  isTapActive = false;
  isInteractableActive = false;
  if (!initialized || !playerAI) {
    SelectCharacter(nullptr);
    return;
  }
  // Pick again where the finger lifted: a quick tap can press and release before any frame has picked.
  UpdateSelection();
  if (CharacterView* selected = ViewOf(selectedCharacterView)) {
    if (auto* clickable = dynamic_cast<IClickableCharacterView*>(selected)) {
      ApproachObject(*selected);
      clickable->HandleClick();
    } else {
      playerAI->HandleCharacterTapped(selected->Character());
    }
    // Runs after the tap is handled, so the ring left behind reflects any target the tap has just
    // set.
    SelectCharacter(nullptr);
    return;
  }
  Common::Vector w = PointerWorld();
  size_t n = QueryInteractables(w);
  const auto& local = WorldServices::Current().LocalCharacter;
  // All hits are searched for an interactable before any selectable is considered, so an
  // interactable in hits[1] wins over a selectable in hits[0].
  for (size_t i = 0; i < n; ++i) {
    auto* interactable = FindOn<IInteractableObject>(hits[i]);
    if (!interactable) continue;
    auto interaction = interactable->Interaction();
    if (!interaction || !local) return;  // the object takes the tap even when it offers nothing
    playerAI->StartInteraction(interaction, interactable->GetInteractionPosition(*local));
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    auto* selectable = FindOn<ISelectableObject>(hits[i]);
    if (!selectable) continue;
    // Only a selectable that is also a Component has a node to walk to; Select is called either
    // way.
    if (auto* component = dynamic_cast<Platform::Component*>(selectable)) ApproachObject(*component);
    selectable->Select();
    return;
  }
  HandleGroundTapped(w);
  PlayMovementCursorAnimation({w.X, w.Y, 0});
}

}  // namespace Orrindel::Client
