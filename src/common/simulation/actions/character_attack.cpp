/*
 * Sends a rolled attack as attacker id, target id, attack text and an assign flag, and replays it
 * through the character. Nothing is rolled here: the receiver passes on the values it reads from
 * the text.
 */
#include "common/simulation/actions/character_attack.h"

#include "common/simulation/character.h"

namespace Orrindel::Common {

CharacterAttack::CharacterAttack(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterTargetAction(DungeonOperationId::CharacterAttack, d) {}

CharacterAttack::CharacterAttack(const std::shared_ptr<Character>& c, const std::shared_ptr<Character>& target,
                                 std::shared_ptr<Common::AttackInfo> info, bool shouldAssign)
    : CharacterTargetAction(DungeonOperationId::CharacterAttack, c, target, shouldAssign),
      attackInfo(std::move(info)) {}

OperationData CharacterAttack::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  data.SetInt(1, targetId);
  // The attack info must be set, since its text form is taken through the pointer.
  data.SetString(2, SerializeAttackInfo());
  data.SetBool(3, shouldAssignTarget);
  return data;
}

void CharacterAttack::Deserialize(const OperationData& data) {
  // All four values are read into locals first, so a read or parse that throws leaves the action's
  // fields as they were.
  int attacker = data.GetInt(0);
  int targetOf = data.GetInt(1);
  auto info = DeserializeAttackInfo(data.GetText(2));
  bool assign = data.GetBool(3);
  characterId = attacker;
  targetId = targetOf;
  attackInfo = std::move(info);
  shouldAssignTarget = assign;
}

std::string CharacterAttack::SerializeAttackInfo() const { return attackInfo->ToOperationText(); }

std::shared_ptr<Common::AttackInfo> CharacterAttack::DeserializeAttackInfo(std::string_view json) {
  return std::make_shared<Common::AttackInfo>(Common::AttackInfo::FromOperationText(json));
}

void CharacterAttack::Execute() {
  // The target is assigned, if asked for, before the attack starts.
  CharacterTargetAction::Execute();
  character->PerformAttack(target, attackInfo);
}

}  // namespace Orrindel::Common
