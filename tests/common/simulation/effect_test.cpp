/*
 * Applies effects to one character and steps its clock by hand with UpdateEffects, checking when
 * they tick, when they end and what they leave behind. Damage and healing over time change the
 * holder's health, while a status adds a counted entry and its conditions until time, events or a
 * counter condition end it. Ended effects leave the holder's list during an update, so the tests
 * look for them after one. The last tests send effects through JSON, where the Type number picks
 * the class to build.
 */
#include <gtest/gtest.h>

#include "common/data/status_effect_definition.h"
#include "common/simulation/action_over_time_effect.h"
#include "common/simulation/effect_json_converter.h"
#include "common/simulation/status_effect.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

class EffectTest : public SimulationTest {
 protected:
  // The order matters: the base fixture comes first, then the extended tuning becomes current, and
  // only then are the dungeon and hero made, so that both come from the tuning with the extra
  // statuses.
  void SetUp() override {
    SimulationTest::SetUp();
    // Statuses that only these tests need, on top of the shared simulation tuning.
    Json doc = Json::Parse(Testing::ReadFixture("simulation_tuning.json"));
    Json& statuses = *doc.Find("Status Effects");
    statuses.Set("confused", Json::Parse(R"({"Id": "confused", "Conditions": ["Confuse"]})"));
    statuses.Set("warded", Json::Parse(R"({"Id": "warded", "Tags": ["warded"], "CounterCondition": "Cleansed"})"));
    Tuning::SetCurrentTuning(Tuning::FromJson(doc));
    dungeon = std::make_shared<Dungeon>("battle");
    hero = Add("goblin", kAttackers, {0, 0});
  }
  static std::shared_ptr<StatusEffectDefinition> Status(const std::string& id) {
    return Tuning::GetDefById(Tuning::Current()->StatusEffects, id);
  }
  // A status that the holder does not have counts as 0, so callers need not tell a missing entry
  // from an empty one.
  int Count(const std::string& id) const {
    const auto* entry = hero->StatusEffects().Find(id);
    return entry ? entry->Count : 0;
  }
  // Compares pointers, so an equal effect in another object does not count as held.
  bool Holds(const std::shared_ptr<EffectBase>& effect) const {
    return std::find(hero->Effects.begin(), hero->Effects.end(), effect) != hero->Effects.end();
  }
  CharacterPtr hero;
};

TEST_F(EffectTest, PoisonTicksAtOnceThenEveryIntervalAndEndsAfterItsDuration) {
  // The values are duration, interval and potency: 3 seconds, a tick each second, 2.9 damage.
  auto poison = std::make_shared<DamageOverTimeEffect>(ActionOverTimeData{3, 1, 2.9});
  hero->AddEffect(poison);
  int start = hero->Health;
  // The first tick is due at once and lands with the first update. The half second by which it
  // came late counts toward the next interval, so the second tick follows at 1.0 and not at 1.5.
  std::vector<int> lost;
  for (int update = 1; update <= 6; ++update) {
    // Checked ahead of each of the six updates, so the effect must last through the final tick at
    // 3.0 and be gone right after it.
    ASSERT_TRUE(Holds(poison)) << "removed before update " << update;
    hero->UpdateEffects(0.5);
    lost.push_back(start - hero->Health);
  }
  // Ticks of 2 (2.9 truncated) at 0.5, 1.0, 2.0 and 3.0 seconds.
  EXPECT_EQ(lost, (std::vector<int>{2, 4, 4, 6, 6, 8}));
  EXPECT_FALSE(Holds(poison));
}

TEST_F(EffectTest, ALongFrameTicksOnceAndLeavesATickDue) {
  auto poison = std::make_shared<DamageOverTimeEffect>(ActionOverTimeData{10, 1, 3});
  hero->AddEffect(poison);
  int start = hero->Health;
  hero->UpdateEffects(2.5);
  // An update ticks once at most, however many intervals it spans: 2.5 seconds cost 3 health. The
  // time still owed keeps the counter at or below 0, so even a step of 0.01 ticks again.
  EXPECT_EQ(start - hero->Health, 3);
  EXPECT_LE(poison->IntervalRemaining, 0);
  hero->UpdateEffects(0.01);
  EXPECT_EQ(start - hero->Health, 6);
}

TEST_F(EffectTest, RegenerationHealsAndHasNoAnimation) {
  // Leaves room below the maximum. The potency of 4.5 is truncated like damage, so 50 becomes 54.
  hero->Health = 50;
  auto regen = std::make_shared<HealOverTimeEffect>(ActionOverTimeData{2, 1, 4.5});
  EXPECT_EQ(regen->Animation, nullptr);
  EXPECT_EQ(regen->Type, EffectType::Regen);
  hero->AddEffect(regen);
  hero->UpdateEffects(0.1);
  EXPECT_EQ(hero->Health, 54);
}

TEST_F(EffectTest, AFaintedHolderLosesItsPoisonWithoutATick) {
  auto poison = std::make_shared<DamageOverTimeEffect>(ActionOverTimeData{3, 1, 5});
  hero->AddEffect(poison);
  // The faint has to be noticed before the tick, as the first update would otherwise cost 5 health
  // at once.
  hero->AddStatusCondition(StatusCondition::Faint);
  int health = hero->Health;
  hero->UpdateEffects(0.5);
  EXPECT_EQ(hero->Health, health);
  EXPECT_FALSE(Holds(poison));
}

TEST_F(EffectTest, CleansingEndsPoisonAndCorruptionEndsRegeneration) {
  // Both last 30 seconds, so an early end can come only from the conditions.
  auto poison = std::make_shared<DamageOverTimeEffect>(ActionOverTimeData{30, 1, 1});
  auto regen = std::make_shared<HealOverTimeEffect>(ActionOverTimeData{30, 1, 1});
  hero->AddEffect(poison);
  hero->AddEffect(regen);
  hero->AddStatusCondition(StatusCondition::Cleansed);
  hero->UpdateEffects(0.5);
  EXPECT_FALSE(Holds(poison));
  // Regeneration outlasts Cleansed, which stays on the hero, and goes once Corrupted joins it.
  EXPECT_TRUE(Holds(regen));
  hero->AddStatusCondition(StatusCondition::Corrupted);
  hero->UpdateEffects(0.5);
  EXPECT_FALSE(Holds(regen));
}

TEST_F(EffectTest, ATimedStatusCountsOnItsHolderUntilItRunsOut) {
  auto stun = std::make_shared<StatusEffect>(Status("stun"), 3.0);
  hero->AddEffect(stun);
  EXPECT_EQ(Count("stun"), 1);
  EXPECT_TRUE(hero->CheckStatusCondition(StatusCondition::Stun));
  // Five updates make 2.5 of the 3 seconds, so the stun still holds. The sixth reaches 3.0
  // exactly, and its count and condition go with it.
  for (int update = 1; update <= 5; ++update) hero->UpdateEffects(0.5);
  EXPECT_EQ(Count("stun"), 1);
  hero->UpdateEffects(0.5);
  EXPECT_EQ(Count("stun"), 0);
  EXPECT_FALSE(hero->CheckStatusCondition(StatusCondition::Stun));
  EXPECT_FALSE(Holds(stun));
}

TEST_F(EffectTest, ACountedStatusEndsAfterItsEventsOnItsOwnHolderOnly) {
  CharacterPtr other = Add("goblin", kAttackers, {2, 0});
  // Ends after two "damaged" events. The other event name and the other character's event do not
  // count, which leaves 1.
  auto marked = std::make_shared<StatusEffect>(Status("marked"), "damaged", 2);
  hero->AddEffect(marked);
  hero->SendEvent("damaged");
  hero->SendEvent("healed");
  other->SendEvent("damaged");
  hero->UpdateEffects(100);  // time does not end a counted status
  EXPECT_TRUE(Holds(marked));
  EXPECT_EQ(marked->ExpireCounter, 1);
  // Reaching zero does not remove the effect on the spot; that waits for the next update, so a
  // further event in between takes the counter to -1.
  hero->SendEvent("damaged");
  hero->SendEvent("damaged");  // below zero in one frame: still ends once
  EXPECT_EQ(marked->ExpireCounter, -1);
  hero->UpdateEffects(0.1);
  EXPECT_FALSE(Holds(marked));
  EXPECT_EQ(Count("marked"), 0);
  hero->SendEvent("damaged");  // no longer listening
  EXPECT_EQ(marked->ExpireCounter, -1);
}

TEST_F(EffectTest, AStatusEndsOnItsCounterConditionAndConfusionOnTheLastOfItsSide) {
  auto warded = std::make_shared<StatusEffect>(Status("warded"), 30.0);
  hero->AddEffect(warded);
  // An update without the counter condition shows that the status lasts by itself before Cleansed
  // ends it.
  hero->UpdateEffects(0.1);
  EXPECT_TRUE(Holds(warded));
  hero->AddStatusCondition(StatusCondition::Cleansed);
  hero->UpdateEffects(0.1);
  EXPECT_FALSE(Holds(warded));

  auto confused = std::make_shared<StatusEffect>(Status("confused"), 30.0);
  CharacterPtr friendOfHero = Add("goblin", kAttackers, {2, 0});
  hero->AddEffect(confused);
  hero->UpdateEffects(0.1);
  EXPECT_TRUE(Holds(confused));
  // Confusion holds while another character of the hero's faction is present. Removing the only
  // one ends it, with nearly all of its 30 seconds left.
  dungeon->RemoveCharacter(friendOfHero, Dungeon::RemovalReason::Despawn);
  hero->UpdateEffects(0.1);
  EXPECT_FALSE(Holds(confused));
}

TEST_F(EffectTest, EffectsReadBackFromTheirJsonAsTheSameClass) {
  auto poison = std::make_shared<DamageOverTimeEffect>(ActionOverTimeData{3, 1.5, 2.25});
  // Moved off its starting value so that the round trip shows running state being kept, not just
  // the settings.
  poison->IntervalRemaining = 0.75;
  auto regen = std::make_shared<HealOverTimeEffect>(ActionOverTimeData{4, 2, 1});
  auto status = std::make_shared<StatusEffect>(Status("stun"), "healed", 3);
  for (const std::shared_ptr<EffectBase>& effect : std::vector<std::shared_ptr<EffectBase>>{poison, regen, status}) {
    Json json = effect->ToJson();
    // Goes through text and back, so the number format is tested along with the structure.
    std::shared_ptr<EffectBase> back = EffectJsonConverter::ReadJson(Json::Parse(json.Dump()));
    EXPECT_EQ(typeid(*back), typeid(*effect));
    EXPECT_EQ(back->ToJson(), json);
  }
  EXPECT_EQ(poison->ToJson().Dump(),
            R"({"Type":1,"Duration":3.0,"ExpireEvent":null,"ExpireCounter":0,"Animation":null,)"
            R"("Potency":2.25,"IntervalRemaining":0.75,"Interval":1.5})");

  // Read back, a status finds its definition by id when applied.
  auto read = EffectJsonConverter::ReadJson(Json::Parse(R"({"Type":0,"Duration":2.0,"StatusEffectId":"stun"})"));
  hero->AddEffect(read);
  EXPECT_EQ(Count("stun"), 1);
  EXPECT_TRUE(hero->CheckStatusCondition(StatusCondition::Stun));
}

TEST_F(EffectTest, AnEffectWithoutAKnownTypeIsRefused) {
  for (const char* text : {R"({"Duration":2.0})", R"({"Type":3})", R"({"Type":"Poison"})", "[1]"})
    EXPECT_THROW(EffectJsonConverter::ReadJson(Json::Parse(text)), JsonError) << text;
  // The converter only reads. Writing goes through the effect's own ToJson.
  EXPECT_THROW(EffectJsonConverter::WriteJson(DamageOverTimeEffect()), NotImplementedError);
  // Potency is missing, and a missing field is an error, whereas a JSON null gives a null pointer.
  EXPECT_THROW(ActionOverTimeData::FromJson(Json::Parse(R"({"Duration":1.0,"Interval":1.0})")), JsonError);
  EXPECT_EQ(ActionOverTimeData::FromJson(Json()), nullptr);
}

}  // namespace
}  // namespace Orrindel::Common
