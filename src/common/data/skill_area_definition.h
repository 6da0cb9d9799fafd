// A ground area of the tuning's "Skill Areas" sheet, spawned by a skill step: whom it affects, how large it is,
// the skills it runs on characters that enter, stay in or leave it, and the assets that show it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "common/data/ranged_value.h"
#include "common/data/target_type.h"

namespace Orrindel::Common {

class SkillDefinition;

class SkillAreaDefinition {
 public:
  std::string Id;
  // With Friendly the owner's side, otherwise the owner's opponents. An area of another side whose target type
  // is exactly Enemy counts as dangerous to a character.
  Common::TargetType TargetType{};
  std::string AllyAsset;   // shown to the owner's side
  std::string EnemyAsset;  // shown to the other side
  std::string Overlay;
  RangedValue Radius;             // world units; the area's footprint is its value at level 1
  double StaySkillFrequency = 0;  // seconds between two runs of the stay skill on one character

  const std::optional<std::string>& EnterSkillId() const { return enterSkillId; }
  const std::optional<std::string>& ExitSkillId() const { return exitSkillId; }
  const std::optional<std::string>& StaySkillId() const { return staySkillId; }

  // Null without an id; an id that is not in "Skills" throws the sheet's key-not-found error.
  std::shared_ptr<SkillDefinition> EnterSkill() const;
  std::shared_ptr<SkillDefinition> ExitSkill() const;
  std::shared_ptr<SkillDefinition> StaySkill() const;

  static constexpr auto Fields() {
    using T = SkillAreaDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"TargetType", &T::TargetType},
                      Field{"AllyAsset", &T::AllyAsset},
                      Field{"EnemyAsset", &T::EnemyAsset},
                      Field{"Overlay", &T::Overlay},
                      Field{"Radius", &T::Radius},
                      Field{"StaySkillFrequency", &T::StaySkillFrequency},
                      Field{"EnterSkill", &T::enterSkillId},
                      Field{"ExitSkill", &T::exitSkillId},
                      Field{"StaySkill", &T::staySkillId}};
  }

 private:
  std::optional<std::string> enterSkillId;
  std::optional<std::string> exitSkillId;
  std::optional<std::string> staySkillId;
};

}  // namespace Orrindel::Common
