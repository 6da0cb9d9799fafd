// Whether a character reaches a point or another character, and where it should stand to: range checks, approach
// points, free spots and crowding, all in the ground distance (a vertical offset counts double).
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "common/data/general_tuning.h"
#include "common/data/range_type.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

namespace {
const GeneralTuning& General() { return *Tuning::Current()->General(); }

// The point at `offset` in direction `n` from `location`, the vertical part halved back into plane units.
Vector Offset(Vector location, Vector o) { return Vector(location.X + o.X, location.Y + o.Y * 0.5); }

// Whether GetNearbyCharacterCount would count anyone: all that the placement asks, and in a crowd the answer
// comes after a few characters instead of all of them.
bool AnyNearby(const CharacterCollection& characters, const Character& requestor, Vector location, double range,
               bool prioritizedCheck) {
  bool found = false;
  characters.ForEach([&](const std::shared_ptr<Character>& c) {
    if (found || c.get() == &requestor) return;
    // The ground distance is never shorter than the horizontal one, which settles most characters cheaply.
    double reach = range + c->Footprint();
    double dx = location.X - c->Destination.X;
    if (dx > reach || -dx > reach) return;
    if ((location - c->Destination).GroundMagnitude() > reach) return;
    if (prioritizedCheck && c->Id > requestor.Id && c->WalkSpeed() > 0) return;
    found = true;
  });
  return found;
}
}  // namespace

bool Dungeon::CheckRange(Vector a, Vector b, double footprint, RangeType range) const {
  double distance = std::numeric_limits<double>::max();
  if (range == RangeType::Melee)
    distance = footprint;
  else if (range == RangeType::Ranged)
    distance = General().RangedWeaponRange;
  return CheckRange(a, b, distance);
}

bool Dungeon::CheckRange(Vector a, Vector b, double distance) const {
  BoundingBox area = BattleBounds();
  if (!area.Contains(a) || !area.Contains(b)) return false;
  return (b - a).GroundMagnitude() <= distance + 0.001;
}

bool Dungeon::IsInteractPositionValid(const Character* actor, const Character* target, RangeType range,
                                      Vector pos) const {
  if (!BattleBounds().Contains(pos) || !actor || !target) return false;
  return CheckRange(pos, target->Position, actor->Footprint() + target->Footprint(), range);
}

Vector Dungeon::PositionAroundTarget(const Character& target, double angle, double offset) const {
  Vector p(target.Position.X + std::cos(angle) * offset, target.Position.Y + std::sin(angle) * offset * 0.5);
  return BattleBounds().Clamp(p);
}

Vector Dungeon::GetInteractPosition(const Character& actor, const Character& target, RangeType range) const {
  if (IsInteractPositionValid(&actor, &target, range, actor.Position)) return actor.Position;
  double reach = range == RangeType::Melee ? actor.Footprint() + target.Footprint() : General().RangedWeaponRange;
  Vector d = actor.Position - target.Position;
  d.Y *= 2;
  if (range == RangeType::Melee) {
    double side = d.X > 0 ? 0 : std::numbers::pi;
    Vector p = PositionAroundTarget(target, side, reach);
    if (!AnyNearby(Characters, actor, p, General().CharacterMinimumFootprint, false)) return p;
  }
  return BattleBounds().Clamp(PositionAroundTarget(target, std::atan2(d.Y, d.X), reach));
}

Vector Dungeon::GetInteractPositionNear(const Character& actor, Vector location, double range) const {
  Vector d = actor.Position - location;
  d.Y *= 2;
  double length = d.GetMagnitude();
  if (length <= range) return actor.Position;
  Vector o = d / length * range;
  return BattleBounds().Clamp(Offset(location, o));
}

Vector Dungeon::GetInteractPositionNear(const Character& actor, Vector location, double minRange,
                                        double maxRange) const {
  if (actor.Position.GetDistance(location) <= maxRange) return actor.Position;
  Vector d = actor.Position - location;
  d.Y *= 2;
  Vector n = d / d.GetMagnitude();
  Vector o = n * RandomUtils::Range(minRange, maxRange);
  return BattleBounds().Clamp(Offset(location, o));
}

int Dungeon::GetNearbyCharacterCount(const Character& requestor, Vector location, double range,
                                     bool prioritizedCheck) const {
  // Destinations rather than positions: a character yields a spot to one that is already walking to it.
  int count = 0;
  auto near = CharacterCollection::RadialDestinationPredicate(location, range);
  Characters.ForEach([&](const CharacterPtr& c) {
    if (c.get() == &requestor || !near(*c)) return;
    if (prioritizedCheck && c->Id > requestor.Id && c->WalkSpeed() > 0) return;
    ++count;
  });
  return count;
}

Vector Dungeon::AdjustStandingPosition(const Character& actor, const Character* target, Vector position) const {
  double f = General().CharacterMinimumFootprint;
  // Spots are kept one unit away from the left and right edges; an area too narrow for that has none.
  BoundingBox bounds = BattleBounds();
  if (bounds.Width() < 2) return position;
  BoundingBox area = bounds.Shrink(1, 0);
  constexpr int kRings = 10;

  // Every spot tried lies between the clamped ends of the outermost ring (clamping keeps the order of
  // coordinates) or is `position` itself, so only the characters whose destination is horizontally within reach
  // of that stretch can take one; they are gathered once instead of for each of the eighty spots.
  double reachOut = f * (kRings - 1);
  double low = std::min(position.X, bounds.Clamp(Vector(actor.Position.X - reachOut, actor.Position.Y)).X);
  double high = std::max(position.X, bounds.Clamp(Vector(actor.Position.X + reachOut, actor.Position.Y)).X);
  struct Blocker {
    Vector Destination;
    double Reach;
  };
  thread_local std::vector<Blocker> blockers;
  blockers.clear();
  Characters.ForEach([&](const CharacterPtr& c) {
    if (c.get() == &actor) return;
    double reach = f + c->Footprint();
    if (c->Destination.X < low - reach || c->Destination.X > high + reach) return;
    // A character yields a spot to one that is already walking to it.
    if (c->Id > actor.Id && c->WalkSpeed() > 0) return;
    blockers.push_back({c->Destination, reach});
  });
  auto taken = [&](Vector spot) {
    return std::any_of(blockers.begin(), blockers.end(), [&](const Blocker& b) {
      double dx = spot.X - b.Destination.X;
      if (dx > b.Reach || -dx > b.Reach) return false;
      return (spot - b.Destination).GroundMagnitude() <= b.Reach;
    });
  };

  if (area.Contains(position) && !taken(position)) return position;
  constexpr double pi = std::numbers::pi;
  constexpr std::array<double, 8> angles{0, pi / 2, pi, 3 * pi / 2, pi / 4, 3 * pi / 4, 5 * pi / 4, 7 * pi / 4};
  for (int ring = 0; ring < kRings; ++ring) {
    for (double angle : angles) {
      Vector p = PositionAroundTarget(actor, angle, f * ring);
      if (target && !IsInteractPositionValid(&actor, target, actor.AttackRange(), p)) continue;
      if (area.Contains(p) && !taken(p)) return p;
    }
  }
  return position;
}

}  // namespace Orrindel::Common
