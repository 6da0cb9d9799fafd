// A skill class of the tuning's "Skill Classes" sheet: the group under a trainer that the card screens sort
// skill cards into, unlocked for the player by a feature.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class TrainerDefinition;

class SkillClass {
 public:
  std::string Id;
  int SortOrder = 0;  // order of the class's group in the card picker
  std::string Name;
  std::string Icon;  // also the tag sprite of the class's skill cards
  std::string AttackTypeIcon;
  std::string FeatureId;  // the unlocked feature that makes the class and its trainer available

  const std::optional<std::string>& TrainerId() const { return trainerId; }
  // Quiet lookup in "Trainer Definitions": null for an absent id or one that is not there.
  std::shared_ptr<TrainerDefinition> Trainer() const;

  static constexpr auto Fields() {
    using T = SkillClass;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"Name", &T::Name},
                      Field{"Icon", &T::Icon},
                      Field{"AttackTypeIcon", &T::AttackTypeIcon},
                      Field{"FeatureId", &T::FeatureId},
                      Field{"trainer", &T::trainerId}};
  }

 private:
  std::optional<std::string> trainerId;
};

}  // namespace Orrindel::Common
