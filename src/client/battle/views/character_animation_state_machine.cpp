/*
 * Gates and plays a character's animation requests. SetState looks the change up in the transition
 * table, settles on a clip and passes it to Play, which puts it on track 0, attaches the listeners
 * and only then records the new state. When a one-shot completes, its listener sets the state back
 * to None, from which any state may follow. The overlay methods work on track 1 and touch neither
 * the table nor the current state.
 */
#include "client/battle/views/character_animation_state_machine.h"

#include <memory>
#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "client/framework/config/configuration_manager.h"

namespace Orrindel::Client {

using State = CharacterAnimationState;

// It does not queue, so a clip started from None replaces what track 0 holds.
const CharacterAnimationStateMachine::TransitionInfo CharacterAnimationStateMachine::DefaultTransition{
    State::None, State::None, false};

// The names stand in the order of the enum, so a new state needs its name at the same place: Death
// is 7 and reads names[7]. A value outside the table, negative ones included, gives "Unknown".
std::string_view ToString(CharacterAnimationState state) {
  static constexpr std::string_view names[] = {"None", "Idle",        "Run",   "Attack", "Skill",
                                               "Hurt", "SkillImpact", "Death", "Emote"};
  auto index = static_cast<size_t>(state);
  return index < std::size(names) ? names[index] : "Unknown";
}

CharacterAnimationStateMachine::CharacterAnimationStateMachine(Platform::Handle<Platform::RigView> skeleton)
    : skeletonAnimation(std::move(skeleton)) {
  // Skill and Emote get no default, so a request for them must name its clip.
  defaults[State::Idle] = {"idle", true};
  defaults[State::Run] = {"run", true};
  defaults[State::Attack] = {"attack", false};
  defaults[State::Hurt] = {"hurt", false};
  defaults[State::SkillImpact] = {"hurt", false};
  defaults[State::Death] = {"death", false};

  // Rows are the state playing, the lists the states that may replace it. Death has no way out but None.
  const std::pair<State, std::vector<State>> table[] = {
      {State::Idle,
       {State::Run, State::Attack, State::Skill, State::Hurt, State::SkillImpact, State::Death, State::Emote}},
      {State::Run, {State::Idle, State::Attack, State::Skill, State::Death}},
      {State::Attack, {State::Attack, State::Skill, State::Death}},
      {State::Skill, {State::Skill, State::Death}},
      {State::Hurt, {State::Attack, State::Skill, State::Death}},
      {State::SkillImpact, {State::Attack, State::Skill, State::Death}},
      {State::Emote, {State::Run, State::Attack, State::Skill, State::Death, State::Emote}},
  };
  // A state may restart only if its row lists itself: Attack may follow Attack, but a second Run
  // is refused and the running loop is not disturbed. Hurt does not list Run or Idle, so these
  // wait until it has finished and the state is None.
  for (const auto& [from, targets] : table)
    for (State to : targets) AddTransition({from, to, false});
}

// An entry for the same pair is replaced, so a later call can turn queueing on for a change the
// constructor set up.
void CharacterAnimationStateMachine::AddTransition(TransitionInfo transition) {
  transitions[transition.From][transition.To] = transition;
}

std::optional<CharacterAnimationStateMachine::TransitionInfo> CharacterAnimationStateMachine::IsTransitionAllowed(
    State from, State to) const {
  // Tested ahead of the table, which has no row for None or Death: Death to None passes here,
  // while Death to Run finds no row and is refused.
  if (from == State::None || to == State::None) return DefaultTransition;
  auto row = transitions.find(from);
  if (row == transitions.end()) return std::nullopt;
  auto entry = row->second.find(to);
  if (entry == row->second.end()) return std::nullopt;
  return entry->second;
}

// The state already playing counts as allowed even if its row does not list it. SetState is
// stricter: for Run during Run it starts nothing and just runs the callback.
bool CharacterAnimationStateMachine::IsStateAllowed(State state) const {
  return state == currentState || IsTransitionAllowed(currentState, state).has_value();
}

// Null for a state without a default. The pointer leads into the map, so a later OverrideDefault
// shows through it.
const CharacterAnimationStateMachine::DefaultInfo* CharacterAnimationStateMachine::Default(State state) const {
  auto found = defaults.find(state);
  return found == defaults.end() ? nullptr : &found->second;
}

void CharacterAnimationStateMachine::SetState(State state, Action callback) {
  SetState(state, std::nullopt, false, std::move(callback), 1);
}

void CharacterAnimationStateMachine::SetState(State state, const std::optional<std::string>& name, bool loop,
                                              Action callback, float timeScale) {
  auto run = [&callback] {
    if (callback) callback();
  };
  auto transition = IsTransitionAllowed(currentState, state);
  if (!transition) return run();
  // Frees the state without touching track 0: the last clip stays there until another replaces it.
  if (state == State::None) {
    currentState = State::None;
    return run();
  }
  std::string clip;
  if (name) {
    clip = *name;
  } else {
    const DefaultInfo* info = Default(state);
    if (!info || !info->AnimationName) return run();
    clip = *info->AnimationName;
    // The default brings its own looping, and the caller's loop counts only with a named clip.
    loop = info->IsLooping;
  }
  Play(state, clip, loop, std::move(callback), timeScale, *transition);
}

void CharacterAnimationStateMachine::Play(State state, const std::string& name, bool loop, Action callback,
                                          float timeScale, const TransitionInfo& transition) {
  Platform::RigView* view = skeletonAnimation.Get();
  if (!view || !view->HasRig()) {
    if (callback) callback();
    return;
  }
  Platform::RigTracks& tracks = view->Tracks();
  Platform::RigTracks::Entry entry;
  try {
    // Replacing a clip can run the old one's callback inside this call. The current state is still
    // the old one then, so a request made there is judged against the old row.
    entry = transition.QueueAnimation ? tracks.Queue(0, name, loop) : tracks.Set(0, name, loop);
  } catch (const InvalidOperationError& error) {
    if (ConfigurationManager::Instance().IsDevelopmentBuild())
      Log::Warning("Could not set animation state. Skeleton: {}, State: {}, Animation Name: {}, Error: {}",
                   view->Data()->Name(), ToString(state), name, error.what());
    if (callback) callback();
    currentState = State::None;
    return;
  }
  entry->SetTimeScale(timeScale);
  // Replacing the old clip ran its callback, which may have asked for another state and replaced this clip in
  // turn: that later request holds, and this one is over.
  if (!transition.QueueAnimation && tracks.Current(0) != entry) {
    if (callback) callback();
    return;
  }
  if (!loop) {
    using Listener = Delegate<Platform::RigTrackEntry&>;
    // Weak references, because the entry keeps these listeners: a strong one to the entry would
    // keep it alive through itself, and the machine may be gone when the clip ends.
    std::weak_ptr<CharacterAnimationStateMachine> self = weak_from_this();
    std::weak_ptr<Platform::RigTrackEntry> weakEntry = entry;
    Platform::Handle<Platform::RigView> rig = skeletonAnimation;
    // Attached first: a finished one-shot hands the rig back to the neutral state.
    entry->Completed.Add(Listener::Of(this, [self, weakEntry, rig](Platform::RigTrackEntry&) {
      auto machine = self.lock();
      Platform::RigView* shown = rig.Get();
      if (!machine || !shown || !shown->HasRig()) return;
      // Only the clip still on track 0 may reset the state; one that was replaced must not end its
      // successor's state.
      if (shown->Tracks().Current(0) == weakEntry.lock()) machine->SetState(State::None);
    }));
    if (callback) {
      // Shared by the Interrupted and Completed listeners, so that whichever fires first uses the
      // callback up.
      auto once = std::make_shared<Action>(std::move(callback));
      auto fire = [once](Platform::RigTrackEntry&) {
        if (!*once) return;
        // Taken out and cleared before it runs, because the callback may request another state,
        // which interrupts this entry and calls fire again.
        Action run = std::move(*once);
        *once = nullptr;
        run();
      };
      entry->Interrupted.Add(Listener::Of(once.get(), fire));
      // Added after the listener that resets the state, so on completion the callback finds None
      // and may ask for any state, such as Run after Hurt.
      entry->Completed.Add(Listener::Of(once.get(), fire));
    }
  }
  currentState = state;
  // No time passes, but the rig takes up the new clip now and not at its next step. A queued clip
  // has not started yet.
  if (!transition.QueueAnimation) view->Advance(0);
}

// Keeps the state's looping and changes only the clip. States without a default are ignored, and
// an unchanged name returns early so that a playing loop does not restart. Overriding Run while it
// plays switches the clip at once; overriding Attack in mid-attack counts from the next request.
void CharacterAnimationStateMachine::OverrideDefault(State state, const std::optional<std::string>& animationId) {
  auto found = defaults.find(state);
  if (found == defaults.end() || found->second.AnimationName == animationId) return;
  found->second.AnimationName = animationId;
  if (state != currentState || !found->second.IsLooping || !animationId) return;
  // A changed loop of the state playing shows at once.
  Platform::RigView* view = skeletonAnimation.Get();
  if (!view || !view->HasRig()) return;
  try {
    view->Tracks().Set(0, *animationId, true);
    view->Advance(0);
  } catch (const InvalidOperationError& error) {
    Log::Warning("{}", error.what());
  }
}

// Replaces an overlay already on track 1. A clip that cannot be set is only logged.
void CharacterAnimationStateMachine::ApplyOverlayAnimation(const std::string& name) {
  Platform::RigView* view = skeletonAnimation.Get();
  if (!view || !view->HasRig()) return;
  try {
    view->Tracks().Set(1, name, true);
  } catch (const InvalidOperationError& error) {
    Log::Warning("{}", error.what());
  }
}

void CharacterAnimationStateMachine::ClearOverlayAnimation() {
  Platform::RigView* view = skeletonAnimation.Get();
  if (!view || !view->HasRig()) return;
  auto entry = view->Tracks().Current(1);
  if (!entry) return;
  Platform::Handle<Platform::RigView> rig = skeletonAnimation;
  std::weak_ptr<Platform::RigTrackEntry> weakEntry = entry;
  // The overlay runs on to the end of its pass. If another has taken track 1 by then, the
  // comparison fails and the new one stays.
  entry->Completed.Add(Delegate<Platform::RigTrackEntry&>::Of(this, [rig, weakEntry](Platform::RigTrackEntry&) {
    Platform::RigView* owner = rig.Get();
    if (owner && owner->HasRig() && owner->Tracks().Current(1) == weakEntry.lock()) owner->Tracks().Clear(1);
  }));
}

}  // namespace Orrindel::Client
