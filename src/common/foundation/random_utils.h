// The game's one source of chance. Every random draw of the program goes through it; what peers must agree on
// is drawn once by the acting side and carried in its action, so no sequence or seed is relied upon. Integer
// ranges exclude their maximum. Not locked: it is used from the main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/simulation/bounding_box.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class RandomUtils {
 public:
  // Restarts the generator from `seed`; tests use it to make draws repeatable.
  static void Seed(uint64_t seed);

  static int GetInt();        // uniform in [0, 2147483647)
  static double GetDouble();  // uniform in [0, 1)
  static bool GetBool();      // a drawn non-negative int is even
  static uint32_t GetUint();  // the whole 32-bit range

  // min + (max - min) x GetDouble(): min inclusive, max exclusive (min > max gives a value in (max, min]).
  static double Range(double min, double max);
  // min inclusive, max exclusive; min == max gives min; min > max throws ArgumentOutOfRangeError.
  static int Range(int min, int max);

  // Each item equally likely; an empty list gives T's default (null for pointers).
  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
  }

  // A new list of the same items: Count swaps of two drawn positions. The given list is not changed.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> result = list;
    int count = static_cast<int>(result.size());
    for (int i = 0; i < count; ++i) {
      int a = Range(0, count);
      int b = Range(0, count);
      std::swap(result[static_cast<size_t>(a)], result[static_cast<size_t>(b)]);
    }
    return result;
  }

  // A point of the box, X drawn first.
  static Vector RandomPointInBounds(const BoundingBox& bb);
  // A point at avoidDistance from avoidCenter (first clamped into the box) in a drawn direction. A point past
  // the box's maximum is wrapped back by the box's size; one below its minimum stays there, and the caller
  // checks it.
  static Vector RandomPointInBounds(const BoundingBox& bb, Vector avoidCenter, double avoidDistance);
};

}  // namespace Orrindel::Common
