/*
 * Interpolates between two bounds along a tuning curve that is resolved anew for each value.
 */
#include "common/data/ranged_value.h"

#include "common/data/stat_curve.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::shared_ptr<StatCurve> RangedValue::Curve() const { return Tuning::GetDefById(Tuning::Current()->Curves, curveId); }

double RangedValue::ValueForLevel(int level) const {
  std::shared_ptr<StatCurve> curve = Curve();
  // With Min 10, Max 30 and a curve value of 0.25 this gives 15.
  return Min + curve->ValueAtLevel(level) * (Max - Min);
}

}  // namespace Orrindel::Common
