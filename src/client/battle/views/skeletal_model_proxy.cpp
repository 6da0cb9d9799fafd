/*
 * Wraps one spawned rig: SetUp finds the skeleton, gathers the attachment points and adds the
 * state machine and colour flash that later calls need. Clips go through the state machine, while
 * the effects and sounds of a definition start beside them. Skins, tints, colours, scale and
 * visibility reach the rig through handles checked on each call, so they do nothing once it is
 * gone. Show and Hide switch the node that carries the skeleton.
 */
#include "client/battle/views/skeletal_model_proxy.h"

#include <algorithm>

#include "base/error.h"
#include "client/battle/views/execute_after_delay.h"
#include "client/battle/views/view_services.h"
#include "common/data/animation_definition.h"
#include "platform/text/text_color.h"

namespace Orrindel::Client {

SkeletalModelProxy::SkeletalModelProxy(const std::string& rigDefinitionId, Platform::Node& parent,
                                       std::string_view layerName)
    : SkeletalModelProxy(ViewServices::Current().Spawn(rigDefinitionId, &parent, layerName)) {}

// The other constructor spawns the rig and delegates here, so SetUp runs exactly once in either
// case.
SkeletalModelProxy::SkeletalModelProxy(Platform::Node& spawned) : root(Platform::HandleOf(&spawned)) { SetUp(); }

void SkeletalModelProxy::SetUp() {
  Platform::Node& top = *root;
  Platform::RigView* rig = top.FindDown<Platform::RigView>(true);
  // Everything below needs the skeleton, so construction fails here rather than leaving a proxy
  // with nothing to drive.
  if (!rig) throw InvalidOperationError("The rig " + top.Path() + " has no skeleton to show.");
  animationControl = Platform::HandleOf(rig);
  rigGO = Platform::HandleOf(&rig->GetNode());
  top.SetLocalPosition({0, 0, 0});
  isFacingLeft = false;

  // Every point of the rig answers to its own name, after the points that the template names itself.
  if (const Platform::RigData* data = rig->Data())
    for (const Platform::RigPoint& point : data->Points())
      if (Platform::Node* node = rig->PointNode(point.Name); node && !node->Find<CharacterAttachment>())
        node->AddComponent<CharacterAttachment>().ids = {point.Name};
  // Gathered only after the loop above, so that the points it has just added are found together
  // with the template's own.
  for (CharacterAttachment* attachment : top.FindAllDown<CharacterAttachment>(true))
    characterAttachments.push_back(Platform::HandleOf(attachment));

  stateMachine = std::make_shared<CharacterAnimationStateMachine>(animationControl);
  auto& flash = rigGO->AddComponent<SkeletonColorFlash>();
  flash.Init(animationControl);
  colorFlash = Platform::HandleOf(&flash);
  activeVisualEffectGOs = std::make_shared<std::vector<Platform::Handle<Platform::Node>>>();
}

// The remembered direction lets repeated calls leave the node alone. Facing left is a half turn
// about the y axis rather than a negative scale: true sets y to 180, false to 0, and x and z keep
// their angles.
void SkeletalModelProxy::SetShouldFlipX(bool faceLeft) {
  if (faceLeft == isFacingLeft) return;
  isFacingLeft = faceLeft;
  if (Platform::Node* top = root.Get()) {
    Platform::Vec3 euler = top->LocalEuler();
    top->SetLocalEuler({euler.X, faceLeft ? 180.0 : 0.0, euler.Z});
  }
}

void SkeletalModelProxy::OverrideDefault(CharacterAnimationState state, const std::optional<std::string>& id) {
  stateMachine->OverrideDefault(state, id);
}

void SkeletalModelProxy::SetState(CharacterAnimationState state, Action callback) {
  stateMachine->SetState(state, std::move(callback));
}

void SkeletalModelProxy::PlayAnimation(CharacterAnimationState state, const std::string& animationId, Action callback,
                                       float timeScale) {
  // The false asks for a single play, where LoopAnimation passes true.
  stateMachine->SetState(state, animationId, false, std::move(callback), timeScale);
}

void SkeletalModelProxy::LoopAnimation(CharacterAnimationState state, const std::string& animationId) {
  stateMachine->SetState(state, animationId, true, {}, 1);
}

void SkeletalModelProxy::PlayAnimation(CharacterAnimationState state,
                                       const std::shared_ptr<Common::AnimationDefinition>& def, Action callback,
                                       float timeScale) {
  // Without a definition only the state changes; there are no effects or sounds, and the callback
  // goes along to the state machine.
  if (!def) {
    stateMachine->SetState(state, std::move(callback));
    return;
  }
  // A definition may have effects and sounds but no clip. The callback then waits for TotalTime
  // instead of a clip's end: with 0.8 it runs after 0.8 s, or at once if the rig's node is
  // inactive. timeScale reaches only the clip, not this wait or the sound delays.
  if (def->SkeletonAnimation) {
    PlayAnimation(state, *def->SkeletonAnimation, std::move(callback), timeScale);
  } else if (callback) {
    if (Platform::RigView* rig = animationControl.Get()) ExecuteAfterDelay(*rig, def->TotalTime, std::move(callback));
  }
  for (const auto& effect : def->Effects)
    if (effect) PlayAnimatedEffect(effect);
  const ViewServices& services = ViewServices::Current();
  for (const auto& sound : def->Sounds)
    if (services.PlaySound) services.PlaySound(sound.Id, sound.Delay);
}

void SkeletalModelProxy::CancelActiveVisualEffects() {
  // An effect that has already destroyed itself leaves an empty handle, which is skipped here and
  // dropped by the clear.
  for (auto& effect : *activeVisualEffectGOs)
    if (Platform::Node* node = effect.Get()) node->Destroy();
  activeVisualEffectGOs->clear();
}

size_t SkeletalModelProxy::ActiveVisualEffectCount() const {
  // Handles whose node is gone are not counted: three handles with one effect finished give 2.
  return static_cast<size_t>(std::count_if(activeVisualEffectGOs->begin(), activeVisualEffectGOs->end(),
                                           [](const auto& effect) { return static_cast<bool>(effect); }));
}

// The first point that answers to the name wins. An unknown name gives the rig's own node, so an
// overlay or projectile still gets a place; the rig must exist for that, as the handle is
// dereferenced.
Platform::Node& SkeletalModelProxy::FindAttachment(const std::string& name) const {
  for (const auto& attachment : characterAttachments)
    if (CharacterAttachment* point = attachment.Get(); point && point->ContainsId(name)) return point->GetNode();
  return *rigGO;
}

void SkeletalModelProxy::SetSkins(const std::vector<std::string>& skinIds) {
  if (Platform::RigView* rig = animationControl.Get()) rig->SetSkins(skinIds);
}

void SkeletalModelProxy::SetSkin(const std::string& skinId) {
  if (Platform::RigView* rig = animationControl.Get()) rig->SetSkin(skinId);
}

void SkeletalModelProxy::ApplyTint(const Common::CharacterCustomization::TintData& data) {
  // Text that does not parse as a colour tints white instead of failing.
  Platform::Color colour = Platform::ParseColorText(data.Color).value_or(Platform::Color::White());
  if (Platform::RigView* rig = animationControl.Get()) rig->TintSlots(data.Prefix, colour);
}

void SkeletalModelProxy::SetColor(Platform::Color colour) {
  if (Platform::RigView* rig = animationControl.Get(); rig && rig->HasRig()) rig->Pose().SetColor(colour);
}

void SkeletalModelProxy::FlashColor(Platform::Color a, Platform::Color b, float frequency, int reps) {
  // One repetition is the whole way from a to b and back, and the rig ends in colour a.
  if (SkeletonColorFlash* flash = colorFlash.Get()) flash->Execute(a, b, frequency, reps);
}

void SkeletalModelProxy::SetScale(Platform::Vec3 scale) {
  if (Platform::Node* node = rigGO.Get()) node->SetLocalScale(scale);
}

void SkeletalModelProxy::Show() {
  if (Platform::Node* node = rigGO.Get()) node->SetActive(true);
}

void SkeletalModelProxy::Hide() {
  if (Platform::Node* node = rigGO.Get()) node->SetActive(false);
}

const Platform::RigClip* SkeletalModelProxy::FindAnimation(const std::string& id) const {
  Platform::RigView* rig = animationControl.Get();
  // Null when the rig is gone or has no data, so callers must check the result.
  return rig && rig->Data() ? rig->Data()->FindClip(id) : nullptr;
}

}  // namespace Orrindel::Client
