/*
 * Asks a character to start, stop or finish an interaction. The base class handles the payload,
 * which is just the character id and the interaction id, while the three derived classes differ in
 * their operation id and in the one character method that Execute calls. On the receiving side
 * Deserialize supplies the interaction and Validate the character, so both must have run before
 * Execute.
 */
#include "common/simulation/actions/character_interaction_actions.h"

#include "common/data/interaction_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

CharacterInteractionBase::CharacterInteractionBase(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(id, d) {}

CharacterInteractionBase::CharacterInteractionBase(DungeonOperationId id, const std::shared_ptr<Character>& c,
                                                   std::shared_ptr<InteractionDefinition> interaction)
    : CharacterAction(id, c), interaction(std::move(interaction)) {}

OperationData CharacterInteractionBase::Serialize() const {
  OperationData data;
  // The live character's id wins; an action read from a payload but not yet validated has no
  // character and falls back to the id it received.
  data.SetInt(0, character ? character->Id : characterId);
  // The interaction must be set here; only its id is sent, not the definition.
  data.SetString(1, interaction->Id);
  return data;
}

void CharacterInteractionBase::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  // The definition comes from the receiver's current tuning, so both sides need an interaction
  // under the same id.
  interaction = Tuning::GetDefById(Tuning::Current()->Interactions, data.GetString(1));
}

CharacterInteractionStart::CharacterInteractionStart(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterInteractionBase(O::CharacterInteractionStart, d) {}
CharacterInteractionStart::CharacterInteractionStart(const std::shared_ptr<Character>& c,
                                                     std::shared_ptr<InteractionDefinition> interaction)
    : CharacterInteractionBase(O::CharacterInteractionStart, c, std::move(interaction)) {}
void CharacterInteractionStart::Execute() { character->StartInteraction(interaction); }

CharacterInteractionStop::CharacterInteractionStop(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterInteractionBase(O::CharacterInteractionStop, d) {}
CharacterInteractionStop::CharacterInteractionStop(const std::shared_ptr<Character>& c,
                                                   std::shared_ptr<InteractionDefinition> interaction)
    : CharacterInteractionBase(O::CharacterInteractionStop, c, std::move(interaction)) {}
void CharacterInteractionStop::Execute() { character->StopInteraction(interaction); }

CharacterInteractionFinish::CharacterInteractionFinish(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterInteractionBase(O::CharacterInteractionFinish, d) {}
CharacterInteractionFinish::CharacterInteractionFinish(const std::shared_ptr<Character>& c,
                                                       std::shared_ptr<InteractionDefinition> interaction)
    : CharacterInteractionBase(O::CharacterInteractionFinish, c, std::move(interaction)) {}
void CharacterInteractionFinish::Execute() { character->FinishInteraction(interaction); }

}  // namespace Orrindel::Common
