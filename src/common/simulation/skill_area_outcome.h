// The skill area that a skill step spawns where it lands, as the acting side rolled it: where, for how long
// (seconds) and with what power, the potency multiplier of the area's own skills.
#pragma once

#include <memory>

#include "base/json.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class SkillAreaOutcome {
 public:
  Vector Position;
  double Duration = 0;
  double Power = 0;

  Json ToJson() const;
  // Null for a JSON null; each member is required.
  static std::shared_ptr<SkillAreaOutcome> FromJson(const Json& json);
};

}  // namespace Orrindel::Common
