// The character snapshot: a character read from one equals the one written.
#include "common/simulation/actions/character_spawn.h"
#include "action_fixture.h"
#include "common/data/character_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/player/item.h"

namespace Orrindel::Common {
namespace {

using SpawnTest = ActionTest;
using P = CharacterSpawn::Parameters;
// Snapshot values are set and removed by byte key; casting in one place lets the tests name a key
// by its enumerator instead of by number.
constexpr uint8_t Key(P p) { return static_cast<uint8_t>(p); }

// The item id is derived from the definition, so Card("helm", 3) has the id "card-helm", and two
// cards of one definition would share an id.
std::shared_ptr<Item> Card(const std::string& def, int level) {
  auto item = std::make_shared<Item>();
  item->Id = "card-" + def;
  item->DefinitionId = def;
  item->Level = level;
  return item;
}

// Counts matches instead of only looking for one, so a perk given twice shows up as 2.
int Holds(const Character::PerkList& perks, const std::string& id) {
  return static_cast<int>(std::count_if(perks.begin(), perks.end(), [&id](const auto& p) { return p->Id == id; }));
}

// The test never adds "marked" itself: it comes with the character's set-up, and reading must not
// add to it. A reader that restored the written count and also let its source grant the status
// again would end at 2.
TEST_F(SpawnTest, ASnapshotGivesAnEqualCharacterWhosePassiveSkillsAndPerkStatusesCountOnce) {
  auto shaman = Add("shaman", kDefenders, {12, 4});
  shaman->EquipItem(Card("helm", 3), false);
  shaman->AddPersitentPerk(Tuning::GetDefById(Tuning::Current()->Perks, "aura"));
  shaman->AddStatusEffect(Tuning::GetDefById(Tuning::Current()->StatusEffects, "stun"));
  shaman->Health = 33;
  // The three ids get different values, so a reader that mixes up two of them cannot pass.
  shaman->OwnerId = 4;
  shaman->ActorId = 3;
  // 4294967280 lies above the largest signed 32-bit value; carried as a signed int it would be
  // -16, so the read has to restore the unsigned value.
  shaman->PlayerId = 0xFFFFFFF0u;
  shaman->HealthRecoveryCooldown = 0.25;
  // Asserted before writing, so that the count of 1 on the copy is known to be unchanged.
  ASSERT_EQ(shaman->StatusEffects().Find("marked")->Count, 1);

  CharacterSnapshot written = CharacterSpawn::SerializeCharacter(*shaman);
  // A second dungeon lets the test tell the dungeon passed to the read from the one the character
  // was written in.
  auto other = std::make_shared<Dungeon>("battle");
  auto copy = CharacterSpawn::DeserializeCharacter(written, other);

  // Writing the copy again compares every snapshot value at once. What the snapshot does not carry
  // would go unnoticed here, hence the direct checks below.
  EXPECT_EQ(CharacterSpawn::SerializeCharacter(*copy), written);
  EXPECT_EQ(copy->EquippedSkills.size(), 1u);
  auto perks = copy->DebugActivePerks();
  // Both lists are joined because the count matters, not whether the perk is active at the moment.
  perks.insert(perks.end(), copy->DebugDormantPerks().begin(), copy->DebugDormantPerks().end());
  EXPECT_EQ(Holds(perks, "rage"), 1) << "the passive skill's perk is given once";
  EXPECT_EQ(copy->StatusEffects().Find("marked")->Count, 1);
  EXPECT_EQ(copy->PlayerId, 0xFFFFFFF0u);
  EXPECT_EQ(copy->GetStatValue(Stat::Health), shaman->GetStatValue(Stat::Health));
  EXPECT_EQ(copy->GetDungeon(), other);
  EXPECT_FALSE(other->Characters.ContainsId(copy->Id)) << "reading adds nothing";
}

TEST_F(SpawnTest, AMovingCharacterArrivesStandingWhereItWas) {
  auto walker = Add("goblin", kAttackers, {5, 5});
  // The destination is set directly, without a move action, so the character is written while its
  // position and destination differ.
  walker->Destination = {9, 6};
  auto copy = CharacterSpawn::DeserializeCharacter(CharacterSpawn::SerializeCharacter(*walker), dungeon);
  EXPECT_EQ(copy->Position, Vector(5, 5));
  EXPECT_EQ(copy->Destination, Vector(5, 5));
}

TEST_F(SpawnTest, NoHealthArrivesFainted) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  auto written = CharacterSpawn::SerializeCharacter(*hero);
  // Only the health value changes, so the faint condition has to follow from zero health.
  written.SetInt(Key(P::Health), 0);
  EXPECT_TRUE(CharacterSpawn::DeserializeCharacter(written, dungeon)->CheckStatusCondition(StatusCondition::Faint));
}

// One payload is changed step by step, and each step keeps what the previous one set.
TEST_F(SpawnTest, TheDefinitionIsFoundThroughTheTrainerThenTheMonstersThenTheAllies) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  auto written = CharacterSpawn::SerializeCharacter(*hero);
  written.SetString(Key(P::TrainerId), std::string("no_such_trainer"));
  EXPECT_EQ(CharacterSpawn::DeserializeCharacter(written, dungeon)->Definition()->Id, "goblin");

  written.SetString(Key(P::Definition), std::string("ally_frog"));
  EXPECT_EQ(CharacterSpawn::DeserializeCharacter(written, dungeon)->Definition()->Id, "ally_frog");

  // The definition key still says "ally_frog", so getting "Coach" shows that a known trainer wins
  // over the definition id.
  written.SetString(Key(P::TrainerId), std::string("coach"));
  auto trained = CharacterSpawn::DeserializeCharacter(written, dungeon);
  EXPECT_EQ(trained->Definition()->TrainerId, std::optional<std::string>("coach"));
  EXPECT_EQ(trained->Definition()->Name, "Coach");

  // With neither key left there is nothing to look up, and the character is read as a player.
  written.Remove(Key(P::TrainerId));
  written.Remove(Key(P::Definition));
  EXPECT_TRUE(CharacterSpawn::DeserializeCharacter(written, dungeon)->IsPlayer());
}

TEST_F(SpawnTest, UnknownSkillsAndStatusesFailTheReadAndUnknownLooksAndPerksAreSkipped) {
  auto hero = Add("goblin", kAttackers, {5, 5});
  auto written = CharacterSpawn::SerializeCharacter(*hero);
  // Each altered payload starts from its own copy, so it has exactly one fault and the exception
  // can only come from that.
  auto skills = written;
  skills.SetStrings(Key(P::Skills), {"no_such_skill"});
  EXPECT_THROW(CharacterSpawn::DeserializeCharacter(skills, dungeon), KeyNotFoundError);
  auto statuses = written;
  statuses.SetCounts(Key(P::Statuses), OperationData::StringIntMap{{"no_such_status", 1}});
  EXPECT_THROW(CharacterSpawn::DeserializeCharacter(statuses, dungeon), KeyNotFoundError);

  written.SetStrings(Key(P::Customizations), {"hair_red", "nothing", "face_round"});
  // One known and one unknown perk: the unknown one is left out and the read goes on to "aura",
  // which is why the size below is 1.
  written.SetStrings(Key(P::Perks), {"nothing", "aura"});
  auto copy = CharacterSpawn::DeserializeCharacter(written, dungeon);
  ASSERT_TRUE(copy->Customizations().has_value());
  EXPECT_EQ(copy->Customizations()->size(), 2u);
  ASSERT_EQ(copy->PersistentPerks.size(), 1u);
  EXPECT_EQ(copy->PersistentPerks[0]->Id, "aura");
}

}  // namespace
}  // namespace Orrindel::Common
