// A list of values with relative weights, from which one value is drawn with a chance proportional to its
// weight. In JSON an array of {"Id": value, "Weight": n}.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "base/numbers.h"
#include "common/foundation/random_utils.h"

namespace Orrindel::Common {

template <class T>
class WeightedList {
 public:
  struct Entry {
    T Id{};
    int Weight = 0;

    static constexpr auto Fields() { return std::tuple{Field{"Id", &Entry::Id}, Field{"Weight", &Entry::Weight}}; }
  };

  std::vector<Entry> Entries;

  // An entry of weight w is picked for w consecutive draws of [0, total); weight 0 is never picked. Nothing
  // drawn (an empty list, all weights 0) gives nothing; a negative total throws ArgumentOutOfRangeError.
  std::optional<T> GetRandomValue() const {
    int64_t sum = 0;
    for (const Entry& entry : Entries) sum += entry.Weight;
    int r = RandomUtils::Range(0, SaturatingCast<int>(sum));
    for (const Entry& entry : Entries) {
      if (r < entry.Weight) return entry.Id;
      r -= entry.Weight;
    }
    return std::nullopt;
  }
};

}  // namespace Orrindel::Common

namespace Orrindel {

template <class T>
struct JsonConverter<Common::WeightedList<T>> {
  static void Read(const Json& json, Common::WeightedList<T>& out, const JsonReadOptions& options) {
    ReadJson(json, out.Entries, options);
  }
  static Json Write(const Common::WeightedList<T>& list) { return ToJson(list.Entries); }
};

}  // namespace Orrindel
