/*
 * Builds the rigs and overlay that show one character, switches them between tracking styles and
 * takes them down again. Init and InitAsync both store the world and the character, create the
 * model proxies and end in SetUpRigs, which dresses the rigs before SetTrackingStyle subscribes to
 * the character's events. InitUI attaches the overlay to the main rig's head, so it must come
 * after either of them has finished. Overlay and ticker are kept as node handles and looked up at
 * each use, so callers have to expect null. OnDestroyed reuses the style switch with None to drop
 * the subscriptions.
 */
#include "client/battle/views/character_view.h"

#include "client/battle/views/view_services.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/effect_base.h"
#include "platform/animation/rig_view.h"
#include "platform/text/text_color.h"

namespace Orrindel::Client {
namespace {

constexpr std::string_view kPlayerCharacterSet = "WorldController:PlayerCharacterSet";
constexpr float kNamePulseSeconds = 2;

// Y doubles as depth, so (3, 5) becomes (3, 5, 5) and characters lower in the room are drawn
// nearer. In Full style within a dungeon, UpdateDepth replaces this with a depth relative to the
// room.
Platform::Vec3 WithDepth(Common::Vector v) { return {v.X, v.Y, v.Y}; }

}  // namespace

CharacterView::~CharacterView() = default;

CharacterViewWorld* CharacterView::World() const {
  // A world that is a scene component counts as gone once it is destroyed.
  if (worldComponent.Raw() && !worldComponent) return nullptr;
  // A world that is not a component leaves the handle empty, so its plain pointer is returned
  // unchecked; its owner must keep it alive as long as the view may use it.
  return world;
}

std::shared_ptr<Common::Dungeon> CharacterView::CurrentDungeon() const {
  return character ? character->GetDungeon() : nullptr;
}

bool CharacterView::InSocialDungeon() const {
  auto dungeon = CurrentDungeon();
  return dungeon && dungeon->Definition() &&
         dungeon->Definition()->Type == Common::DungeonDefinition::DungeonType::Social;
}

bool CharacterView::IsBoss() const { return character && character->Definition() && character->Definition()->IsBoss; }

void CharacterView::Init(CharacterViewWorld* worldController, CharacterPtr shown, const std::string& layerName,
                         TrackingStyle style, bool left) {
  world = worldController;
  worldComponent = Platform::HandleOf(dynamic_cast<Platform::Component*>(worldController));
  character = std::move(shown);
  mainModelProxy = std::make_unique<SkeletalModelProxy>(character->Rig(), GetNode(), layerName);
  // Not owned: it points into mainModelProxy or polymorphProxy, whichever is showing.
  activeModelProxy = mainModelProxy.get();
  if (style == TrackingStyle::Full) {
    // The shape's rig is made up front, so that a polymorph during battle only has to swap
    // proxies. Other styles never create it.
    auto shape = character->PolymorphDefinition();
    if (!shape) throw NullReferenceError("The tuning names no shape for a polymorphed character.");
    polymorphProxy = std::make_unique<SkeletalModelProxy>(shape->Rig, GetNode(), layerName);
  }
  SetUpRigs(style, left);
}

Platform::Routine CharacterView::InitAsync(CharacterViewWorld* worldController, CharacterPtr shown,
                                           std::string layerName, TrackingStyle style, bool left) {
  world = worldController;
  worldComponent = Platform::HandleOf(dynamic_cast<Platform::Component*>(worldController));
  character = std::move(shown);
  // A character without a definition is a player and uses the shared player rig.
  std::string rig = character->Definition() ? character->Definition()->Rig : std::string(Common::Character::PlayerRig);
  const ViewServices& services = ViewServices::Current();
  if (style == TrackingStyle::Full) {
    auto shape = character->PolymorphDefinition();
    if (!shape) throw NullReferenceError("The tuning names no shape for a polymorphed character.");
    // While the routine waits for its rigs, activeModelProxy is still null and OnFrame returns at
    // once. InitUI dereferences the main proxy, so it cannot be called until the routine is done.
    Platform::Handle<Platform::Node> spawned = co_await services.SpawnAsync(shape->Rig, Platform::HandleOf(&GetNode()));
    polymorphProxy = std::make_unique<SkeletalModelProxy>(*spawned);
  }
  Platform::Handle<Platform::Node> spawned = co_await services.SpawnAsync(rig, Platform::HandleOf(&GetNode()));
  mainModelProxy = std::make_unique<SkeletalModelProxy>(*spawned);
  activeModelProxy = mainModelProxy.get();
  if (!layerName.empty()) SceneObjectUtils::SetLayer(*spawned, Platform::Layers::Named(layerName));
  SetUpRigs(style, left);
}

void CharacterView::SetUpRigs(TrackingStyle style, bool left) {
  if (const auto& def = character->Definition()) {
    // Colour text that cannot be parsed falls back to white.
    if (def->Tint) mainModelProxy->SetColor(Platform::ParseColorText(*def->Tint).value_or(Platform::Color::White()));
    // A scale of zero or less keeps the size the rig came with.
    if (def->Scale > 0) mainModelProxy->SetScale({def->Scale, def->Scale, def->Scale});
  }
  if (Platform::SpriteView* ring = targetMarker.Get()) {
    double footprint = character->Footprint();
    ring->GetNode().SetLocalScale({footprint, footprint, footprint});
  }
  UpdateSkin();
  // Effects already running raise no event for this view, so they are added by hand. On first
  // set-up trackingStyle is still None, which keeps the SetTrackingStyle call below from clearing
  // them again.
  for (const auto& effect : character->Effects)
    if (effect && effect->Animation) AddOverlayAnimation(effect->Animation);
  if (polymorphProxy) {
    auto shape = character->PolymorphDefinition();
    polymorphProxy->SetSkins(shape->Skins);
    polymorphProxy->SetScale({shape->Scale, shape->Scale, shape->Scale});
    polymorphProxy->Hide();
  }
  // Comes last because it subscribes to events, whose handlers expect the rigs to be dressed.
  SetTrackingStyle(style, left, std::nullopt);
}

CharacterOverlayUI* CharacterView::OverlayUI() const {
  Platform::Node* node = overlayNode.Get();
  return node ? node->Find<CharacterOverlayUI>() : nullptr;
}

// The separately spawned ticker wins; otherwise one inside the overlay template is used.
CharacterInfoTicker* CharacterView::Ticker() const {
  if (Platform::Node* node = tickerNode.Get()) return node->Find<CharacterInfoTicker>();
  Platform::Node* overlay = overlayNode.Get();
  return overlay ? overlay->FindDown<CharacterInfoTicker>(true) : nullptr;
}

void CharacterView::ShowName(CharacterOverlayUI& overlay) const {
  // Names are chosen by players: shown as written, with only a bot's marking as markup.
  overlay.SetCharacterName(UIUtils::FormattedName(character->Name().value_or(""), character->IsBot));
}

CharacterOverlayUI* CharacterView::InitUI(Platform::Node& parent, bool showHealthbar) {
  if (!uiPrefab) return nullptr;
  Platform::Node& spawned = SceneObjectUtils::SpawnPrefab(*uiPrefab, &parent);
  overlayNode = Platform::HandleOf(&spawned);
  CharacterOverlayUI* overlay = spawned.Find<CharacterOverlayUI>();
  if (!overlay) {
    // Destroyed before the throw so that a template lacking the component leaves no stray node in
    // the scene.
    spawned.Destroy();
    throw NullReferenceError("The overlay template " + uiPrefab->Path() + " has no character overlay.");
  }
  overlay->Init(Platform::HandleOf(&mainModelProxy->FindAttachment("head")), showHealthbar);
  // Holds a handle, not a bare pointer, because the overlay hangs under another parent and may
  // outlive the view. The rig is read at each call, so the bounds follow a swap to the polymorph
  // shape.
  overlay->PictureBounds = [self = Platform::HandleOf(this)]() -> std::optional<Platform::Bounds> {
    Platform::RigView* rig = self ? self->RigRenderer() : nullptr;
    if (!rig || !rig->GetNode().ActiveInHierarchy()) return std::nullopt;
    return rig->GetBounds();
  };
  // Spawned under the overlay's node, which is why DestroyUI only clears the ticker's handle.
  if (infoTickerPrefab) tickerNode = Platform::HandleOf(&SceneObjectUtils::SpawnPrefab(*infoTickerPrefab, &spawned));
  // Keeps a second InitUI, after DestroyUI for instance, from registering the listener twice.
  if (!listeningForPlayer) {
    Common::GlobalEventManager::Instance().AddListener(kPlayerCharacterSet, Platform::HandleOf(this),
                                                       &CharacterView::OnPlayerCharacterSet);
    listeningForPlayer = true;
  }
  UpdateUIStyle();
  // Characters with a definition show a blank name; players show theirs, pulsed on arrival except
  // in social dungeons.
  if (character->Definition()) {
    overlay->SetCharacterName("");
  } else {
    overlay->ShowName();
    ShowName(*overlay);
    if (!InSocialDungeon()) overlay->PulseName(kNamePulseSeconds);
  }
  return overlay;
}

void CharacterView::OnPlayerCharacterSet(std::string_view, Object*, const std::any&) { UpdateUIStyle(); }

void CharacterView::UpdateUIStyle() {
  auto local = ViewServices::Current().Local();
  CharacterOverlayUI* overlay = OverlayUI();
  if (!character || !character->IsActive || !local || !overlay) return;
  using Style = CharacterOverlayUI::VisualStyle;
  // Identity is tested first, since the local player also shares its own faction and would
  // otherwise be styled as an ally.
  overlay->SetStyle(local == character                         ? Style::Player
                    : local->FactionId == character->FactionId ? Style::Ally
                                                               : Style::Enemy);
}

void CharacterView::DestroyUI() {
  if (Platform::Node* node = overlayNode.Get()) node->Destroy();
  overlayNode = {};
  tickerNode = {};
}

void CharacterView::HandleSpawn() {
  if (!character || !character->IsActive) return;
  PlaySpawnAnimation();
  if (IsBoss()) SpawnBossNameOverlay();
}

void CharacterView::FinalizeCreate() {
  // A character that had already fainted before the view existed raises no event for it, so the
  // reaction is run directly.
  if (character && character->Health <= 0) OnFaint(character);
}

void CharacterView::SetTrackingStyle(TrackingStyle style, bool faceLeft,
                                     const std::optional<std::string>& overrideIdle) {
  // Must use the old style, before trackingStyle changes, so that what is removed matches what was
  // added.
  Unsubscribe(trackingStyle);
  if (trackingStyle == TrackingStyle::Full) {
    for (auto& [definition, entry] : overlayAnimations)
      if (Platform::Node* effect = entry.Effect.Get()) effect->Destroy();
    overlayAnimations.clear();
    overlayDefinitions.clear();
  }
  trackingStyle = style;
  // The old style may end while the polymorph shape is showing.
  SetActiveModelProxy(mainModelProxy.get());
  shouldFaceLeft = initiallyFacingLeft = faceLeft;
  if (activeModelProxy) activeModelProxy->SetShouldFlipX(faceLeft);
  if (style == TrackingStyle::EmoteOnly)
    GetNode().SetLocalPosition({0, 0, 0});
  else if (style == TrackingStyle::Full && character)
    GetNode().SetLocalPosition(WithDepth(character->Position));
  Subscribe(style);
  if (!character || style == TrackingStyle::None || !activeModelProxy) return;
  // Only Full follows the idle of the character's current state; overrideIdle has no effect there.
  std::string idle = style == TrackingStyle::Full ? character->IdleAnimation()
                                                  : overrideIdle.value_or(character->DefaultIdleAnimation());
  activeModelProxy->OverrideDefault(CharacterAnimationState::Idle, idle);
  activeModelProxy->OverrideDefault(CharacterAnimationState::Run, character->RunAnimation());
  // Passing through None makes the next line a change of state even if the proxy was already idle.
  activeModelProxy->SetState(CharacterAnimationState::None);
  activeModelProxy->SetState(CharacterAnimationState::Idle);
}

void CharacterView::OnDestroyed() {
  if (character) SetTrackingStyle(TrackingStyle::None, false, std::nullopt);
  if (listeningForPlayer)
    Common::GlobalEventManager::Instance().RemoveListener(kPlayerCharacterSet, Platform::HandleOf(this),
                                                          &CharacterView::OnPlayerCharacterSet);
  listeningForPlayer = false;
  // The overlay is not a child of this node, so it has to be destroyed explicitly.
  DestroyUI();
}

}  // namespace Orrindel::Client
