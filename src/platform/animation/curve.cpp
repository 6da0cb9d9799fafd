/*
 * Matches a curve's name exactly, in lower case; other text gives nullopt, which the caller must
 * handle.
 */
#include "platform/animation/curve.h"

namespace Orrindel::Platform {

std::optional<CurveKind> CurveFromName(std::string_view name) {
  if (name == "linear") return CurveKind::Linear;
  if (name == "ease") return CurveKind::Ease;
  if (name == "step") return CurveKind::Step;
  return std::nullopt;
}

}  // namespace Orrindel::Platform
