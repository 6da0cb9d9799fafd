// Actions on a character's life: fainting, reviving, resting, respawning, leaving the dungeon and activation.
#pragma once

#include "common/simulation/actions/character_action.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

// Payload of the actions below without parameters: key 0, the character's entity id.
class CharacterSubjectAction : public CharacterAction {
 public:
  using CharacterAction::CharacterAction;
  enum class Parameters : uint8_t { CharacterId = 0 };
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
};

// Built only by the authoritative side.
class CharacterFaint : public CharacterSubjectAction {
 public:
  explicit CharacterFaint(const std::shared_ptr<Common::Dungeon>& d);
  explicit CharacterFaint(const std::shared_ptr<Character>& c);
  void Execute() override;
};

// The subject is the character being revived.
class CharacterRevive : public CharacterSubjectAction {
 public:
  explicit CharacterRevive(const std::shared_ptr<Common::Dungeon>& d);
  explicit CharacterRevive(const std::shared_ptr<Character>& c);
  void Execute() override;
};

class CharacterRest : public CharacterSubjectAction {
 public:
  explicit CharacterRest(const std::shared_ptr<Common::Dungeon>& d);
  explicit CharacterRest(const std::shared_ptr<Character>& c);
  void Execute() override;
};

// Built only by the authoritative side.
class CharacterActivate : public CharacterSubjectAction {
 public:
  explicit CharacterActivate(const std::shared_ptr<Common::Dungeon>& d);
  explicit CharacterActivate(const std::shared_ptr<Character>& c);
  void Execute() override;
};

// Built only by the authoritative side.
class CharacterRespawn : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, PositionX = 1, PositionY = 2 };
  explicit CharacterRespawn(const std::shared_ptr<Common::Dungeon>& d);
  CharacterRespawn(const std::shared_ptr<Character>& c, Vector position);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  Vector position;
};

class CharacterDespawn : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, Reason = 1 };
  explicit CharacterDespawn(const std::shared_ptr<Common::Dungeon>& d);
  CharacterDespawn(const std::shared_ptr<Character>& c, Dungeon::RemovalReason reason);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;
  Dungeon::RemovalReason Reason() const { return reason; }

 private:
  Dungeon::RemovalReason reason = Dungeon::RemovalReason::Despawn;
};

}  // namespace Orrindel::Common
