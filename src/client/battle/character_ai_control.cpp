/*
 * Turns the presentation's commands into calls on one shared character AI. Queries and taps pass
 * straight through, while moving, using a skill, teleporting and interacting each build a
 * simulation state for the AI's owner and force it. Attach joins the AI to the dungeon and relays
 * its target changes outward, and the destructor cuts that relay.
 */
#include "client/battle/character_ai_control.h"

#include <utility>

#include "common/data/interaction_definition.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

// The event handler set up here holds the control only weakly, so the caller has to keep the
// returned pointer for as long as it wants target changes.
std::shared_ptr<CharacterAIControl> CharacterAIControl::Attach(const std::shared_ptr<Common::Dungeon>& dungeon,
                                                               const CharacterPtr& character) {
  auto ai = std::make_shared<Common::CharacterAI>(character, 0);
  dungeon->AttachBehavior(character, ai);
  auto control = std::make_shared<CharacterAIControl>(ai);
  // The presentation hears of target changes through the control, which may go before the AI does.
  ai->OnTargetChanged.Add(Delegate<CharacterPtr, CharacterPtr>::Of(
      control.get(), [weak = std::weak_ptr<CharacterAIControl>(control)](CharacterPtr current, CharacterPtr next) {
        // A strong pointer here would close a cycle from control to AI to handler and back, and
        // neither object would be freed.
        if (auto self = weak.lock()) self->OnTargetChanged(std::move(current), std::move(next));
      }));
  return control;
}

// The handler was added under this object's address, so the same address removes it; otherwise the
// AI would keep a handler with nothing left to call.
CharacterAIControl::~CharacterAIControl() { ai->OnTargetChanged.RemoveTarget(this); }

PlayerAI::CharacterPtr CharacterAIControl::Owner() const { return ai->Owner(); }
bool CharacterAIControl::HasControl() const { return ai->HasControl(); }
PlayerAI::CharacterPtr CharacterAIControl::SelectedTarget() const { return ai->SelectedTarget(); }
void CharacterAIControl::SetAllowAISkills(bool allowed) { ai->SetAllowAISkills(allowed); }
void CharacterAIControl::HandleGroundTapped(Common::Vector location) { ai->HandleGroundTapped(location); }
void CharacterAIControl::HandleCharacterTapped(const CharacterPtr& character) { ai->HandleCharacterTapped(character); }

void CharacterAIControl::MoveToLocation(Common::Vector location) {
  ai->ForceState(std::make_shared<Common::StateMoveToLocation>(ai->Owner(), location), 0);
}

void CharacterAIControl::UseSkill(const std::shared_ptr<Common::SkillDefinition>& skill, const CharacterPtr& target) {
  ai->ForceState(std::make_shared<Common::StateUseSkill>(ai->Owner(), target, skill), 0);
}

void CharacterAIControl::TeleportToLocation(Common::Vector position,
                                            const std::shared_ptr<Common::AnimationDefinition>& animation) {
  ai->ForceState(std::make_shared<Common::StateTeleportToLocation>(ai->Owner(), position, animation), 0);
}

void CharacterAIControl::StartInteraction(const std::shared_ptr<Common::InteractionDefinition>& interaction,
                                          Common::Vector location) {
  if (!interaction) return;
  // An interaction that yields no state leaves the AI in the one it has.
  if (auto state = interaction->GenerateState(ai->Owner(), nullptr, location)) ai->ForceState(state, 0);
}

}  // namespace Orrindel::Client
