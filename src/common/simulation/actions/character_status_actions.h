// Status effects put on and taken off a character by the authoritative side, and its heal of a group between
// waves. None of these is built by a client.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/simulation/actions/character_action.h"

namespace Orrindel::Common {

class StatusEffectDefinition;

class CharacterStatusEffectAction : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, StatusId = 1 };
  CharacterStatusEffectAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d);
  CharacterStatusEffectAction(DungeonOperationId id, const std::shared_ptr<Character>& c,
                              std::shared_ptr<StatusEffectDefinition> status);
  OperationData Serialize() const override;
  // A status id that the tuning lacks leaves no definition; executing then fails and changes nothing.
  void Deserialize(const OperationData& data) override;

 protected:
  // The definition; throws KeyNotFoundError naming the received id when there is none.
  const std::shared_ptr<StatusEffectDefinition>& RequireStatus() const;

  std::shared_ptr<StatusEffectDefinition> statusEffect;
  std::optional<std::string> statusId;
};

class CharacterAddStatusEffect : public CharacterStatusEffectAction {
 public:
  explicit CharacterAddStatusEffect(const std::shared_ptr<Common::Dungeon>& d);
  CharacterAddStatusEffect(const std::shared_ptr<Character>& c, std::shared_ptr<StatusEffectDefinition> status);
  void Execute() override;
};

class CharacterRemoveStatusEffect : public CharacterStatusEffectAction {
 public:
  explicit CharacterRemoveStatusEffect(const std::shared_ptr<Common::Dungeon>& d);
  CharacterRemoveStatusEffect(const std::shared_ptr<Character>& c, std::shared_ptr<StatusEffectDefinition> status);
  void Execute() override;
};

// Revives and heals a group by a fraction of its missing health. The bridge does not accept it from the room.
class CharacterHealBetweenWaves : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t { TargetIds = 0, HealAmount = 1 };
  explicit CharacterHealBetweenWaves(const std::shared_ptr<Common::Dungeon>& d);
  CharacterHealBetweenWaves(const std::shared_ptr<Common::Dungeon>& d, std::vector<std::shared_ptr<Character>> targets,
                            double healAmount);
  OperationData Serialize() const override;
  // Ids that name no character present now are skipped.
  void Deserialize(const OperationData& data) override;
  void Execute() override;
  const std::vector<std::shared_ptr<Character>>& Targets() const { return targets; }

 private:
  std::vector<std::shared_ptr<Character>> targets;
  double healAmount = 0;
};

}  // namespace Orrindel::Common
