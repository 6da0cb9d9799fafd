// The start, early stop and finish of a character's interaction (reviving, opening, talking), which the
// presentation plays from the character's events.
#pragma once

#include "common/simulation/actions/character_action.h"

namespace Orrindel::Common {

class InteractionDefinition;

// Shared payload of the three actions below; each derived class adds only its operation id and its
// Execute.
class CharacterInteractionBase : public CharacterAction {
 public:
  // Keys of the payload. Serialize and Deserialize write them as plain numbers, so a change here
  // must be made there too.
  enum class Parameters : uint8_t { CharacterId = 0, Interaction = 1 };
  // Receiving side: the interaction is null until Deserialize has run.
  CharacterInteractionBase(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d);
  // Acting side: character and interaction must both be non-null, the first for this constructor
  // and the second for Serialize.
  CharacterInteractionBase(DungeonOperationId id, const std::shared_ptr<Character>& c,
                           std::shared_ptr<InteractionDefinition> interaction);
  OperationData Serialize() const override;
  // The interaction id must name an interaction of the tuning.
  void Deserialize(const OperationData& data) override;
  const std::shared_ptr<InteractionDefinition>& Interaction() const { return interaction; }

 protected:
  std::shared_ptr<InteractionDefinition> interaction;
};

// The payload is the same as for stop and finish; only the operation id tells them apart.
class CharacterInteractionStart : public CharacterInteractionBase {
 public:
  explicit CharacterInteractionStart(const std::shared_ptr<Common::Dungeon>& d);
  CharacterInteractionStart(const std::shared_ptr<Character>& c, std::shared_ptr<InteractionDefinition> interaction);
  void Execute() override;
};

// Calls StopInteraction rather than FinishInteraction, so the character can tell the two endings
// apart.
class CharacterInteractionStop : public CharacterInteractionBase {
 public:
  explicit CharacterInteractionStop(const std::shared_ptr<Common::Dungeon>& d);
  CharacterInteractionStop(const std::shared_ptr<Character>& c, std::shared_ptr<InteractionDefinition> interaction);
  void Execute() override;
};

class CharacterInteractionFinish : public CharacterInteractionBase {
 public:
  explicit CharacterInteractionFinish(const std::shared_ptr<Common::Dungeon>& d);
  CharacterInteractionFinish(const std::shared_ptr<Character>& c, std::shared_ptr<InteractionDefinition> interaction);
  void Execute() override;
};

}  // namespace Orrindel::Common
