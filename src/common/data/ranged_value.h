// A value that grows with a level: Min at the curve's 0, Max at its 1, along a curve of the "Curves" sheet.
// Stat ranges of characters and items derive from it; skill values and area radii are ranged values too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class StatCurve;

class RangedValue {
 public:
  double Min = 0;
  double Max = 0;

  // The curve of the stored id, looked up on every call (throwing lookup).
  std::shared_ptr<StatCurve> Curve() const;
  // Min + curve(level) x (Max - Min).
  double ValueForLevel(int level) const;

  const std::optional<std::string>& CurveId() const { return curveId; }
  void SetCurveId(std::optional<std::string> id) { curveId = std::move(id); }

  static constexpr auto Fields() {
    using T = RangedValue;
    return std::tuple{Field{"Min", &T::Min}, Field{"Max", &T::Max}, Field{"curve", &T::curveId}};
  }

 private:
  std::optional<std::string> curveId;
};

}  // namespace Orrindel::Common
