// Decides which animation request of a character's rig may interrupt the one playing, picks each state's
// default clip, plays it on track 0 of the rig, falls back to None when a one-shot finishes, and runs the
// requester's callback exactly once. One per rig; owned by the rig's SkeletalModelProxy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/animation/rig_view.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

enum class CharacterAnimationState : int { None = 0, Idle, Run, Attack, Skill, Hurt, SkillImpact, Death, Emote };

std::string_view ToString(CharacterAnimationState state);

class CharacterAnimationStateMachine : public std::enable_shared_from_this<CharacterAnimationStateMachine> {
 public:
  using Action = std::function<void()>;

  struct DefaultInfo {
    std::optional<std::string> AnimationName;  // absent: the state asks for nothing
    bool IsLooping = false;
  };
  struct TransitionInfo {
    CharacterAnimationState From = CharacterAnimationState::None;
    CharacterAnimationState To = CharacterAnimationState::None;
    bool QueueAnimation = false;  // start after the current clip instead of replacing it
  };
  // Stands for every change from or to None.
  static const TransitionInfo DefaultTransition;

  // Always made shared: the rig's clip events hold it weakly.
  explicit CharacterAnimationStateMachine(Platform::Handle<Platform::RigView> skeletonAnimation);

  CharacterAnimationState CurrentState() const { return currentState; }
  // Whether the change is allowed, with the entry that allows it.
  std::optional<TransitionInfo> IsTransitionAllowed(CharacterAnimationState from, CharacterAnimationState to) const;
  bool IsStateAllowed(CharacterAnimationState state) const;

  // The state with its default clip, once, at normal speed.
  void SetState(CharacterAnimationState state, Action callback = {});
  // The state with the named clip (absent: its default). A refused change, a state without a clip to play and
  // a clip the rig lacks all run the callback at once.
  void SetState(CharacterAnimationState state, const std::optional<std::string>& name, bool loop, Action callback,
                float timeScale);
  // Replaces the default clip of a state that has one; absent makes later requests for it play nothing.
  void OverrideDefault(CharacterAnimationState state, const std::optional<std::string>& animationId);
  const DefaultInfo* Default(CharacterAnimationState state) const;

  // A clip looped on track 1 over whatever track 0 plays, and its end once its current loop completes.
  void ApplyOverlayAnimation(const std::string& name);
  void ClearOverlayAnimation();

  void AddTransition(TransitionInfo transition);

 private:
  void Play(CharacterAnimationState state, const std::string& name, bool loop, Action callback, float timeScale,
            const TransitionInfo& transition);

  Platform::Handle<Platform::RigView> skeletonAnimation;
  std::map<CharacterAnimationState, DefaultInfo> defaults;
  std::map<CharacterAnimationState, std::map<CharacterAnimationState, TransitionInfo>> transitions;
  CharacterAnimationState currentState = CharacterAnimationState::None;
};

}  // namespace Orrindel::Client
