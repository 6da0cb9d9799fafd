#include "common/foundation/random_utils.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <string>

#include "base/error.h"

namespace Orrindel::Common {
namespace {

// The process's one random source. More than one thread draws from it (a test's process runs a local server's
// rooms beside the game's frames), so each draw holds its lock.
struct Source {
  std::mutex mutex;
  std::mt19937_64 generator{
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};

Source& GetSource() {
  static Source source;
  return source;
}

template <class Draw>
auto WithGenerator(Draw draw) {
  Source& source = GetSource();
  std::lock_guard lock(source.mutex);
  return draw(source.generator);
}

// Uniform in [0, bound) for a bound of at least 1, without the bias of a plain modulo.
uint64_t Below(uint64_t bound) {
  return WithGenerator(
      [bound](std::mt19937_64& generator) { return std::uniform_int_distribution<uint64_t>(0, bound - 1)(generator); });
}

}  // namespace

void RandomUtils::Seed(uint64_t seed) {
  WithGenerator([seed](std::mt19937_64& generator) {
    generator.seed(seed);
    return 0;
  });
}

int RandomUtils::GetInt() { return static_cast<int>(Below(2147483647u)); }

double RandomUtils::GetDouble() {
  // 53 random bits scaled into [0, 1): never 1.
  return static_cast<double>(WithGenerator([](std::mt19937_64& generator) { return generator(); }) >> 11) * 0x1.0p-53;
}

bool RandomUtils::GetBool() { return GetInt() % 2 == 0; }

uint32_t RandomUtils::GetUint() {
  uint32_t high = static_cast<uint32_t>(Range(0, 1 << 30));
  uint32_t low = static_cast<uint32_t>(Range(0, 4));
  return (high << 2) | low;
}

double RandomUtils::Range(double min, double max) { return min + (max - min) * GetDouble(); }

int RandomUtils::Range(int min, int max) {
  if (min > max)
    throw ArgumentOutOfRangeError(
        "minValue", "'" + std::to_string(min) + "' cannot be greater than maxValue '" + std::to_string(max) + "'.");
  if (min == max) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

Vector RandomUtils::RandomPointInBounds(const BoundingBox& bb) {
  double x = Range(bb.Min.X, bb.Max.X);
  double y = Range(bb.Min.Y, bb.Max.Y);
  return Vector(x, y);
}

Vector RandomUtils::RandomPointInBounds(const BoundingBox& bb, Vector avoidCenter, double avoidDistance) {
  constexpr double kTwoPi = 6.283185307179586;
  Vector center = bb.Clamp(avoidCenter);
  double angle = Range(0.0, kTwoPi);
  Vector point = center + Vector(std::cos(angle), std::sin(angle)) * avoidDistance;
  if (point.X > bb.Max.X) point.X -= bb.Width();
  if (point.Y > bb.Max.Y) point.Y -= bb.Height();
  return point;
}

}  // namespace Orrindel::Common
