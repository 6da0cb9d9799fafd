// One basic attack of a character on another, rolled once by the side whose AI attacks and replayed from its
// payload everywhere else: it starts the attack at once and lands the hit when the animation and the projectile
// have had their time.
#pragma once

#include <string>
#include <string_view>

#include "common/simulation/actions/character_action.h"
#include "common/simulation/attack_info.h"

namespace Orrindel::Common {

class CharacterAttack : public CharacterTargetAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, TargetId = 1, AttackInfo = 2, ShouldAssignTarget = 3 };
  explicit CharacterAttack(const std::shared_ptr<Common::Dungeon>& d);
  CharacterAttack(const std::shared_ptr<Character>& c, const std::shared_ptr<Character>& target,
                  std::shared_ptr<Common::AttackInfo> info, bool shouldAssign);

  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

  // The attack's own text form (enumerations by name, no null animation).
  std::string SerializeAttackInfo() const;
  static std::shared_ptr<Common::AttackInfo> DeserializeAttackInfo(std::string_view json);
  const std::shared_ptr<Common::AttackInfo>& GetAttackInfo() const { return attackInfo; }

 private:
  std::shared_ptr<Common::AttackInfo> attackInfo;
};

}  // namespace Orrindel::Common
