/*
 * Hashes, prints and converts vectors to and from JSON, with a hash that agrees with operator== so
 * that vectors can be keys.
 */
#include "common/simulation/vector.h"

#include <fmt/format.h>

#include "base/numbers.h"

namespace Orrindel::Common {

namespace {
size_t HashDouble(double d) {
  if (d == 0) d = 0;     // -0.0 and 0.0 are equal, so they hash alike
  if (d != d) return 0;  // and so are all NaNs
  return std::hash<double>{}(d);
}
}  // namespace

// XOR ignores order, so (1,2) and (2,1) collide, and equal components give 0; operator== still
// tells such keys apart.
size_t Vector::Hash() const { return HashDouble(X) ^ HashDouble(Y); }

std::string Vector::ToString() const {
  return fmt::format("Orrindel.Common.Vector({},{})", DoubleToText(X), DoubleToText(Y));
}

}  // namespace Orrindel::Common

namespace Orrindel {

void JsonConverter<Common::Vector>::Read(const Json& json, Common::Vector& out, const JsonReadOptions&) {
  if (json.IsNull()) {
    out = Common::Vector::InvalidVector();
    return;
  }
  if (!json.IsObject()) throw JsonError("expected a vector object, found " + json.Describe());
  // Names match in any case, but both members must be present.
  const Json* x = json.FindIgnoreCase("X");
  const Json* y = json.FindIgnoreCase("Y");
  if (!x) throw JsonError("the member is missing", "X");
  if (!y) throw JsonError("the member is missing", "Y");
  WithPath("X", [&] { out.X = x->AsDouble(); });
  WithPath("Y", [&] { out.Y = y->AsDouble(); });
}

Json JsonConverter<Common::Vector>::Write(const Common::Vector& value) {
  Json out = Json::MakeObject();
  // The invalid vector is written as its two numbers, not as null.
  out.Set("X", value.X);
  out.Set("Y", value.Y);
  return out;
}

}  // namespace Orrindel
