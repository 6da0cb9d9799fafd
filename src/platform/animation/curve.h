// How a keyed value moves from one key to the next, shared by rig clips and keyframed clips.
#pragma once

#include <optional>
#include <string_view>

namespace Orrindel::Platform {

enum class CurveKind { Linear, Ease, Step };

std::optional<CurveKind> CurveFromName(std::string_view name);

// The eased fraction for a fraction t (0 to 1) of the way between two keys.
constexpr float ApplyCurve(CurveKind kind, float t) {
  switch (kind) {
    case CurveKind::Step: return t >= 1 ? 1.0f : 0.0f;
    case CurveKind::Ease: return t * t * (3 - 2 * t);
    default: return t;
  }
}

// Finds the pair of keys around `time` in keys sorted by time and calls blend(earlier, later, fraction); before
// the first key and after the last the nearest key stands alone (fraction 0 on it).
template <class Keys, class Blend>
auto SampleKeys(const Keys& keys, float time, Blend&& blend) {
  if (time <= keys.front().Time || keys.size() == 1) return blend(keys.front(), keys.front(), 0.0f);
  if (time >= keys.back().Time) return blend(keys.back(), keys.back(), 0.0f);
  size_t lo = 0, hi = keys.size() - 1;
  while (hi - lo > 1) {
    size_t mid = (lo + hi) / 2;
    (keys[mid].Time <= time ? lo : hi) = mid;
  }
  float span = keys[hi].Time - keys[lo].Time;
  float t = span > 0 ? (time - keys[lo].Time) / span : 1.0f;
  return blend(keys[lo], keys[hi], ApplyCurve(keys[lo].Curve, t));
}

}  // namespace Orrindel::Platform
