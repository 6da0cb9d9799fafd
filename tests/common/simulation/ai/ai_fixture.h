// A battle room over the simulation tuning with what the character AI reads besides: the revive interaction,
// the allies' emotes, a trainer, a counter perk, a harmful area, and the general constants of automatic play.
// Helpers attach an AI to a character and run the room frame by frame while recording what it sends.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/player/player.h"
#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_fixture.h"
#include "support/fixture.h"

namespace Orrindel::Common {

// Sets up a battle room on adjusted tuning and records the actions it broadcasts, so that AI tests
// can place characters, let simulated time pass and count what was sent. SetUp edits a parsed
// tuning document, passes it through Adjust, starts the room with it and then subscribes the
// recorder that fills sent. A test places characters with AddHero or the base class's Add, gives
// them an AI with Attach, and advances the room with Run or RunUntil. SentCount reads the shared
// record, which tests clear when they want to count from a later moment.
class AITest : public SimulationTest {
 protected:
  // Ten frames make one simulated second, so a 3 second duration takes about 30 updates and the
  // 600 frame default of RunUntil covers a minute.
  static constexpr double kFrame = 0.1;

  // Changes to the document before it is installed, for tests that need other constants.
  virtual void Adjust(Json&) {}

  // Each test parses its own document, so edits made here or in Adjust do not reach the next one.
  // No reference into doc is held across the top-level doc.Set calls: general is finished with
  // before them, stats and monsters are fetched after them.
  void SetUp() override {
    Json doc = Json::Parse(Testing::ReadFixture("simulation_tuning.json"));
    Json& general = doc.Find("General Tuning")->AsArray()[0];
    general.Set("AutoPlayCooldown", Json(4.0));
    general.Set("AISkillFrequency", Json::Parse(R"({"Min": 2, "Max": 3})"));
    general.Set("EngageThreat", Json(true));
    general.Set("PetTetherRange", Json(3.0));
    doc.Set("Interactions", Json::Parse(R"({
      "revive": {"Id": "revive", "Duration": 3, "Type": "Revive"},
      "greet": {"Id": "greet", "Duration": 0, "Type": "Social"},
      "nap": {"Id": "nap", "Duration": 2, "Type": "Rest"}})"));
    doc.Set("Emotes", Json::Parse(R"({"over_here": {"Id": "over_here"}, "charge": {"Id": "charge"},
                                      "help": {"Id": "help"}})"));
    doc.Set("Trainer Definitions",
            Json::Parse(R"({"coach": {"Id": "coach", "Name": "Coach", "definitions": ["ally_frog"]}})"));
    doc.Set("Skill Areas", Json::Parse(R"({"fire_pool": {"Id": "fire_pool", "TargetType": 4, "StaySkill": "quick",
                                             "StaySkillFrequency": 1.0,
                                             "Radius": {"Min": 2, "Max": 2, "curve": "flat"}}})"));
    Json& stats = *doc.Find("Stat Rules");
    // With a multiplier of 1 the 0.5 that the reflection tests add keeps its face value: 20 health
    // lost gives 10 back.
    stats.Set("DamageReflectPercentage", Json::Parse(R"({"DefaultMultiplier": 1})"));
    Json& monsters = *doc.Find("Monster Definitions");
    // Min equals Max in these ranges, so the stats do not depend on a roll. A hit for 10 splashes
    // 0.5 of that, 5 before any critical, onto opponents within 3 of the target.
    monsters.Set("brute", Json::Parse(R"({"Id": "brute", "Type": 0, "Name": "Brute", "Footprint": 0.5,
        "AttackRange": "Melee", "SplashDamagePercentage": 0.5, "SplashRadius": 3, "AttackLimit": 3,
        "StatRanges": [{"Stat": "Health", "Min": 500, "Max": 500, "curve": "flat"},
                       {"Stat": "Damage", "Min": 10, "Max": 10, "curve": "flat"},
                       {"Stat": "AttackSpeed", "Min": 100, "Max": 100, "curve": "flat"},
                       {"Stat": "MoveSpeed", "Min": 500, "Max": 500, "curve": "flat"}]})"));
    monsters.Set("trainer", Json::Parse(R"({"Id": "trainer", "Type": 2, "Name": "Trainer", "Footprint": 0.5,
        "AttackRange": "Melee",
        "StatRanges": [{"Stat": "Health", "Min": 100, "Max": 100, "curve": "flat"},
                       {"Stat": "Damage", "Min": 5, "Max": 5, "curve": "flat"},
                       {"Stat": "AttackSpeed", "Min": 100, "Max": 100, "curve": "flat"},
                       {"Stat": "MoveSpeed", "Min": 500, "Max": 500, "curve": "flat"}]})"));
    monsters.Set("caster", Json::Parse(R"({"Id": "caster", "Type": 0, "Name": "Caster", "Footprint": 0.5,
        "AttackRange": "Ranged", "skills": ["bolt"],
        "StatRanges": [{"Stat": "Health", "Min": 100, "Max": 100, "curve": "flat"},
                       {"Stat": "AttackSpeed", "Min": 100, "Max": 100, "curve": "flat"},
                       {"Stat": "MoveSpeed", "Min": 300, "Max": 300, "curve": "flat"}]})"));
    // A chance of 1 takes luck out of the counter tests.
    doc.Find("Perks")->Set("riposte",
                           Json::Parse(R"({"Id": "riposte", "Condition": 2, "SkillId": "quick", "SkillChance": 1})"));
    doc.Find("Skill Actions")->Set("rally_cry", Json::Parse(R"({"Id": "rally_cry", "TargetType": "None"})"));
    doc.Find("Skills")->Set("warcry", Json::Parse(R"({"Id": "warcry", "rarity": "common", "Cooldown": 5,
                                                      "Actions": [{"id": "rally_cry"}]})"));
    // Adjust runs after the edits above, so an override can replace them, and before Start, which
    // takes the finished document.
    Adjust(doc);
    Start(doc, 5);
    dungeon->OnActionBroadcast.Add(Delegate<std::shared_ptr<SynchronizedAction>>::Of(
        this, [this](std::shared_ptr<SynchronizedAction> a) { sent.push_back(a); }));
  }
  void TearDown() override {
    // The recorded actions are let go before the base class tears down the room they came from.
    sent.clear();
    SimulationTest::TearDown();
  }

  // A registered player's hero; actor 0 makes it a bot.
  CharacterPtr AddHero(int actor, int faction, Vector pos) {
    Player player;
    CharacterPtr c = dungeon->InstantiatePlayerCharacter(player, actor, faction, 1);
    c->SetInitialPosition(pos);
    // Position and bot flag are set before AddCharacter, so whatever reacts to the new character
    // already sees them.
    c->IsBot = actor == 0;
    dungeon->AddCharacter(c, Dungeon::AdditionReason::Spawn);
    return c;
  }
  // The caller shares the AI with the room, so a test that keeps the pointer can still read its
  // state after the character was removed.
  std::shared_ptr<CharacterAI> Attach(const CharacterPtr& c, double lifespan = 0) {
    auto ai = std::make_shared<CharacterAI>(c, lifespan);
    dungeon->AttachBehavior(c, ai);
    return ai;
  }
  void Run(int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) dungeon->Update(dt);
  }
  // Runs until `done` holds, at most `frames` frames; false when it never did.
  template <class F>
  bool RunUntil(F&& done, int frames = 600) {
    // The condition is tested before each update, so one that already holds costs no frame, and
    // the test after the loop catches one met by the last update.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      dungeon->Update(kFrame);
    }
    return done();
  }
  // How many of the sent actions had operation `id`.
  int SentCount(DungeonOperationId id) const {
    int n = 0;
    for (const auto& a : sent)
      if (a->Id() == id) ++n;
    return n;
  }

  std::vector<std::shared_ptr<SynchronizedAction>> sent;
};

}  // namespace Orrindel::Common
