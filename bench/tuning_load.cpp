// How long turning a tuning document into definitions takes, against the bare parse of the same text by the
// JSON parser underneath. Both are timed in one run over one generated document of about 2 MB, so the ratio
// does not depend on the machine. With --figures prints "tuning_load_ratio VALUE".
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/json.h"
#include "common/data/tuning.h"

namespace {

using Orrindel::Json;
using Clock = std::chrono::steady_clock;

// References between sheets are built with this call too, so a prefix must be spelled alike where
// an entry is defined and where it is named.
std::string Id(const char* prefix, int i) { return std::string(prefix) + "_" + std::to_string(i); }

// Four ranges for entry i, on consecutive stats that wrap round within 1 to 16 and on curves that
// wrap round within the 40 made by GenerateDocument. For i = 39 the second range (s = 1) has stat
// 1 + 40 % 16 = 9, curve_0, Min 10 + 9.75 + 1 = 20.75 and Max 100.5 + 68.25 + 1 = 169.75. Max
// grows faster than Min, so it stays above it for every i.
Json StatRanges(int i) {
  Json ranges = Json::MakeArray();
  for (int s = 0; s < 4; ++s)
    ranges.Push(Json(Json::Object{{"Stat", Json(1 + (i + s) % 16)},
                                  {"Min", Json(10.0 + i * 0.25 + s)},
                                  {"Max", Json(100.5 + i * 1.75 + s)},
                                  {"curve", Json(Id("curve", (i + s) % 40))}}));
  return ranges;
}

// A document shaped like the game's: many items, dungeons, encounters, waves, quests, chests and products.
std::string GenerateDocument(size_t targetBytes) {
  // Holds just the two sheets of fixed size; the growing ones are kept apart and are added to a
  // copy when the size is tested.
  Json doc = Json::MakeObject();
  Json general = Json::MakeArray();
  general.Push(Json(Json::Object{{"EngageRange", Json(6.5)},
                                 {"ActiveSkillSlots", Json(3)},
                                 {"PassiveSkillSlots", Json(2)},
                                 {"AISkillFrequency", Json(Json::Object{{"Min", Json(1.5)}, {"Max", Json(4.0)}})}}));
  doc.Set("General Tuning", general);
  Json curves = Json::MakeObject();
  // StatRanges takes its curve number modulo 40, so the two counts must change together for each
  // curve it names to exist.
  for (int i = 0; i < 40; ++i) {
    Json values = Json::MakeArray();
    // A straight ramp of 30 points from 0 to 1, raised by a thousandth for each curve: curve_39
    // runs from 0.039 to 1.039. Dividing by 29.0 and not 29 keeps the fractions, which integer
    // division would turn to 0 for all but the last point.
    for (int v = 0; v < 30; ++v) values.Push(Json(v / 29.0 + i * 1e-3));
    curves.Set(Id("curve", i), Json(Json::Object{{"Values", values}}));
  }
  doc.Set("Curves", curves);
  Json items = Json::MakeObject(), dungeons = Json::MakeObject(), encounters = Json::MakeObject(),
       waves = Json::MakeObject(), quests = Json::MakeObject(), chests = Json::MakeObject(),
       products = Json::MakeObject(), levels = Json::MakeArray(), monsters = Json::MakeObject(),
       skills = Json::MakeObject(), actions = Json::MakeObject(), statuses = Json::MakeObject();
  // Has no end condition: the size test at the bottom is the only way out, so i keeps counting and
  // ids stay unique within each sheet.
  for (int i = 0;; ++i) {
    // The moduli spread values over the items at different periods. Items come in threes with a
    // common base, so item_3, item_4 and item_5 all have BaseId item_3, and Range counts 0, 1, 2
    // within a group.
    items.Set(Id("item", i),
              Json(Json::Object{
                  {"Id", Json(Id("item", i))},
                  {"BaseId", Json(Id("item", i - i % 3))},
                  {"visualsId", Json(Id("visuals", i))},
                  {"SortOrder", Json(i)},
                  {"rarity", Json(i % 2 ? "common" : "rare")},
                  {"Slot", Json(1 + i % 6)},
                  {"Range", Json(i % 3)},
                  {"SplashRadius", Json(0.1 * (i % 7))},
                  {"Tags", Json(Json::Array{Json("metal"), Json(Id("tag", i % 9))})},
                  {"StatRanges", StatRanges(i)},
                  {"perks", Json(Json::Array{Json(Id("perk", i % 50))})},
                  {"type", Json(Id("type", i % 12))},
                  {"Evolutions", Json(Json::Array{Json(Json::Object{{"definitionId", Json(Id("item", i + 1))},
                                                                    {"recipeId", Json(Id("recipe", i % 20))}})})},
              }));
    // The other growing sheets get one entry for eight items, numbered like the item: 0, 8, 16 and
    // so on. A block of 256 items thus brings 32 dungeons, 32 encounters, 32 quests and so forth,
    // which keeps items the largest sheet by count.
    if (i % 8 == 0) {
      dungeons.Set(Id("dungeon", i), Json(Json::Object{
                                         {"Id", Json(Id("dungeon", i))},
                                         {"Name", Json("The Dungeon of Many Doors " + std::to_string(i))},
                                         {"Type", Json(i % 12)},
                                         {"Width", Json(Json::Object{{"Min", Json(-30.0)}, {"Max", Json(30.0 + i)}})},
                                         {"Height", Json(Json::Object{{"Min", Json(0.0)}, {"Max", Json(4.5)}})},
                                         {"WavePositions", Json(Json::Array{Json(10.0), Json(25.5), Json(40.25)})},
                                         {"SpawnPosition", Json(Json::Object{{"X", Json(1.5)}, {"Y", Json(2.0)}})},
                                         {"KillLootChance", Json(0.125)},
                                         {"defaultEncounter", Json(Id("encounter", i))},
                                     }));
      encounters.Set(Id("encounter", i), Json(Json::Object{
                                             {"Id", Json(Id("encounter", i))},
                                             {"Name", Json("Encounter " + std::to_string(i))},
                                             {"Difficulty", Json(Json::Object{{"Min", Json(1)}, {"Max", Json(3)}})},
                                             {"waves", Json(Json::Array{Json(Id("wave", i)), Json(Id("wave", i + 1))})},
                                             {"bosses", Json(Json::Array{Json(Id("monster", i))})},
                                         }));
      Json slots = Json::MakeArray();
      for (int s = 0; s < 4; ++s)
        slots.Push(Json(Json::Object{{"monster", Json(Id("monster", i + s))},
                                     {"SpawnDelay", Json(0.5 * s)},
                                     {"MaxEnemyCount", Json(3)},
                                     {"Position", Json(s)}}));
      // i is a multiple of 8 here, so MonsterLevel goes 0, 8, 16, 24, 2 and on through even values
      // below 30, and Difficulty cycles through 1, 3 and 2.
      waves.Set(Id("wave", i),
                Json(Json::Object{{"Difficulty", Json(1 + i % 3)}, {"Slots", slots}, {"MonsterLevel", Json(i % 30)}}));
      quests.Set(Id("quest", i), Json(Json::Object{
                                     {"Id", Json(Id("quest", i))},
                                     {"Type", Json(1 + i % 4)},
                                     {"Name", Json("Defeat the goblins of the eastern woods")},
                                     {"Description", Json("A longer text that the quest screen shows under the name.")},
                                     {"objective", Json(Id("objective", i % 30))},
                                     {"Count", Json(3)},
                                     {"gold", Json(120)},
                                     {"playerLevel", Json(Json::Object{{"min", Json(1)}, {"max", Json(10)}})},
                                 }));
      chests.Set(
          Id("chest", i),
          Json(Json::Object{{"Id", Json(Id("chest", i))},
                            {"Name", Json("Wooden Chest")},
                            {"gold", Json(Json::Object{{"Chance", Json(1.0)}, {"Min", Json(10)}, {"Max", Json(40)}})},
                            {"visualSet", Json("vs_wood")}}));
      products.Set(Id("product", i), Json(Json::Object{{"Id", Json(Id("product", i))},
                                                       {"Name", Json("Arena Chest")},
                                                       {"GemCost", Json(60)},
                                                       {"chestTables", Json(Json::Array{Json("t0"), Json("t1")})},
                                                       {"subtitle", Json("For arena [arena]")}}));
      // The monster's one skill is the entry of the same number in Skills, added just below, so
      // that reference resolves within the document.
      monsters.Set(Id("monster", i), Json(Json::Object{
                                         {"Id", Json(Id("monster", i))},
                                         {"Name", Json("Goblin Raider")},
                                         {"Rig", Json("rigs/goblin")},
                                         {"Footprint", Json(0.75)},
                                         {"Tags", Json(Json::Array{Json("goblin"), Json("melee")})},
                                         {"StatRanges", StatRanges(i)},
                                         {"StatusResistances", Json(Json::Object{{"Stun", Json(0.5)}})},
                                         {"Targeting", Json("Nearest")},
                                         {"AttackRange", Json("Melee")},
                                         {"skills", Json(Json::Array{Json(Id("skill", i))})},
                                     }));
      skills.Set(Id("skill", i), Json(Json::Object{{"Id", Json(Id("skill", i))},
                                                   {"BaseId", Json(Id("skill", i))},
                                                   {"rarity", Json("common")},
                                                   {"Name", Json("Cleave")},
                                                   {"Icon", Json("skills/cleave")},
                                                   {"Cooldown", Json(8.5)},
                                                   {"InitialCooldown", Json(2.0)},
                                                   {"Tags", Json(Json::Array{Json("attack")})}}));
      actions.Set(Id("action", i), Json(Json::Object{{"Id", Json(Id("action", i))},
                                                     {"TargetType", Json("Enemy, AOE")},
                                                     {"AOERange", Json(2.5)},
                                                     {"Potency", Json(1.25)},
                                                     {"Duration", Json(3.0)},
                                                     {"statusEffects", Json(Json::Array{Json(Id("status", i))})},
                                                     {"CasterAnimation", Json("attack_swing")}}));
      Json multipliers = Json::MakeArray();
      multipliers.Push(Json(Json::Object{{"stat", Json(9)}, {"value", Json(-0.25)}}));
      statuses.Set(Id("status", i), Json(Json::Object{{"Id", Json(Id("status", i))},
                                                      {"Conditions", Json(Json::Array{Json(2)})},
                                                      {"Stats", multipliers}}));
      Json stats = Json::MakeArray();
      stats.Push(Json(Json::Object{{"stat", Json(3)}, {"value", Json(100.0 + i)}}));
      // i / 8 + 1 gives levels 1, 2, 3 without gaps, since this runs only when 8 divides i.
      // ExperienceToNext rises by 800 a level: 0, 800, 1600.
      levels.Push(
          Json(Json::Object{{"Level", Json(i / 8 + 1)}, {"ExperienceToNext", Json(100 * i)}, {"Stats", stats}}));
    }
    // Tests the size after each 256 items only, because a test assembles and writes out the whole
    // document. The result therefore overshoots the target by up to one block of 256 items and
    // what goes with them.
    if (i % 256 == 255) {
      // Starts from a copy, so that doc keeps only its two fixed sheets. The growing sheets are
      // passed without a move, as the loop goes on adding to them when the text is still too
      // short.
      Json probe = doc;
      probe.Set("Item Definitions", items);
      probe.Set("Dungeon Definitions", dungeons);
      probe.Set("Encounters", encounters);
      probe.Set("Wave Templates", waves);
      probe.Set("Quests", quests);
      probe.Set("Chests", chests);
      probe.Set("Vendor Products", products);
      probe.Set("Player Progression", levels);
      probe.Set("Monster Definitions", monsters);
      probe.Set("Skills", skills);
      probe.Set("Skill Actions", actions);
      probe.Set("Status Effects", statuses);
      std::string text = probe.Dump();
      if (text.size() >= targetBytes) return text;
    }
  }
}

// Keeps the shortest run, the one least lengthened by other work on the machine, so that a ratio
// of two such times is steady.
template <class Fn>
double BestSeconds(int runs, Fn&& fn) {
  double best = 1e300;
  for (int r = 0; r < runs; ++r) {
    auto start = Clock::now();
    fn();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  bool figures = argc > 1 && std::strcmp(argv[1], "--figures") == 0;
  const std::string text = GenerateDocument(2 * 1024 * 1024);
  constexpr int kRuns = 15;

  // The parser outlives the runs and reuses its buffers, so the best run does not pay for
  // allocating them.
  simdjson::dom::parser parser;
  // simdjson may read a little past the end of its input and needs spare bytes there; the padded
  // copy is made here, outside the timing.
  simdjson::padded_string padded(text);
  size_t members = 0;
  double bare = BestSeconds(kRuns, [&] {
    simdjson::dom::element root = parser.parse(padded).value();
    // Adding up a result from each run gives the parse a use, so the work cannot be dropped as
    // unused. Each run adds the 14 top-level sheets, and dividing the sum by kRuns below gives 14
    // back.
    members += root.get_object().size();
  });
  // Sums the item definitions of each run, not the sheets; it is printed below as the number of
  // items.
  size_t sheets = 0;
  double load = BestSeconds(kRuns, [&] {
    auto tuning = Orrindel::Common::Tuning::Parse(text);
    sheets += tuning->ItemDefinitions->size();
  });
  // The share of the load spent building the JSON tree, before any definition is filled.
  size_t trees = 0;
  double tree = BestSeconds(kRuns, [&] { trees += Json::Parse(text).Size(); });
  // A load of 12 ms over a bare parse of 3 ms prints as 4.00.
  double ratio = load / bare;
  if (figures) {
    std::printf("tuning_load_ratio %.2f\n", ratio);
  } else {
    std::printf("document %zu bytes, %zu sheets\n", text.size(), members / kRuns);
    std::printf("bare parse %.3f ms, JSON tree %.3f ms, tuning load %.3f ms (%zu items, %zu sheets)\n", bare * 1e3,
                tree * 1e3, load * 1e3, sheets / kRuns, trees / kRuns);
    std::printf("tuning_load_ratio %.2f\n", ratio);
  }
  return 0;
}
