// The scene component that shows one character of the simulation: its rig, its movement smoothed toward the
// simulated position, its facing, its depth among the others, the ring under it, its overlay and the visuals
// of its status effects, and its reactions to the character's events. It reads the simulation and never
// changes it. The world controller creates one per character of a place; previews and story dialogs restyle
// theirs to stand still and emote; the town's scripted characters derive from it.
//
// Split by concern: character_view.cpp (set-up, styles, tear-down), character_view_frame.cpp (the per-frame
// step), character_view_look.cpp (skins, rigs, effects, rings), character_view_reactions.cpp and
// character_view_events.cpp (what each event shows), projectile.cpp (launches).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "client/battle/overlays/character_info_ticker.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/views/character_view_world.h"
#include "client/battle/views/skeletal_model_proxy.h"
#include "common/foundation/event_manager.h"
#include "common/simulation/character.h"
#include "platform/assets/template_fields.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/component.h"

namespace Orrindel::Common {
class EmoteDefinition;
class InteractionDefinition;
class ProjectileDefinition;
class SkillActionDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class CharacterView : public Platform::Component {
 public:
  enum class TrackingStyle : int { None = 0, EmoteOnly = 1, Full = 2 };
  struct ControllerState {
    enum class StateType : int { Run = 0, Teleport = 1, HitReel = 2 };
    StateType Type = StateType::Run;
    float Duration = 0;  // seconds of a teleport
    Platform::Vec2 StartPos;
    float ElapsedTime = 0;
  };
  struct OverlayAnimationEntry {
    Platform::Handle<Platform::Node> Effect;
    int ReferenceCount = 0;
  };
  using CharacterPtr = std::shared_ptr<Common::Character>;
  using AnimationPtr = std::shared_ptr<Common::AnimationDefinition>;
  using Action = SkeletalModelProxy::Action;

  // Set in the template.
  std::shared_ptr<const Platform::Template> infoTickerPrefab;  // empty: the overlay's own ticker, if any
  std::shared_ptr<const Platform::Template> uiPrefab;          // empty: the view has no overlay
  Platform::Handle<Platform::SpriteView> targetMarker;         // the ring; may be empty

  static constexpr auto Fields() {
    using T = CharacterView;
    return std::tuple{Field{"infoTickerPrefab", &T::infoTickerPrefab}, Field{"uiPrefab", &T::uiPrefab},
                      Field{"targetMarker", &T::targetMarker}};
  }

  ~CharacterView() override;

  // ---- set-up and styles
  void Init(CharacterViewWorld* world, CharacterPtr character, const std::string& layerName, TrackingStyle style,
            bool left);
  // The same with the rigs spawned over frames; run it with StartRoutine.
  Platform::Routine InitAsync(CharacterViewWorld* world, CharacterPtr character, std::string layerName,
                              TrackingStyle style, bool left);
  CharacterOverlayUI* InitUI(Platform::Node& parent, bool showHealthbar);
  void SetTrackingStyle(TrackingStyle style, bool faceLeft, const std::optional<std::string>& overrideIdle);
  void DestroyUI();
  void HandleSpawn();
  void FinalizeCreate();
  void DieAndDestroy() { isDeathQueued = true; }
  void SimpleDestroy() { GetNode().Destroy(); }
  void UpdateUIStyle();

  // ---- look
  void ShowPlayerRing();
  void ShowAllyRing();
  void ShowEnemyRing();
  void ShowHighlightRing();
  void HideRing();
  bool IsFacingLeft();
  std::vector<std::string> SkinIds() const;
  void UpdateSkin();
  void SetActiveModelProxy(SkeletalModelProxy* proxy);
  void AddOverlayAnimation(const std::shared_ptr<Common::VisualEffectDefinition>& anim);
  void RemoveOverlayAnimation(const std::shared_ptr<Common::VisualEffectDefinition>& anim);
  Platform::RigView* RigRenderer() const { return activeModelProxy ? activeModelProxy->RigRenderer() : nullptr; }

  // ---- reactions
  void PlayAnimation(CharacterAnimationState state, const AnimationPtr& def, Action callback = {}, float timeScale = 1);
  void PlayEmote(const std::shared_ptr<Common::EmoteDefinition>& emote);
  void ShowTargetArrow();
  void PlaySpawnAnimation();
  void SpawnBossNameOverlay();
  void SpawnInfoTicker(Common::SkillResistanceOutcome outcome);
  void SpawnInfoTicker(Common::AttackResult result);
  void SpawnInfoTicker(const std::string& message);
  void SpawnProjectile(const std::shared_ptr<Common::ProjectileDefinition>& projectileData, const CharacterPtr& target,
                       float weaponImpactDelay);
  void SpawnProjectile(const std::shared_ptr<Common::ProjectileDefinition>& projectileData, Platform::Vec3 destPosition,
                       float weaponImpactDelay);

  // ---- what others read
  const CharacterPtr& Character() const { return character; }
  CharacterOverlayUI* OverlayUI() const;
  bool ForceUseDefaultSkin() const { return forceUseDefaultSkin; }
  void SetForceUseDefaultSkin(bool value) { forceUseDefaultSkin = value; }
  TrackingStyle Style() const { return trackingStyle; }
  const ControllerState& CurrentControllerState() const { return currentState; }
  SkeletalModelProxy* ActiveModelProxy() const { return activeModelProxy; }
  SkeletalModelProxy* MainModelProxy() const { return mainModelProxy.get(); }
  SkeletalModelProxy* PolymorphProxy() const { return polymorphProxy.get(); }
  const std::map<const Common::VisualEffectDefinition*, OverlayAnimationEntry>& OverlayAnimations() const {
    return overlayAnimations;
  }
  bool IsDying() const { return isDying; }

 protected:
  // The per-frame step; the town's characters run their own timers first, then this.
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  // character_view.cpp
  void SetUpRigs(TrackingStyle style, bool left);
  void Subscribe(TrackingStyle style);
  void Unsubscribe(TrackingStyle style);
  void WireHandlers(bool add, bool full);
  void OnPlayerCharacterSet(std::string_view, Object*, const std::any&);
  CharacterViewWorld* World() const;
  std::shared_ptr<Common::Dungeon> CurrentDungeon() const;
  bool InSocialDungeon() const;
  bool IsBoss() const;
  // character_view_frame.cpp
  void Move(Platform::Vec2 target, float dt);
  void UpdateDepth();
  void ShowRing(Platform::Color colour);

  // character_view_reactions.cpp / character_view_events.cpp: the character's events
  void OnAttack(const CharacterPtr& attacker, const CharacterPtr& target,
                const std::shared_ptr<Common::AttackInfo>& attackInfo,
                const std::shared_ptr<Common::ProjectileDefinition>& projectile);
  void OnAttackImpact(const std::shared_ptr<Common::DungeonEntity>& source, const CharacterPtr& target,
                      const AnimationPtr& animationDef);
  void OnSkillAction(const CharacterPtr& attacker, const std::shared_ptr<Common::SkillActionDefinition>& action,
                     const Common::Character::CharacterList& targets, Common::Vector location);
  void OnSkillImpact(Common::SkillResistanceOutcome outcome, const std::shared_ptr<Common::DungeonEntity>& source,
                     const CharacterPtr& target, const AnimationPtr& animationDef);
  void OnDamage(const CharacterPtr& target, Common::DamageInfo& damageInfo);
  void OnHeal(const CharacterPtr& target, int health);
  void OnAnimation(const CharacterPtr& actor, const AnimationPtr& animationDef);
  void OnEmote(const CharacterPtr& c, const std::shared_ptr<Common::EmoteDefinition>& emote);
  void OnCustomizationChanged(const CharacterPtr& c);
  void OnEquip(const CharacterPtr& c, const std::shared_ptr<Common::Item>& item, bool equipped);
  void OnUpdateItemVisibility(const CharacterPtr& c, const std::shared_ptr<Common::Item>& item);
  void OnNameChanged(const CharacterPtr& c);
  void OnFaint(const CharacterPtr& c);
  void OnRespawn(const CharacterPtr& c);
  void OnActivate(const CharacterPtr& c);
  void OnEffectAdded(const CharacterPtr& c, const std::shared_ptr<Common::EffectBase>& effect);
  void OnEffectRemoved(const CharacterPtr& c, const std::shared_ptr<Common::EffectBase>& effect);
  void OnInteractionStart(const CharacterPtr& c, const std::shared_ptr<Common::InteractionDefinition>& interaction);
  void OnInteractionStop(const CharacterPtr& c, const std::shared_ptr<Common::InteractionDefinition>& interaction);
  void OnInteractionFinish(const CharacterPtr& c, const std::shared_ptr<Common::InteractionDefinition>& interaction);
  void OnShowMessage(const CharacterPtr& c, const std::optional<std::string>& message);
  void OnStatusConditionAdded(const CharacterPtr& c, Common::StatusCondition condition);
  void OnStatusConditionRemoved(const CharacterPtr& c, Common::StatusCondition condition);
  CharacterInfoTicker* Ticker() const;
  void ShowName(CharacterOverlayUI& overlay) const;

  CharacterPtr character;
  Platform::Handle<Platform::Component> worldComponent;  // when the world is a scene component
  CharacterViewWorld* world = nullptr;
  SkeletalModelProxy* activeModelProxy = nullptr;
  std::unique_ptr<SkeletalModelProxy> mainModelProxy;
  std::unique_ptr<SkeletalModelProxy> polymorphProxy;
  std::map<const Common::VisualEffectDefinition*, OverlayAnimationEntry> overlayAnimations;
  // Keeps the definitions keyed above alive while their effect shows.
  std::map<const Common::VisualEffectDefinition*, std::shared_ptr<Common::VisualEffectDefinition>> overlayDefinitions;
  Platform::Handle<Platform::Node> overlayNode;
  Platform::Handle<Platform::Node> tickerNode;
  bool forceUseDefaultSkin = false;
  bool isDeathQueued = false;
  bool isDying = false;
  bool shouldFaceLeft = false;
  bool initiallyFacingLeft = false;
  bool listeningForPlayer = false;
  TrackingStyle trackingStyle = TrackingStyle::None;
  ControllerState currentState;
};

}  // namespace Orrindel::Client
