// What the game takes for granted of its tuning and installation never checks: the ids the code names, the
// general row's limits, the stacking table's shape and the members without which a definition fails in play.
#include <set>
#include <string>

#include "base/file_io.h"

#include "common/data/animation_set.h"
#include "common/data/arena_definition.h"
#include "common/data/character_definition.h"
#include "common/data/character_dialog_data.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/projectile_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/quest_objective.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/stacking_definition.h"
#include "common/data/starter_set.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/trainer_definition.h"
#include "common/player/character_customization.h"
#include "common/player/quest_events.h"
#include "sample_world.h"

namespace Orrindel::Common {
namespace {

// The ids are looked up in the raw sheets, so a missing row is reported by sheet and id, and one
// missing id does not hide the next.
TEST_F(SampleWorldTuning, HoldsEveryIdThatTheCodeNames) {
  const std::pair<const char*, std::vector<std::string>> named[] = {
      {"Resource Definitions", {"gold", "gem", "quest_point"}},
      {"Item Rarities", {"common", "uncommon", "rare", "epic"}},
      {"Item Definitions", {"fists", "item_starter_pvp_body_1"}},
      {"Quest Objectives", {"qo_defeat_bot", "qo_defeat_boss"}},
      {"Quests", {"campaign_arena_0_bot_1"}},
      {"Emotes", {"over_here", "charge", "help", "map"}},
      {"Dungeon Definitions", {"town_hall", "tutorial_intro"}},
      {"Interactions", {"revive"}},
      {"Tutorial Tips", {"tutorial_tip_join_guild", "tutorial_tip_push_notifications"}},
  };
  for (const auto& [sheet, ids] : named)
    for (const auto& id : ids) EXPECT_NE(RawSheet(sheet).Find(id), nullptr) << sheet << " lacks " << id;
  EXPECT_EQ(Tuning::GetDefById(tuning->DungeonDefinitions, "town_hall")->Type, DungeonDefinition::DungeonType::Social);

  // A dialog sequence has no row of its own here: it exists when at least one line carries its
  // SequenceId, so the walk gathers over all lines.
  bool introDialog = false;
  for (const auto& line : *tuning->DialogSequences) introDialog |= line->SequenceId == "tutorial_intro";
  EXPECT_TRUE(introDialog);

  // Arenas are "0", "1", ... without gaps, and the first is open from the start.
  ASSERT_FALSE(tuning->ArenaDefinitions->empty());
  // The walk takes the arenas in the container's own order and compares each id with a running
  // count. With ids 0, 1 and 3 the third is compared with 2 and fails, and so would the right ids
  // in a wrong order.
  int expected = 0;
  for (const auto& [id, arena] : *tuning->ArenaDefinitions) EXPECT_EQ(id, std::to_string(expected++));
  EXPECT_EQ(Tuning::GetDefById(tuning->ArenaDefinitions, "0")->RankMin, 0);

  for (const char* sheet : {"Vendor Deals", "IAP"})
    for (const auto& [id, row] : RawSheet(sheet).AsObject()) {
      // The member must be there before it is searched for the two platforms, so its absence ends
      // the test instead of dereferencing null.
      const Json* skus = row.Find("SKUs");
      ASSERT_NE(skus, nullptr) << sheet << " " << id;
      EXPECT_TRUE(skus->Find("ios") && skus->Find("android")) << sheet << " " << id;
    }

  // The event names an objective may listen for. They are compared as exact text, so a misspelled
  // event in the sheet fails below with the objective's id. A new kind of event has to be added
  // here before an objective can use it.
  const std::set<std::string_view> events = {QuestEvents::Attack,          QuestEvents::Kill,
                                             QuestEvents::KillPlayer,      QuestEvents::UseSkill,
                                             QuestEvents::PVPVictory,      QuestEvents::PVPJoinBattle,
                                             QuestEvents::JoinAttack,      QuestEvents::JoinDefend,
                                             QuestEvents::PVPRoundVictory, QuestEvents::PVEVictory,
                                             QuestEvents::CollectResource, QuestEvents::CollectItem,
                                             QuestEvents::CollectSkill,    QuestEvents::UpgradeItem,
                                             QuestEvents::UpgradeSkill,    QuestEvents::CollectExperience,
                                             QuestEvents::LevelUp,         QuestEvents::EquipItem,
                                             QuestEvents::OpenChest,       "special_bot.victory"};
  for (const auto& [id, objective] : *tuning->QuestObjectives)
    EXPECT_TRUE(events.count(objective->Event)) << id << " listens for " << objective->Event;
}

TEST_F(SampleWorldTuning, GeneralRowAndStackingKeepTheirLimits) {
  // Two calls must hand out the same object, not a fresh one each time.
  EXPECT_EQ(tuning->General().get(), tuning->General().get());
  auto general = tuning->General();
  // Active and passive slots share one limit: 3 and 2 pass, 3 and 3 do not.
  EXPECT_LE(general->ActiveSkillSlots + general->PassiveSkillSlots, 5);
  EXPECT_GT(general->PrizeChestRoundRequirement, 0);
  EXPECT_GT(general->EngageRange, 0);
  EXPECT_NE(general->DefaultAnimations(), nullptr);
  EXPECT_FALSE(general->PolymorphDefinitions().empty());

  // The row's index is the level, so the loops below start at 1. At least three rows are needed:
  // the padding, one row that can be levelled past, and the last one.
  const auto& rows = *tuning->StackingDefinitions;
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(RawSheet("Item Stacking")[0].Find("stat"), nullptr) << "row 0 is padding";
  for (size_t level = 1; level < rows.size(); ++level) {
    // The stats are optional, and they are dereferenced here and in the checks after this loop, so
    // a row without them has to end the test.
    ASSERT_TRUE(rows[level]->ItemStackingStats) << "row " << level;
    EXPECT_EQ(rows[level]->ItemStackingStats->size(), 3u) << "row " << level;
  }
  // The last row marks the end of levelling with -1 for each of the four rarities in all of its
  // stats.
  for (const auto& last : *rows.back()->ItemStackingStats)
    EXPECT_TRUE(last.Common == -1 && last.Uncommon == -1 && last.Rare == -1 && last.Epic == -1);
  // The bound leaves out the last row, whose -1 would fail this check: with four rows only rows 1
  // and 2 are looked at.
  for (size_t level = 1; level + 1 < rows.size(); ++level)
    EXPECT_GT((*rows[level]->ItemStackingStats)[0].Common, 0) << "common cards level past row " << level;
}

TEST_F(SampleWorldTuning, DefinitionsCarryWhatPlayNeeds) {
  std::set<std::string> weaponTypes, rarities;
  // The raw row tells whether a member was written at all, while the parsed definition beside it
  // resolves what the member refers to.
  for (const auto& [id, row] : RawSheet("Item Definitions").AsObject()) {
    EXPECT_TRUE(row.Find("rarity") && row.Find("type") && row.Find("BaseId")) << id;
    auto item = Tuning::GetDefById(tuning->ItemDefinitions, id);
    // Only main-hand items go on from here, so the visuals, the animations and the two sets below
    // speak of weapons alone.
    if (item->Slot != InventorySlot::MainHand) continue;
    auto visuals = item->Visuals();
    ASSERT_NE(visuals, nullptr) << id;
    ASSERT_NE(visuals->Animations(), nullptr) << id;
    EXPECT_NE(visuals->Animations()->CriticalAnimation(), nullptr) << id;
    weaponTypes.insert(*item->TypeId());
    rarities.insert(*item->RarityId());
  }
  // The number of weapon types may grow, but the weapons must cover exactly four rarities between
  // them.
  EXPECT_GE(weaponTypes.size(), 5u);
  EXPECT_EQ(rarities.size(), 4u);

  std::set<std::string> classes;
  for (const auto& [id, row] : RawSheet("Skills").AsObject()) {
    EXPECT_TRUE(row.Find("rarity") && row.Find("BaseId")) << id;
    auto skill = Tuning::GetDefById(tuning->SkillDefinitions, id);
    // A skill may belong to no class; those that name one must add up to exactly three classes.
    if (skill->ClassId()) classes.insert(*skill->ClassId());
  }
  EXPECT_EQ(classes.size(), 3u);

  // Ranged values read a curve; without one they fail at first use.
  for (const char* sheet : {"Item Definitions", "Monster Definitions", "Ally Definitions"})
    for (const auto& [id, row] : RawSheet(sheet).AsObject()) {
      const Json* ranges = row.Find("StatRanges");
      // Only an item may leave out its ranges; a monster or an ally must have them. An item
      // without them is skipped on the next line.
      ASSERT_TRUE(ranges || std::string_view(sheet) == "Item Definitions") << sheet << " " << id;
      if (!ranges) continue;
      for (const Json& range : ranges->AsArray()) EXPECT_NE(range.Find("curve"), nullptr) << sheet << " " << id;
    }
  for (const auto& [id, row] : RawSheet("Skill Areas").AsObject())
    EXPECT_NE(row.Find("Radius")->Find("curve"), nullptr) << id;

  int bosses = 0;
  // The flag adds 0 or 1, so the sum counts the bosses. Adding a boss to the sheet means changing
  // the number below.
  for (const auto& [id, monster] : *tuning->MonsterDefinitions) bosses += monster->IsBoss;
  EXPECT_EQ(bosses, 3);
  for (const auto& [id, trainer] : *tuning->TrainerDefinitions) EXPECT_FALSE(trainer->DefinitionIds().empty()) << id;
  for (const auto& [id, projectile] : *tuning->Projectiles) EXPECT_GT(projectile->Speed, 0) << id;

  EXPECT_FALSE(tuning->StarterSets->empty());
  EXPECT_FALSE(tuning->GuildBanners->empty());
  std::set<CharacterCustomization::CustomizationCategory> visible;
  // A hidden customization does not count, so each of the five categories needs at least one that
  // is shown.
  for (const auto& [id, customization] : *tuning->CharacterCustomizations)
    if (!customization->Hidden) visible.insert(customization->Category);
  EXPECT_EQ(visible.size(), 5u);
  for (const auto& [id, reward] : *tuning->TimedRewards) EXPECT_TRUE(reward->Arenas() && !reward->Arenas()->empty());
  // A chest table and its summary share one id. The lookup that may find nothing is used so that a
  // missing summary is reported with that id.
  for (const auto& [id, table] : *tuning->ChestTables)
    EXPECT_NE(Tuning::TryGetDefById(tuning->ChestTableSummaries, id), nullptr) << id;
  for (const auto& [id, row] : RawSheet("Quests").AsObject()) EXPECT_NE(row.Find("dungeon"), nullptr) << id;
  EXPECT_EQ(tuning->LevelDefinitions->size(), 15u);
}

// The battle's end completes the campaign's step, and only for a won boss battle or a won duel with the step's
// rival: a step of any other kind would hold the campaign for good. So every step is a boss whose dungeon brings
// one, and whose victory its objective counts, or a rival whom the server keeps; and the server, which hands the
// steps out in the sheet's order as the hero's level allows, never asks for a level after a later step's.
TEST_F(SampleWorldTuning, EveryCampaignStepCanBeCompletedFromPlay) {
  // The rivals are kept in the server's content, outside the tuning, so the file is read here
  // directly.
  Json rivals = Json::Parse(ReadFile(std::filesystem::path(ORRINDEL_CONTENT_DIR) / "server" / "rivals.json", "rivals"));
  std::set<std::string> botKeys;
  // A rival without a key is left out, since no campaign step could name it.
  for (const Json& rival : rivals.Find("Rivals")->AsArray())
    if (const Json* key = rival.Find("BotKey")) botKeys.insert(key->AsString());

  int steps = 0, previousLevel = 0;
  for (const auto& [id, quest] : *tuning->Quests) {
    // Quests of other kinds neither count as steps nor take part in the comparison of levels.
    if (quest->Type != QuestType::Campaign) continue;
    ++steps;
    auto objective = quest->Objective();
    ASSERT_NE(objective, nullptr) << id;
    // The objective's id decides which proof a step needs: a boss in its dungeon, or a rival known
    // by key.
    if (objective->Id == "qo_defeat_boss") {
      auto dungeon = quest->Dungeon();
      ASSERT_NE(dungeon, nullptr) << id;
      auto encounter = dungeon->DefaultEncounter();
      ASSERT_NE(encounter, nullptr) << id << "'s dungeon " << dungeon->Id << " has no encounter";
      EXPECT_FALSE(encounter->Bosses().empty()) << id << ": " << encounter->Id << " brings no boss";
      EXPECT_NE(dungeon->MainMonster(), nullptr) << id << ": the gate has no boss to show";
      EXPECT_EQ(objective->Event, QuestEvents::PVEVictory) << id;
      // Builds the parameters that a victory in this dungeon carries, so the objective's filters
      // are held against what play would report and not against a second list kept here.
      auto victory = QuestEvents::DungeonParams(*dungeon, nullptr);
      // Each filter must find its key, hold text and match it exactly; an objective without
      // filters passes with nothing to compare.
      for (const auto& filter : objective->Params) {
        const auto* value = victory.Find(filter.Key);
        ASSERT_NE(value, nullptr) << id << ": a victory carries no " << filter.Key;
        // std::get throws when the variant holds another type, so the type is settled first.
        ASSERT_TRUE(std::holds_alternative<std::string>(*value)) << id << " " << filter.Key;
        EXPECT_EQ(std::get<std::string>(*value), filter.Value.AsString()) << id << " " << filter.Key;
      }
    } else if (objective->Id == "qo_defeat_bot") {
      EXPECT_EQ(objective->Event, QuestEvents::SpecialBotVictory) << id;
      // For a duel the extra parameter is the rival's key. It is optional and dereferenced next,
      // so a step without one stops the test.
      ASSERT_TRUE(quest->ExtraParam) << id << " names no rival";
      EXPECT_TRUE(botKeys.contains(*quest->ExtraParam)) << id << ": the server keeps no rival " << *quest->ExtraParam;
    } else {
      ADD_FAILURE() << id << " waits for " << objective->Id << ", which no battle's end completes";
    }
    // A step without a level range counts as open from level 1.
    int level = quest->PlayerLevel() ? quest->PlayerLevel()->Min : 1;
    // Equal levels may follow each other: 1, 3, 3 passes, while 1, 3, 2 fails at the third step.
    EXPECT_GE(level, previousLevel) << id << " comes before a step that a lower level may take";
    // The number of level rows is the highest level a hero can reach.
    EXPECT_LE(level, static_cast<int>(tuning->LevelDefinitions->size())) << id << " needs a level nobody reaches";
    previousLevel = level;
  }
  // Without this the test would also pass on a sheet with no campaign at all, since the loop would
  // check nothing.
  EXPECT_GE(steps, 2);
}

// A skill is ready only when its first step finds a target. An area or a line around the target has no target
// of its own to be aimed at, so a skill that starts with one could never be used: such a skill strikes first.
TEST_F(SampleWorldTuning, EverySkillStartsWithAStepThatCanFindItsTarget) {
  for (const auto& [id, skill] : *tuning->SkillDefinitions) {
    // Only the first action is looked at; later ones may well be areas around the target.
    auto first = skill->FirstAction();
    ASSERT_NE(first, nullptr) << id;
    // Either flag makes the step an area, whatever other flags it carries.
    bool area = HasFlag(first->TargetType, TargetType::AOE) || HasFlag(first->TargetType, TargetType::Line);
    // Both parts must hold for a failure: an area centred elsewhere passes, and so does a step
    // aimed straight at a target.
    EXPECT_FALSE(area && first->AOECenter == AOECenterType::Target)
        << "skill " << id << " starts with " << first->Id << ", an area around a target it has not got";
  }
}

}  // namespace
}  // namespace Orrindel::Common
