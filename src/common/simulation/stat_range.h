// A definition's stat that grows with the level: characters and items list one ranged value per stat.
#pragma once

#include <memory>
#include <tuple>

#include "common/data/ranged_value.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {

class StatRange : public RangedValue {
 public:
  Common::Stat Stat = Common::Stat::None;

  std::shared_ptr<StatFixed> ModifierForLevel(int level) const {
    return std::make_shared<StatFixed>(Stat, ValueForLevel(level));
  }
  std::shared_ptr<StatMultiplier> MultiplierForLevel(int level) const {
    return std::make_shared<StatMultiplier>(Stat, ValueForLevel(level));
  }

  static constexpr auto Fields() {
    return std::tuple_cat(RangedValue::Fields(), std::tuple{Field{"Stat", &StatRange::Stat}});
  }
};

}  // namespace Orrindel::Common
