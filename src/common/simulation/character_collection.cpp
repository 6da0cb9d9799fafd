/*
 * Finds characters by faction, owner, position or fitness as a skill target. Searches walk the
 * collection through ForEach and test each member live, so no result is kept between calls.
 * Targeted searches combine a shape test, a side filter and an optional blacklist into one
 * predicate, and the pickers then choose a single candidate by key, by chance or by attacker
 * count. The skill methods sit on top: they read the target flags of an action, derive the filter
 * from them, try to keep the current target, and otherwise run an area or single-target search.
 */
#include "common/simulation/character_collection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "common/data/general_tuning.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/math_utils.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

namespace {

// Stands for unlimited reach. It is the largest finite double, so adding a footprint to it and
// comparing a finite distance against the sum still passes.
constexpr double kNoLimit = std::numeric_limits<double>::max();

// A character without a dungeon counts as out of bounds, so any search that excludes those drops
// it.
bool InBattleBounds(const Character& c) {
  auto dungeon = c.GetDungeon();
  return dungeon && dungeon->BattleBounds().Contains(c.Position);
}

bool Has(const Character& c, StatusCondition condition) { return c.CheckStatusCondition(condition); }

// The side rule of the filters: a confused requestor sees friends as foes and foes as friends.
bool SameSide(const DungeonEntity& requestor, const Character& c) {
  // Example: a confused requestor of faction 1 gets false for another member of faction 1 and true
  // for a member of faction 2. A requestor that is not a character cannot be confused, so its
  // plain faction comparison stands.
  bool same = requestor.FactionId == c.FactionId;
  const Character* self = requestor.AsCharacter();
  if (self && Has(*self, StatusCondition::Confuse)) return !same;
  return same;
}

// Numbers order as the ascending sort does: NaN below everything.
template <class Key>
bool Less(Key a, Key b) {
  // A plain < is false both ways against NaN, which would let a NaN key tie with everything and
  // make the winner depend on visiting order. Here Less(NaN, 0.2) is true, Less(0.2, NaN) is
  // false, and two NaNs are equal.
  if constexpr (std::is_floating_point_v<Key>) {
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
  }
  return a < b;
}

double RangedWeaponRange() { return Tuning::Current()->General()->RangedWeaponRange; }

// Throws instead of returning null, which is why the callers dereference the result without a
// check.
std::shared_ptr<SkillActionDefinition> FirstAction(const SkillDefinition& skill) {
  auto action = Links::FirstAction(skill);
  if (!action) throw NullReferenceError("The first step of the skill " + skill.Id + " names no skill action.");
  return action;
}

}  // namespace

// An empty condition accepts everyone. The result keeps the order in which ForEach visits, and
// tie-breaking in GetCharacterBySelector depends on that order.
CharacterCollection::CharacterList CharacterCollection::GetCharacters(const Predicate& condition,
                                                                      bool excludeOutOfBounds) const {
  CharacterList result;
  ForEach([&](const std::shared_ptr<Character>& c) {
    // The bounds test comes first, so the condition is not run for characters outside the battle
    // area.
    if (excludeOutOfBounds && !InBattleBounds(*c)) return;
    if (!condition || condition(*c)) result.push_back(c);
  });
  return result;
}

std::shared_ptr<Character> CharacterCollection::GetCharacter(const Predicate& condition,
                                                             bool excludeOutOfBounds) const {
  std::shared_ptr<Character> found;
  ForEach([&](const std::shared_ptr<Character>& c) {
    // The callback cannot end the walk, so once a match is held the remaining visits return at
    // once. This keeps the first match rather than the last.
    if (found) return;
    if (excludeOutOfBounds && !InBattleBounds(*c)) return;
    if (!condition || condition(*c)) found = c;
  });
  return found;
}

CharacterCollection::CharacterList CharacterCollection::GetCharactersByFaction(int faction) const {
  // Bounds are not tested, so fainted members and those outside the battle area are returned too.
  return GetCharacters([faction](const Character& c) { return c.FactionId == faction; }, false);
}

CharacterCollection::CharacterList CharacterCollection::GetPlayerCharactersByFaction(int faction) const {
  // A character with no definition is what counts as a player character here.
  return GetCharacters([faction](const Character& c) { return c.FactionId == faction && !c.Definition(); }, false);
}

CharacterCollection::CharacterList CharacterCollection::GetCharactersByOwner(int ownerId,
                                                                             const CharacterDefinition* filter) const {
  return GetCharacters(
      [ownerId, filter](const Character& c) {
        // The definition is matched by address, so an equal copy held elsewhere does not match. A
        // null filter accepts every character of the owner.
        return c.OwnerId == ownerId && (!filter || c.Definition().get() == filter);
      },
      false);
}

// The footprint of the tested character extends the reach, and the edge is inclusive: with range 5
// and footprint 0.5, a character 5.4 away is in and one 5.6 away is out. Location and range are
// captured by value, so the predicate may outlive the call.
CharacterCollection::Predicate CharacterCollection::RadialPredicate(Vector location, double range) {
  return [location, range](const Character& c) {
    return (location - c.Position).GroundMagnitude() <= range + c.Footprint();
  };
}

// Same test as RadialPredicate, but against the point a character is heading for instead of where
// it stands.
CharacterCollection::Predicate CharacterCollection::RadialDestinationPredicate(Vector location, double range) {
  return [location, range](const Character& c) {
    return (location - c.Destination).GroundMagnitude() <= range + c.Footprint();
  };
}

CharacterCollection::Predicate CharacterCollection::LinePredicate(Vector start, double length, double height) {
  return [start, length, height](const Character& c) {
    Vector d = start - c.Position;
    // The strip extends by length to both sides of start along X, while height is its full extent
    // in Y, hence the doubling. With height 2 and footprint 1, a character up to 1.5 off the axis
    // is inside. The footprint widens the Y test only.
    return std::abs(d.X) <= length && std::abs(d.Y * 2) <= height + c.Footprint();
  };
}

CharacterCollection::CharacterList CharacterCollection::GetCharactersInRange(Vector location, double range,
                                                                             const Predicate& condition) const {
  Predicate radial = RadialPredicate(location, range);
  // Capturing by reference is fine because GetCharacters runs the predicate before it returns and
  // does not store it.
  return GetCharacters([&](const Character& c) { return radial(c) && (!condition || condition(c)); }, true);
}

CharacterCollection::CharacterList CharacterCollection::GetCharactersInRange(const DungeonEntity& requestor,
                                                                             double range,
                                                                             CharacterFilter filter) const {
  Predicate radial = RadialPredicate(requestor.Position, range);
  return GetCharacters([&](const Character& c) { return radial(c) && (!filter || filter(requestor, c)); }, true);
}

CharacterCollection::CharacterList CharacterCollection::GetCharactersDestinationInRange(Vector location, double range,
                                                                                        CharacterFilter) const {
  return GetCharacters(RadialDestinationPredicate(location, range), false);
}

double CharacterCollection::GetMeleeRange(const DungeonEntity& requestor) { return requestor.Footprint() + 0.5; }

CharacterCollection::Predicate CharacterCollection::BuildSearchPredicate(const DungeonEntity& requestor,
                                                                         Predicate condition, CharacterFilter filter,
                                                                         const CharacterList* blackList) {
  // The requestor is captured by reference and the blacklist by pointer, so the predicate must not
  // outlive either. The condition is moved in and owned by the predicate.
  return [&requestor, condition = std::move(condition), filter, blackList](const Character& c) {
    if (condition && !condition(c)) return false;
    if (filter && !filter(requestor, c)) return false;
    if (blackList)
      for (const auto& banned : *blackList)
        if (banned.get() == &c) return false;
    return true;
  };
}

bool CharacterCollection::AllCharacterFilter(const DungeonEntity&, const Character&) { return true; }

bool CharacterCollection::AnyOpponentFilter(const DungeonEntity& requestor, const Character& c) {
  // Confused characters are nobody's opponent under this filter. That also stops a confused
  // requestor from picking itself, since SameSide reports it as a foe to itself.
  return !SameSide(requestor, c) && !Has(c, StatusCondition::Faint) && !Has(c, StatusCondition::Confuse);
}

bool CharacterCollection::TargetableOpponentFilter(const DungeonEntity& requestor, const Character& c) {
  // Hidden characters are spared here but still pass AnyOpponentFilter, which area and all-target
  // actions use.
  return AnyOpponentFilter(requestor, c) && !Has(c, StatusCondition::Hidden);
}

bool CharacterCollection::FriendlyFilter(const DungeonEntity& requestor, const Character& c) {
  return SameSide(requestor, c) && !Has(c, StatusCondition::Faint);
}

bool CharacterCollection::DownedFilter(const DungeonEntity& requestor, const Character& c) {
  return SameSide(requestor, c) && Has(c, StatusCondition::Faint);
}

bool CharacterCollection::InteractFilter(const DungeonEntity& requestor, const Character& c) {
  // The second half compares raw factions rather than calling SameSide, so a confused requestor
  // can still interact with fainted members of its own faction.
  return TargetableOpponentFilter(requestor, c) ||
         (c.FactionId == requestor.FactionId && Has(c, StatusCondition::Faint));
}

CharacterCollection::CharacterFilter CharacterCollection::TargetFilterForSkillAction(
    const SkillActionDefinition& action) {
  TargetType flags = action.TargetType;
  // The order decides when several flags are set: Friendly beats Downed, and Downed beats Enemy.
  // An action flagged both Friendly and Enemy therefore gets FriendlyFilter.
  if (HasFlag(flags, TargetType::Friendly)) return &FriendlyFilter;
  if (HasFlag(flags, TargetType::Downed)) return &DownedFilter;
  if (HasFlag(flags, TargetType::Enemy)) {
    // Actions flagged AOE or All also hit hidden opponents. An Enemy action with only the Line
    // flag falls through to the targetable filter and misses them.
    if (HasFlag(flags, TargetType::AOE) || HasFlag(flags, TargetType::All)) return &AnyOpponentFilter;
    return &TargetableOpponentFilter;
  }
  return &AllCharacterFilter;
}

CharacterCollection::CharacterFilter CharacterCollection::TargetFilterForSkill(const SkillDefinition& skill) {
  return TargetFilterForSkillAction(*FirstAction(skill));
}

CharacterCollection::CharacterList CharacterCollection::Candidates(const DungeonEntity& requestor, double range,
                                                                   CharacterFilter filter,
                                                                   const CharacterList* blackList) const {
  Predicate condition;
  // A range of zero or less adds no distance test, so the search covers the whole battle area
  // rather than finding nobody.
  if (range > 0) condition = RadialPredicate(requestor.Position, range);
  return GetCharacters(BuildSearchPredicate(requestor, std::move(condition), filter, blackList), true);
}

std::shared_ptr<Character> CharacterCollection::GetTarget(const DungeonEntity& requestor, CharacterTargeting targeting,
                                                          double range, CharacterFilter filter,
                                                          const CharacterList* blackList) const {
  // With the default in place, the filter passed on to the pickers below is never null.
  if (!filter) filter = &TargetableOpponentFilter;
  Vector from = requestor.Position;
  auto distance = [from](const Character& c) { return from.GetDistance(c.Position); };
  auto damage = [](const Character& c) { return c.Damage(); };
  // Cast before dividing so that the share of health left is not truncated: 30 of 40 gives 0.75.
  // Zero over zero gives NaN, which Less ranks lowest, so such a character comes first for
  // MostHurt and last for LeastHurt.
  auto hurt = [](const Character& c) { return static_cast<double>(c.Health) / static_cast<double>(c.HealthMax()); };
  switch (targeting) {
    case CharacterTargeting::Nearest:
      // The key type is spelled out because it cannot be deduced from a lambda passed as
      // std::function. The requestor is deprioritised, since its distance to itself is zero and it
      // would otherwise win whenever the filter admits it.
      return GetCharacterBySelector<double>(requestor, distance, false, true, range, filter, blackList);
    case CharacterTargeting::Furthest:
      return GetCharacterBySelector<double>(requestor, distance, true, true, range, filter, blackList);
    case CharacterTargeting::Random: return GetRandomCharacter(requestor, range, filter, blackList);
    case CharacterTargeting::Weakest:
      return GetCharacterBySelector<int>(requestor, damage, false, false, range, filter, blackList);
    case CharacterTargeting::Strongest:
      return GetCharacterBySelector<int>(requestor, damage, true, false, range, filter, blackList);
    case CharacterTargeting::MostHurt:
      return GetCharacterBySelector<double>(requestor, hurt, false, false, range, filter, blackList);
    case CharacterTargeting::LeastHurt:
      return GetCharacterBySelector<double>(requestor, hurt, true, false, range, filter, blackList);
    case CharacterTargeting::LeastTargeted:
      // With the highest int as limit, practically any attacker count qualifies, so the least
      // attacked candidate is returned.
      return GetLeastTargeted(requestor, std::numeric_limits<int>::max(), range, filter, blackList);
    // With limit 0 no count can be lower, so only the tie branch in GetLeastTargeted can pick: the
    // nearest candidate with no melee attacker, or null if all have one.
    case CharacterTargeting::Untargeted: return GetLeastTargeted(requestor, 0, range, filter, blackList);
  }
  return nullptr;
}

// The first candidate of a stable sort by the key, found in one pass: the earliest of the best keys wins, and a
// deprioritised requestor only when nobody else is a candidate.
template <class Key>
std::shared_ptr<Character> CharacterCollection::GetCharacterBySelector(const DungeonEntity& requestor,
                                                                       const std::function<Key(const Character&)>& key,
                                                                       bool descending, bool deprioritizeRequestor,
                                                                       double range, CharacterFilter filter,
                                                                       const CharacterList* blackList) const {
  CharacterList candidates = Candidates(requestor, range, filter, blackList);
  std::shared_ptr<Character> best;
  Key bestKey{};
  std::shared_ptr<Character> requestorCandidate;
  for (const auto& c : candidates) {
    // The requestor is set aside before its key is computed, so it cannot influence the comparison
    // among the others.
    if (deprioritizeRequestor && c.get() == requestor.AsCharacter()) {
      requestorCandidate = c;
      continue;
    }
    Key k = key(*c);
    // Less is strict, so equal keys do not replace the holder. Descending over 3, 7, 7 takes 3,
    // then the first 7, and keeps it. The check on best also keeps the initial bestKey from being
    // compared.
    if (!best || (descending ? Less(bestKey, k) : Less(k, bestKey))) {
      best = c;
      bestKey = k;
    }
  }
  return best ? best : requestorCandidate;
}

// The template body lives in this source file, so other sources can link only to the key types
// instantiated here. A new key type needs its own entry.
template std::shared_ptr<Character> CharacterCollection::GetCharacterBySelector<int>(
    const DungeonEntity&, const std::function<int(const Character&)>&, bool, bool, double, CharacterFilter,
    const CharacterList*) const;
template std::shared_ptr<Character> CharacterCollection::GetCharacterBySelector<double>(
    const DungeonEntity&, const std::function<double(const Character&)>&, bool, bool, double, CharacterFilter,
    const CharacterList*) const;

std::shared_ptr<Character> CharacterCollection::GetRandomCharacter(const DungeonEntity& requestor, double range,
                                                                   CharacterFilter filter,
                                                                   const CharacterList* blackList) const {
  return RandomUtils::RandomItem(Candidates(requestor, range, filter, blackList));
}

std::shared_ptr<Character> CharacterCollection::GetLeastTargeted(const DungeonEntity& requestor, int targetLimit,
                                                                 double range, CharacterFilter filter,
                                                                 const CharacterList* blackList) const {
  CharacterList candidates = Candidates(requestor, range, filter, blackList);
  if (candidates.empty()) return nullptr;
  // Melee attackers inside the battle area, counted once per target rather than once per candidate.
  std::unordered_map<const Character*, int> attackers;
  ForEach([&](const std::shared_ptr<Character>& c) {
    const auto& target = c->Target();
    // Attackers of any faction count, including the requestor itself when it is a melee attacker
    // with a target.
    if (target && c->AttackRange() == RangeType::Melee && InBattleBounds(*c)) ++attackers[target.get()];
  });
  std::shared_ptr<Character> best;
  int bestCount = targetLimit;
  double bestDistance = 2147483647.0;
  for (const auto& c : candidates) {
    auto found = attackers.find(c.get());
    int count = found == attackers.end() ? 0 : found->second;
    double distance = c->Position.GetDistance(requestor.Position);
    // A lower count wins whatever the distance, and distance only breaks ties. For LeastTargeted,
    // take A with 2 attackers at distance 1, B with 1 at 9 and C with 1 at 4: A is taken, B
    // replaces it on count, then C replaces B by being nearer.
    if (count < bestCount) {
      best = c;
      bestCount = count;
      bestDistance = distance;
    } else if (count == bestCount && distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

std::shared_ptr<Character> CharacterCollection::HeldTarget(const DungeonEntity& requestor,
                                                           const std::shared_ptr<Character>& currentTarget,
                                                           CharacterFilter filter) const {
  // The null test must stay first because the next test dereferences the target. The filter is
  // called unchecked, so callers must pass a real one, as TargetFilterForSkillAction does. Neither
  // range nor battle bounds are tested, so a target that has moved away is still held.
  if (!currentTarget || !filter(requestor, *currentTarget) || !Contains(currentTarget) ||
      currentTarget.get() == requestor.AsCharacter())
    return nullptr;
  return currentTarget;
}

CharacterCollection::CharacterList CharacterCollection::AreaTargets(const DungeonEntity& requestor,
                                                                    const SkillActionDefinition& action, Vector centre,
                                                                    CharacterFilter filter, bool exclude,
                                                                    const std::shared_ptr<Character>& held) const {
  // For an AOE action this is the radius of a circle around the centre; otherwise it is the full
  // height of a strip through the centre with no limit along X. Zero or less applies no shape,
  // leaving everyone who passes the filter.
  double radius = action.AOERange;
  Predicate condition;
  if (radius > 0)
    condition = HasFlag(action.TargetType, TargetType::AOE) ? RadialPredicate(centre, radius)
                                                            : LinePredicate(centre, kNoLimit, radius);
  CharacterList list = GetCharacters(BuildSearchPredicate(requestor, std::move(condition), filter, nullptr), exclude);
  // The area set leaves out the current target.
  if (held) std::erase(list, held);
  return list;
}

// The flags are tested in a fixed order: None, Self, All, then the area kinds, then a single
// target. An earlier flag overrides later ones, so an action with both All and AOE ignores its
// radius.
CharacterCollection::CharacterList CharacterCollection::GetTargetsForSkillAction(
    const DungeonEntity& requestor, const std::shared_ptr<Character>& currentTarget,
    const SkillActionDefinition& action, Vector lastTargetLocation, double range) const {
  TargetType flags = action.TargetType;
  if (HasFlag(flags, TargetType::None)) return {};
  // A requestor that is not a character cannot target itself, so it falls through to the remaining
  // flags.
  if (HasFlag(flags, TargetType::Self) && requestor.AsCharacter()) return {requestor.AsCharacter()->Self()};
  CharacterFilter filter = TargetFilterForSkillAction(action);
  std::shared_ptr<Character> held = HeldTarget(requestor, currentTarget, filter);
  // Friendly steps reach characters outside the battle area; hostile ones do not.
  bool exclude = !HasFlag(flags, TargetType::Friendly);
  if (HasFlag(flags, TargetType::All))
    return GetCharacters(BuildSearchPredicate(requestor, nullptr, filter, nullptr), exclude);
  if (HasFlag(flags, TargetType::AOE) || HasFlag(flags, TargetType::Line)) {
    // A target-centred area needs a known location. Without one the result is empty rather than an
    // area around a meaningless point.
    if (action.AOECenter == AOECenterType::Target && lastTargetLocation == Vector::InvalidVector()) return {};
    Vector centre = action.AOECenter == AOECenterType::Caster ? requestor.Position : lastTargetLocation;
    return AreaTargets(requestor, action, centre, filter, exclude, held);
  }
  // A range near zero means the caller gave none, so the action supplies it. Any other range is
  // used as passed, and the range type is then not consulted.
  if (MathUtils::Approximately(range, 0.0)) {
    switch (action.RangeType) {
      case RangeType::Melee: range = requestor.Footprint() + 0.5; break;
      case RangeType::Ranged: range = RangedWeaponRange(); break;
      case RangeType::Default:
      case RangeType::Infinite: range = kNoLimit; break;
      default: throw ArgumentOutOfRangeError("RangeType");
    }
  }
  std::shared_ptr<Character> target =
      held ? held : GetTarget(requestor, action.TargetPreference, range, filter, nullptr);
  if (!target) return {};
  return {target};
}

CharacterCollection::CharacterList CharacterCollection::GetTargetsForSkill(
    const DungeonEntity& requestor, const std::shared_ptr<Character>& currentTarget, const SkillDefinition& skill,
    double range) const {
  // No target location is known at this stage, so a first action whose area is centred on the
  // target yields an empty list.
  return GetTargetsForSkillAction(requestor, currentTarget, *FirstAction(skill), Vector::InvalidVector(), range);
}

// Repeats the branch order of GetTargetsForSkillAction so that its answer matches what
// GetTargetsForSkill would return. A change to the flag handling in one has to be carried over to
// the other.
bool CharacterCollection::HasTargetsForSkill(const DungeonEntity& requestor,
                                             const std::shared_ptr<Character>& currentTarget,
                                             const SkillDefinition& skill, double range) const {
  const SkillActionDefinition& action = *FirstAction(skill);
  TargetType flags = action.TargetType;
  if (HasFlag(flags, TargetType::None)) return false;
  if (HasFlag(flags, TargetType::Self) && requestor.AsCharacter()) return true;
  CharacterFilter filter = TargetFilterForSkillAction(action);
  std::shared_ptr<Character> held = HeldTarget(requestor, currentTarget, filter);
  bool exclude = !HasFlag(flags, TargetType::Friendly);
  if (HasFlag(flags, TargetType::All))
    return GetCharacter(BuildSearchPredicate(requestor, nullptr, filter, nullptr), exclude) != nullptr;
  if (HasFlag(flags, TargetType::AOE) || HasFlag(flags, TargetType::Line)) {
    // Matches GetTargetsForSkill, which passes the invalid location and so gets an empty list for
    // target-centred areas.
    if (action.AOECenter == AOECenterType::Target) return false;
    return !AreaTargets(requestor, action, requestor.Position, filter, exclude, held).empty();
  }
  if (std::abs(range) < 0.001) {
    switch (action.RangeType) {
      case RangeType::Infinite: range = kNoLimit; break;
      case RangeType::Ranged: range = RangedWeaponRange(); break;
      case RangeType::Melee: range = requestor.Footprint() + 0.5; break;
      // The default range type leaves a zero range as it is, and Candidates reads that as no
      // distance limit, the same reach that kNoLimit gives.
      default: break;
    }
  }
  if (held) return true;
  return GetTarget(requestor, action.TargetPreference, range, filter, nullptr) != nullptr;
}

}  // namespace Orrindel::Common
