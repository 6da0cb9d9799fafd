// One rig instance of a character's view, and everything the view does with it: dressing it from a list of
// skins, tinting slot groups, colouring, scaling and flashing it, turning it left or right, showing and hiding
// it, finding its attachment points, playing animation states through its state machine, playing whole
// animation definitions with their effects and sounds, and cancelling the effects it started. Owned by its
// CharacterView; the rig's nodes are the view's children in the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/battle/views/character_animation_state_machine.h"
#include "client/battle/views/character_attachment.h"
#include "client/battle/views/skeleton_color_flash.h"
#include "common/player/character_customization.h"
#include "platform/animation/rig_view.h"
#include "platform/scene/handle.h"
#include "platform/scene/node.h"

namespace Orrindel::Common {
class AnimationDefinition;
struct VisualEffectDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class SkeletalModelProxy {
 public:
  using Action = CharacterAnimationStateMachine::Action;

  // Spawns the rig asset under `parent` on the layer. Throws AssetError when there is no such asset, and
  // InvalidOperationError when the asset shows no rig.
  SkeletalModelProxy(const std::string& rigDefinitionId, Platform::Node& parent, std::string_view layerName);
  // Wraps a rig instance that is already spawned.
  explicit SkeletalModelProxy(Platform::Node& root);

  void SetShouldFlipX(bool faceLeft);
  bool IsFacingLeft() const { return isFacingLeft; }

  CharacterAnimationState CurrentState() const { return stateMachine->CurrentState(); }
  void OverrideDefault(CharacterAnimationState state, const std::optional<std::string>& animationId);
  bool IsStateAllowed(CharacterAnimationState state) const { return stateMachine->IsStateAllowed(state); }
  void SetState(CharacterAnimationState state, Action callback = {});
  void PlayAnimation(CharacterAnimationState state, const std::string& animationId, Action callback, float timeScale);
  void LoopAnimation(CharacterAnimationState state, const std::string& animationId);
  // The definition's clip, effects and sounds; without a clip the callback runs after the definition's total
  // time and the state is left alone. Null plays the state's default.
  void PlayAnimation(CharacterAnimationState state, const std::shared_ptr<Common::AnimationDefinition>& def,
                     Action callback, float timeScale);
  void PlayAnimatedEffect(const std::shared_ptr<Common::VisualEffectDefinition>& effect);
  void CancelActiveVisualEffects();
  size_t ActiveVisualEffectCount() const;

  // The first attachment point, in the order of the rig's tree, that answers to `name`; else the rig's node.
  Platform::Node& FindAttachment(const std::string& name) const;

  void SetSkins(const std::vector<std::string>& skinIds);
  void SetSkin(const std::string& skinId);
  void ApplyTint(const Common::CharacterCustomization::TintData& data);
  void SetColor(Platform::Color colour);
  void FlashColor(Platform::Color a, Platform::Color b, float frequency, int reps);
  void SetScale(Platform::Vec3 scale);
  void Show();
  void Hide();
  const Platform::RigClip* FindAnimation(const std::string& id) const;
  void ApplyOverlayAnimation(const std::string& name) { stateMachine->ApplyOverlayAnimation(name); }
  void ClearOverlayAnimation() { stateMachine->ClearOverlayAnimation(); }

  Platform::RigView* RigRenderer() const { return animationControl.Get(); }
  Platform::Node* Root() const { return root.Get(); }
  Platform::Node* RigNode() const { return rigGO.Get(); }
  SkeletonColorFlash* ColorFlash() const { return colorFlash.Get(); }
  CharacterAnimationStateMachine& StateMachine() const { return *stateMachine; }

 private:
  void SetUp();

  Platform::Handle<Platform::Node> root;
  Platform::Handle<Platform::Node> rigGO;
  Platform::Handle<Platform::RigView> animationControl;
  std::vector<Platform::Handle<CharacterAttachment>> characterAttachments;
  std::shared_ptr<CharacterAnimationStateMachine> stateMachine;
  Platform::Handle<SkeletonColorFlash> colorFlash;
  // Shared with the effect chains, which may settle after the proxy is gone.
  std::shared_ptr<std::vector<Platform::Handle<Platform::Node>>> activeVisualEffectGOs;
  bool isFacingLeft = false;
};

}  // namespace Orrindel::Client
