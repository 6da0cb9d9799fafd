/*
 * Keeps the free, battle and prize chests as JSON in the player's state, where two dates tell what
 * a chest is doing: GrantedAt marks it as given, ClaimAt is the end of its timer. Slots() builds
 * the stored entry on first use, so the methods that read or change a slot go through it. A claim
 * checks the chest, rolls its loot through a ChestRoller that works on the same record, then
 * overwrites the slot with a new chest under a new id. An old id therefore stops matching as soon
 * as its chest is opened.
 */
#include "server/world/chest_slots.h"

#include <algorithm>
#include <cmath>

#include "common/data/general_tuning.h"
#include "common/data/timed_reward_definition.h"
#include "server/api/api_error.h"
#include "server/world/chest_roller.h"

namespace Orrindel::Server {

namespace {

constexpr const char* kSlotsKey = "ChestSlots";  // kept in the record for the server; the client reads replies
// A double, so that OpenNowCost divides without truncating: 900 seconds give 1.5 and round up to 2
// gems, where whole numbers would give 1.
constexpr double kSecondsPerGem = 600;

// A missing key, a value that is not text and text that does not parse all give a default
// DateTime, which the checks below treat as a date that was never set.
DateTime DateOf(const Json& chest, std::string_view key) {
  const Json* value = chest.Find(key);
  if (!value || !value->IsString()) return DateTime();
  return DateTime::ParseIso8601(value->AsString()).value_or(DateTime());
}

bool IsGranted(const Json& chest) { return DateOf(chest, "GrantedAt").IsSet(); }
bool IsActive(const Json& chest) { return IsGranted(chest) && DateOf(chest, "ClaimAt").IsSet(); }
int IdOf(const Json& chest) { return chest["Id"].IsInteger() ? chest["Id"].AsInt() : 0; }
int IntOf(const Json& chest, std::string_view key) { return chest[key].IsInteger() ? chest[key].AsInt() : 0; }

}  // namespace

ChestSlots::ChestSlots(Json& state, const GameData& game, DateTime now, std::mt19937_64& random)
    : state(state), game(game), now(now), random(random), record(state, game, now) {}

// The counter holds the next id to give out. The floor of 1 covers a missing counter and keeps 0
// out of use, which is what IdOf answers for a chest without an id.
int ChestSlots::NextId() {
  Json& slots = Slots();
  int next = std::max(1, IntOf(slots, "NextId"));
  slots.Set("NextId", next + 1);
  return next;
}

int ChestSlots::PlayerArena() const { return std::max(0, record.Arena()); }

int ChestSlots::Requirement() const { return game.General().PrizeChestRoundRequirement; }

int ChestSlots::TimerSeconds(std::string_view definition) const {
  const auto& sheet = game.Rules->TimedRewards;
  const auto* found = sheet ? sheet->Find(definition) : nullptr;
  return found ? (*found)->Timer : 0;
}

// An arena beyond the list uses its last entry and a negative one the first: with three entries,
// arena 7 reads index 2.
std::string ChestSlots::TableFor(std::string_view definition, int arena) const {
  const auto& sheet = game.Rules->TimedRewards;
  const auto* found = sheet ? sheet->Find(definition) : nullptr;
  if (!found) throw FormatError("No timed reward \"" + std::string(definition) + "\" in the tuning");
  const auto& arenas = (*found)->Arenas();
  if (!arenas || arenas->empty()) throw FormatError("The timed reward " + std::string(definition) + " has no chests");
  size_t index = std::min<size_t>(static_cast<size_t>(std::max(0, arena)), arenas->size() - 1);
  return (*arenas)[index].value_or(std::string());
}

// Without GrantedAt the result stands for an empty battle slot. ClaimAt is left to the caller: the
// free chest gets it at once, a battle chest only when StartUnlock runs.
Json ChestSlots::NewTimed(std::string_view definition, bool granted) {
  Json chest(Json::Object{{"Id", NextId()},
                          {"ArenaLevel", PlayerArena()},
                          {"CreatedAt", now.ToIso8601()},
                          {"definitionId", std::string(definition)}});
  if (granted) chest.Set("GrantedAt", now.ToIso8601());
  return chest;
}

// Here ClaimAt ends the wait before wins count, not the wait before opening. The chest has no
// GrantedAt until Current finds that time passed.
Json ChestSlots::NewPrize() {
  return Json(Json::Object{{"Id", NextId()},
                           {"ArenaLevel", PlayerArena()},
                           {"Wins", 0},
                           {"ClaimAt", (now + TimeSpan::FromSeconds(TimerSeconds(PrizeDefinition))).ToIso8601()},
                           {"definitionId", PrizeDefinition}});
}

Json& ChestSlots::Slots() {
  Json* slots = state.Find(kSlotsKey);
  if (slots && slots->IsObject()) return *slots;
  // Stored with its counter before any chest is made, because NewTimed and NewPrize call NextId,
  // which comes back into Slots(). Without the entry in place that call would start building
  // again, without end.
  Json& made = state.Set(kSlotsKey, Json(Json::Object{{"NextId", 1}}));
  // A new player's free chest is ready at once.
  Json free = NewTimed(FreeDefinition, true);
  free.Set("ClaimAt", now.ToIso8601());
  made.Set("Free", Json(Json::Array{std::move(free)}));
  Json battle = Json::MakeArray();
  for (int i = 0; i < BattleSlotCount; ++i) battle.Push(NewTimed(BattleDefinition, false));
  made.Set("Battle", std::move(battle));
  Json prize = NewPrize();
  // Replaces the usual wait, so the first Current() grants this prize chest and wins count from
  // the start.
  prize.Set("ClaimAt", now.ToIso8601());
  made.Set("Prize", Json(Json::Array{std::move(prize)}));
  return made;
}

Json ChestSlots::Current() {
  Json& slots = Slots();
  for (Json& prize : slots.Find("Prize")->AsArray())
    if (!IsGranted(prize) && DateOf(prize, "ClaimAt") <= now) {
      prize.Set("GrantedAt", now.ToIso8601());
      prize.Set("Wins", 0);
    }
  return Json(Json::Object{{"Free", slots["Free"]}, {"Battle", slots["Battle"]}, {"Prize", slots["Prize"]}});
}

std::optional<Json> ChestSlots::GrantBattleChest() {
  for (Json& chest : Slots().Find("Battle")->AsArray()) {
    if (IsGranted(chest)) continue;
    // Replaced whole, so that the chest records the arena of this win. ClaimTimed rolls from that
    // stored arena even if the player has moved on since.
    chest = NewTimed(BattleDefinition, true);
    return chest;
  }
  return std::nullopt;
}

void ChestSlots::CountPrizeWin() {
  // Grants a prize chest whose wait has just ended, so that this win already counts. Wins during
  // the wait are dropped.
  Current();
  for (Json& prize : Slots().Find("Prize")->AsArray())
    if (IsGranted(prize)) prize.Set("Wins", std::min(Requirement(), IntOf(prize, "Wins") + 1));
}

Json ChestSlots::Prize() {
  Json current = Current();
  const Json& prizes = current["Prize"];
  return prizes.IsArray() && !prizes.AsArray().empty() ? prizes.AsArray().front() : Json();
}

void ChestSlots::StartUnlock(int rewardId) {
  auto& battle = Slots().Find("Battle")->AsArray();
  auto chest = std::find_if(battle.begin(), battle.end(), [&](const Json& c) { return IdOf(c) == rewardId; });
  if (chest == battle.end() || !IsGranted(*chest)) throw Conflict("Chest Not Found", "This chest is no longer here.");
  if (IsActive(*chest)) throw Conflict("Already Unlocking", "This chest is already unlocking.");
  // IsActive does not look at the time, so a chest whose timer has run out still blocks the others
  // until it is opened.
  if (std::any_of(battle.begin(), battle.end(), [](const Json& c) { return IsActive(c); }))
    throw Conflict("Chest Unlocking", "Another chest is unlocking. Open it first, or open this one now with gems.");
  std::string definition = (*chest)["definitionId"].IsString() ? (*chest)["definitionId"].AsString() : BattleDefinition;
  chest->Set("ClaimAt", (now + TimeSpan::FromSeconds(TimerSeconds(definition))).ToIso8601());
}

int ChestSlots::OpenNowCost(const Json& chest) const {
  // A chest whose timer was never started costs its full timer: 10800 seconds make 18 gems.
  if (!IsActive(chest)) {
    std::string definition = chest["definitionId"].IsString() ? chest["definitionId"].AsString() : BattleDefinition;
    return static_cast<int>(std::ceil(TimerSeconds(definition) / kSecondsPerGem));
  }
  // Each started block counts in full: 600 seconds left cost 1 gem, 601 cost 2.
  double secondsLeft = (DateOf(chest, "ClaimAt") - now).TotalSeconds();
  return secondsLeft <= 0 ? 0 : static_cast<int>(std::ceil(secondsLeft / kSecondsPerGem));
}

Json ChestSlots::ClaimTimed(int rewardId, bool force) {
  Json& slots = Slots();
  for (Json& free : slots.Find("Free")->AsArray()) {
    if (IdOf(free) != rewardId) continue;
    // `force` is not consulted here, so gems cannot hurry the free chest.
    if (DateOf(free, "ClaimAt") > now) throw Conflict("Not Ready", "The free chest is not ready yet.");
    Json loot = RollTable(TableFor(FreeDefinition, PlayerArena()));
    free = NewTimed(FreeDefinition, true);
    free.Set("ClaimAt", (now + TimeSpan::FromSeconds(TimerSeconds(FreeDefinition))).ToIso8601());
    return loot;
  }
  for (Json& chest : slots.Find("Battle")->AsArray()) {
    if (IdOf(chest) != rewardId) continue;
    // An empty slot has an id too; leaving the loop answers it with the same refusal as an unknown
    // id.
    if (!IsGranted(chest)) break;
    bool ready = IsActive(chest) && DateOf(chest, "ClaimAt") <= now;
    if (!ready) {
      if (!force) throw Conflict("Not Ready", "This chest is still locked.");
      int cost = OpenNowCost(chest);
      if (record.ResourceAmount("gem") < cost) throw Conflict("Not Enough Gems", "You don't have enough gems!");
      if (cost > 0) record.AdjustResource("gem", -cost);
    }
    std::string definition = chest["definitionId"].IsString() ? chest["definitionId"].AsString() : BattleDefinition;
    Json loot = RollTable(TableFor(definition, IntOf(chest, "ArenaLevel")));
    chest = NewTimed(BattleDefinition, false);
    return loot;
  }
  throw Conflict("Chest Not Found", "This chest is no longer here.");
}

Json ChestSlots::RollTable(std::string_view tableId) {
  Json loot = Json::MakeArray();
  ChestRoller(game, record, random).RollTable(tableId, loot);
  return loot;
}

Json ChestSlots::ClaimPrize(int rewardId) {
  Current();
  for (Json& prize : Slots().Find("Prize")->AsArray()) {
    if (IdOf(prize) != rewardId) continue;
    // Equality is enough because CountPrizeWin stops at the requirement.
    if (!IsGranted(prize) || IntOf(prize, "Wins") != Requirement())
      throw Conflict("Not Ready", "Win more rounds to fill the prize chest.");
    // Uses the arena stored when this prize chest was made, which may be lower than the player's
    // present one.
    Json loot = RollTable(TableFor(PrizeDefinition, IntOf(prize, "ArenaLevel")));
    prize = NewPrize();
    return loot;
  }
  throw Conflict("Chest Not Found", "This chest is no longer here.");
}

}  // namespace Orrindel::Server
