// Every id that a sheet of the sample world names leads to a row, followed through the definitions' own
// lookups wherever they have one.
#include <string>

#include "common/data/animation_set.h"
#include "common/data/arena_definition.h"
#include "common/data/character_definition.h"
#include "common/data/character_dialog_data.h"
#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/interaction_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_evolution_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/map_area.h"
#include "common/data/perk_definition.h"
#include "common/data/pet_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/rarity.h"
#include "common/data/resource_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/starter_set.h"
#include "common/data/status_effect_definition.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tutorial_step.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/data/wave_template.h"
#include "common/player/character_customization.h"
#include "common/player/item.h"
#include "common/player/player_resource.h"
#include "common/simulation/action_entry.h"
#include "common/simulation/stat_range.h"
#include "sample_world.h"

namespace Orrindel::Common {
namespace {

// Gives the length of a list as the sheet itself writes it, to hold against what a definition's
// lookup returns. An absent key and a value that is not an array both count as 0, so a row without
// "perks" expects an empty list. With three ids in the row and two perks returned, the comparison
// is 2 against 3 and fails.
size_t RawCount(const Json& row, std::string_view key) {
  const Json* list = row.Find(key);
  return list && list->IsArray() ? list->AsArray().size() : 0;
}

// Ranges the row does not have pass at once. Otherwise each range is asked for its curve only to
// see that the call does not throw; the curve itself is dropped. The elements are pointers here
// and each one must be set.
void ExpectCurves(const std::optional<std::vector<std::shared_ptr<StatRange>>>& ranges, const std::string& where) {
  if (!ranges) return;
  for (const auto& range : *ranges) EXPECT_NO_THROW(range->Curve()) << where;
}

// The same check for ranges held by value. Overload resolution picks between the two by the
// element type, so a caller passes its StatRanges without caring how they are stored.
void ExpectCurves(const std::optional<std::vector<StatRange>>& ranges, const std::string& where) {
  if (!ranges) return;
  for (const auto& range : *ranges) EXPECT_NO_THROW(range.Curve()) << where;
}

// The loops go through each sheet's optional directly, so they rely on the sheet having been read,
// which HasEveryOneOfTheFiftyTwoSheetsUnderItsOwnName covers. EXPECT lets a loop go on after a
// failure, so one run reports every bad row and not just the first.
TEST_F(SampleWorldTuning, ItemsRarityAndProgressionResolve) {
  for (const auto& [id, item] : *tuning->ItemDefinitions) {
    const std::string where = "item " + id;
    EXPECT_NE(item->Base(), nullptr) << where;
    // Where a column is checked through ExpectResolves, the id travels with the result of its
    // lookup. A bare null check, as for the base and the rarity, demands a result from every row.
    ExpectResolves(item->VisualsId(), item->Visuals(), where);
    EXPECT_NE(item->Rarity(), nullptr) << where;
    ExpectResolves(item->TypeId(), item->Type(), where);
    EXPECT_NE(item->ExperienceTable(), nullptr) << where;
    // A list that came back can still be shorter than the one in the sheet, so its size is
    // measured against the raw row.
    EXPECT_EQ(item->Perks().size(), RawCount(RawRow("Item Definitions", id), "perks")) << where;
    // Only items that have an evolution enter here; for the others there is nothing to follow.
    if (auto evolution = item->Evolution()) {
      EXPECT_NE(evolution->ItemDefinition(), nullptr) << where;
      // The recipe id names a row of the resource tables, so it is looked up there directly.
      ExpectResolves(evolution->RecipeId(), Tuning::TryGetDefById(tuning->ResourceTables, evolution->RecipeId()),
                     where);
    }
    // A trainer is optional for an item, but one that is named has to exist.
    if (item->TrainerId) {
      EXPECT_NE(Tuning::TryGetDefById(tuning->TrainerDefinitions, item->TrainerId), nullptr);
    }
    ExpectCurves(item->StatRanges, where);
  }
  for (const auto& [id, visuals] : *tuning->ItemVisuals) {
    ExpectResolves(visuals->AnimationSetId(), visuals->Animations(), "visuals " + id);
    ExpectResolves(visuals->ProjectileId(), visuals->Projectile(), "visuals " + id);
  }
  for (const auto& [id, rarity] : *tuning->ItemRarities) {
    EXPECT_NE(rarity->ExperienceTable(), nullptr) << id;
    EXPECT_NE(rarity->LevelCostTable(), nullptr) << id;
  }
  for (const auto& [id, table] : *tuning->ResourceTables)
    for (const auto& amount : table->Resources) EXPECT_NE(amount.Definition(), nullptr) << "resource table " << id;
  for (const auto& [id, set] : *tuning->StarterSets) {
    // Entries and resolved items must match one for one, so an entry that yields no item shows as
    // a smaller count.
    EXPECT_EQ(set->Items().size(), set->ItemEntries.size()) << "starter set " << id;
    for (const auto& customization : set->Customizations)
      EXPECT_NE(Tuning::TryGetDefById(tuning->CharacterCustomizations, customization), nullptr) << id;
  }
  // A pet ties together two rows, the ally that fights and the item that stands for it, and needs
  // both.
  for (const auto& [id, pet] : *tuning->Pets) {
    EXPECT_NE(pet->Ally(), nullptr) << id;
    EXPECT_NE(pet->Item(), nullptr) << id;
  }
}

TEST_F(SampleWorldTuning, SkillsTheirStepsPerksStatusesAndAreasResolve) {
  for (const auto& [id, skill] : *tuning->SkillDefinitions) {
    const std::string where = "skill " + id;
    EXPECT_NE(skill->Rarity(), nullptr) << where;
    ExpectResolves(skill->ClassId(), skill->Class(), where);
    ExpectResolves(skill->EvolutionId(), skill->Evolution(), where);
    if (skill->TrainerId) {
      EXPECT_NE(Tuning::TryGetDefById(tuning->TrainerDefinitions, skill->TrainerId), nullptr);
    }
    // Unlike the items' perks, which are counted, these are only called to see that the lookup
    // does not throw.
    EXPECT_NO_THROW(skill->Perks()) << where;
    // This has to be an ASSERT, because the next loop reads through Actions. It also demands at
    // least one action, since a loop over an empty list would pass without checking anything. A
    // failure ends the whole test, so the later skills and the sheets below are not looked at in
    // that run.
    ASSERT_TRUE(skill->Actions && !skill->Actions->empty()) << where;
    for (const ActionEntry& entry : *skill->Actions) EXPECT_NE(entry.Action(), nullptr) << where;
  }
  for (const auto& [id, action] : *tuning->SkillActions) {
    const std::string where = "skill action " + id;
    EXPECT_NO_THROW(action->StatusEffects()) << where;
    ExpectResolves(action->AreaId(), action->SkillArea(), where);
    ExpectResolves(action->SummonId(), action->Summon(), where);
    ExpectResolves(action->AnimationId(), Tuning::TryGetDefById(tuning->AnimationDefinitions, action->AnimationId()),
                   where);
    ExpectResolves(action->TargetAnimationId(), action->TargetAnimation(), where);
    ExpectResolves(action->ImpactAnimationId(), action->ImpactAnimation(), where);
    ExpectResolves(action->ProjectileId(), Tuning::TryGetDefById(tuning->Projectiles, action->ProjectileId()), where);
  }
  for (const auto& [id, perk] : *tuning->Perks) {
    EXPECT_NO_THROW(perk->StatusEffects()) << "perk " << id;
    ExpectResolves(perk->SkillId, perk->Skill(), "perk " + id);
  }
  for (const auto& [id, area] : *tuning->SkillAreas) {
    // A null skill from the area cannot tell a key that was never written from an id that leads
    // nowhere. The raw row settles it: only a key that is present demands a skill. The keys are
    // matched as spelled here, with a capital first letter.
    const Json& raw = RawRow("Skill Areas", id);
    if (raw.Find("EnterSkill")) {
      EXPECT_NE(area->EnterSkill(), nullptr) << id;
    }
    if (raw.Find("ExitSkill")) {
      EXPECT_NE(area->ExitSkill(), nullptr) << id;
    }
    if (raw.Find("StaySkill")) {
      EXPECT_NE(area->StaySkill(), nullptr) << id;
    }
    EXPECT_NO_THROW(area->Radius.Curve()) << id;
  }
  for (const auto& [id, skillClass] : *tuning->SkillClasses) EXPECT_NE(skillClass->Trainer(), nullptr) << id;
  // Levels count from 1, so a trainer with three definition ids is asked for levels 1, 2 and 3,
  // and one with none is not asked at all. The size is cast to int to compare with the signed
  // level.
  for (const auto& [id, trainer] : *tuning->TrainerDefinitions)
    for (int level = 1; level <= static_cast<int>(trainer->DefinitionIds().size()); ++level)
      EXPECT_NE(trainer->ForLevel(level), nullptr) << id << " level " << level;
}

// Shared by monsters and allies. It is a free function outside the fixture, so the tuning and the
// raw row are handed in; the raw row must come from the same sheet as the character, or the counts
// below compare unrelated lists.
void ExpectCharacterResolves(const Tuning& tuning, const std::string& id, const CharacterDefinition& character,
                             const Json& raw) {
  const std::string where = "character " + id;
  EXPECT_NO_THROW(character.Customizations()) << where;
  ExpectResolves(character.IntroInteractionId(), character.IntroInteraction(), where);
  ExpectResolves(character.AnimationSetId(), character.Animations(), where);
  ExpectResolves(character.ProjectileId(), character.Projectile(), where);
  ExpectResolves(character.DeathSpawnId(), character.DeathSpawn(), where);
  EXPECT_EQ(character.Inventory().size(), RawCount(raw, "inventory")) << where;
  EXPECT_EQ(character.Perks().size(), RawCount(raw, "perks")) << where;
  // The definition's AI skills are what the sheet calls "skills"; the two names differ but the
  // counts must agree.
  EXPECT_EQ(character.AISkills().size(), RawCount(raw, "skills")) << where;
  if (character.TrainerId) {
    EXPECT_NE(Tuning::TryGetDefById(tuning.TrainerDefinitions, character.TrainerId), nullptr);
  }
  ExpectCurves(character.StatRanges, where);
}

TEST_F(SampleWorldTuning, CharactersAndTheirAnimationsResolve) {
  for (const auto& [id, monster] : *tuning->MonsterDefinitions)
    ExpectCharacterResolves(*tuning, id, *monster, RawRow("Monster Definitions", id));
  for (const auto& [id, ally] : *tuning->AllyDefinitions)
    ExpectCharacterResolves(*tuning, id, *ally, RawRow("Ally Definitions", id));
  for (const auto& [id, set] : *tuning->AnimationSets) {
    // Both the ids and the animations are read through without a guard, so every set must provide
    // both lists, even if they are empty.
    EXPECT_EQ(set->SpawnAnimations()->size(), set->SpawnAnimationIds()->size()) << id;
    EXPECT_EQ(set->AttackAnimations()->size(), set->AttackAnimationIds()->size()) << id;
    ExpectResolves(set->DefenderSpawnAnimationId(), set->DefenderSpawnAnimation(), id);
    ExpectResolves(set->CriticalAnimationId(), set->CriticalAnimation(), id);
    ExpectResolves(set->ImpactAnimationId(), set->ImpactAnimation(), id);
    ExpectResolves(set->CriticalImpactAnimationId(), set->CriticalImpactAnimation(), id);
    ExpectResolves(set->DeathAnimationId(), set->DeathAnimation(), id);
    ExpectResolves(set->CelebrateAnimationId(), set->CelebrateAnimation(), id);
  }
  for (const auto& [id, interaction] : *tuning->Interactions) {
    ExpectResolves(interaction->StartAnimationId(), interaction->StartAnimation(), id);
    ExpectResolves(interaction->FinishAnimationId(), interaction->FinishAnimation(), id);
  }
  auto general = tuning->General();
  // Each polymorph id must give one definition, so the sizes agree only if none is lost on the
  // way.
  EXPECT_EQ(general->PolymorphDefinitions().size(), general->PolymorphIds()->size());
  EXPECT_NE(general->DefenderBuff(), nullptr);
  EXPECT_NE(general->DefaultAnimations(), nullptr);
  for (const auto& resource : general->CreateGuildResources) EXPECT_NE(resource.Definition(), nullptr);
  // Dialog lines are walked as a plain list without keys, so a failure is named by the line's
  // sequence and the character it asked for. Participants that are the player or a bot are passed
  // over; the remaining ones must lead to a character definition.
  for (const auto& line : *tuning->DialogSequences)
    for (const auto& participant : line->Participants)
      if (!participant.IsPlayer() && !participant.BotId()) {
        EXPECT_NE(participant.FindCharacterDefinition(), nullptr) << line->SequenceId << " " << participant.Character;
      }
}

TEST_F(SampleWorldTuning, PlacesFightsAndQuestsResolve) {
  for (const auto& [id, dungeon] : *tuning->DungeonDefinitions) {
    ExpectResolves(dungeon->DefaultEncounterId, dungeon->DefaultEncounter(), id);
    ExpectResolves(dungeon->EncounterTableId, dungeon->EncounterTable(), id);
    ExpectResolves(dungeon->AreaId, dungeon->Area(), id);
    ExpectResolves(dungeon->CameraParametersId, dungeon->CameraParameters(), id);
    ExpectResolves(dungeon->MainMonsterId, dungeon->MainMonster(), id);
  }
  for (const auto& [id, encounter] : *tuning->Encounters) {
    EXPECT_NO_THROW(encounter->Bosses()) << id;
    // An encounter without waves is skipped from here on, so a check that should cover every
    // encounter belongs above this line.
    if (!encounter->WaveIds) continue;
    for (const auto& wave : *encounter->WaveIds)
      EXPECT_NE(Tuning::TryGetDefById(tuning->WaveTemplates, wave), nullptr) << id << " " << wave;
  }
  for (const auto& [id, table] : *tuning->EncounterTables)
    for (const auto& entry : table->Encounters.Entries)
      EXPECT_NE(Tuning::TryGetDefById(tuning->Encounters, entry.Id), nullptr) << id;
  // A slot's monster may come back null without failing; only a throw counts against the wave.
  for (const auto& [id, wave] : *tuning->WaveTemplates)
    for (const auto& slot : wave->Slots) EXPECT_NO_THROW(slot.Monster()) << id;
  for (const auto& [id, area] : *tuning->MapAreas) EXPECT_NE(area->ArenaDef(), nullptr) << id;
  for (const auto& [id, arena] : *tuning->ArenaDefinitions) {
    EXPECT_NE(Tuning::TryGetDefById(tuning->Chests, arena->PrizeChest), nullptr) << id;
    for (const auto& trainer : arena->Trainers)
      EXPECT_NE(Tuning::TryGetDefById(tuning->TrainerDefinitions, trainer), nullptr) << id;
  }
  for (const auto& [id, quest] : *tuning->Quests) {
    // The objective and the dungeon are checked for throwing alone, so a quest for which either
    // comes back null still passes.
    EXPECT_NO_THROW(quest->Objective()) << id;
    EXPECT_NO_THROW(quest->Dungeon()) << id;
    // The product is required only when the row names one, which the raw key decides.
    if (RawRow("Quests", id).Find("vendorProductId")) {
      EXPECT_NE(quest->VendorProduct(), nullptr) << id;
    }
    if (quest->Contents) {
      EXPECT_NE(quest->Contents->Rarity(), nullptr) << id;
    }
  }
  // Steps point at other rows of their own sheet, so the skip target is looked up in the sheet
  // being walked.
  for (const auto& [id, step] : *tuning->TutorialSteps)
    ExpectResolves(step->SkipToStep, Tuning::TryGetDefById(tuning->TutorialSteps, step->SkipToStep), id);
}

TEST_F(SampleWorldTuning, ChestsShopAndRewardsResolve) {
  for (const auto& [id, chest] : *tuning->Chests) {
    EXPECT_NE(chest->VisualSet(), nullptr) << id;
    // Every chest row must carry a "rarity", because its value is read without a check for the
    // key.
    const std::string rarity = RawRow("Chests", id).Find("rarity")->AsString();
    // A chest marked "gold" or "gems" is excused from having a rarity row. Any other word, such as
    // "rare", must lead to one.
    if (rarity != "gold" && rarity != "gems") {
      EXPECT_NE(chest->Rarity(), nullptr) << id;
    }
  }
  for (const auto& [id, table] : *tuning->ChestTables) EXPECT_NE(table->VisualSet(), nullptr) << id;
  for (const auto& [id, summary] : *tuning->ChestTableSummaries) {
    for (const auto& contents : summary->Contains) EXPECT_NE(contents.Rarity(), nullptr) << id;
    for (const auto& contents : summary->AtLeast) EXPECT_NE(contents.Rarity(), nullptr) << id;
    for (const auto& contents : summary->ChanceOf) EXPECT_NE(contents.Rarity(), nullptr) << id;
    for (const auto& extra : summary->ExtraCard) EXPECT_NE(extra.Rarity(), nullptr) << id;
  }
}

// The chest preview shows a summary as it stands, so the sample world's summaries say what the server rolls: no
// line of no cards, guaranteed lines that add up to the chest's count, and a "Chance of" line for exactly each
// extra card that has a chance.
TEST_F(SampleWorldTuning, ChestSummariesPromiseWhatAChestCanGive) {
  for (const auto& [id, summary] : *tuning->ChestTableSummaries) {
    // Sums the Contains and AtLeast quantities. With 10 cards in Contains, 2 in AtLeast and 1 in
    // ChanceOf, the sum is 12, and CardsQuantity must be 12 as well.
    int guaranteed = 0;
    // The lists are taken by address, which avoids copying them and lets the sum below tell by
    // pointer whether it is in ChanceOf. The quantity check applies to all three.
    for (const auto* list : {&summary->Contains, &summary->AtLeast, &summary->ChanceOf})
      for (const auto& contents : *list) {
        EXPECT_GT(contents.Quantity, 0) << id << ": a line of no " << contents.rarity.value_or("?");
        if (list != &summary->ChanceOf) guaranteed += contents.Quantity;
      }
    EXPECT_EQ(guaranteed, summary->CardsQuantity) << id;
    // Vectors and not sets, so order and repeats matter: chances of "rare", "epic" do not equal
    // extras of "epic", "rare".
    std::vector<std::string> chances, extras;
    for (const auto& contents : summary->ChanceOf) chances.push_back(contents.rarity.value_or(""));
    // An extra card with a chance of 0 is left out, so a "Chance of" line for it would make the
    // lists differ.
    for (const auto& extra : summary->ExtraCard)
      if (extra.Chance > 0) extras.push_back(extra.rarity.value_or(""));
    EXPECT_EQ(chances, extras) << id;
  }
  // Arena -1 is tried as well as each index: three arenas give -1, 0, 1 and 2. The cast to int is
  // needed, because comparing -1 with an unsigned size would turn it into a huge number and the
  // loop would never run.
  for (const auto& [id, reward] : *tuning->TimedRewards)
    for (int arena = -1; arena < static_cast<int>(tuning->ArenaDefinitions->size()); ++arena) {
      EXPECT_NE(reward->ChestTableForArena(arena), nullptr) << id << " arena " << arena;
      EXPECT_NE(reward->ChestForArena(arena), nullptr) << id << " arena " << arena;
    }
  for (const auto& [id, product] : *tuning->VendorProducts) {
    const Json& raw = RawRow("Vendor Products", id);
    if (raw.Find("chestId")) {
      EXPECT_NE(product->Chest(), nullptr) << id;
    }
    if (raw.Find("itemOrSkillId")) {
      // One column holds the id of either an item or a skill, so finding one of them is enough.
      EXPECT_TRUE(product->Item() || product->Skill()) << id;
    }
    // Products without chest tables are passed over; for the others each table listed in the row
    // must be found.
    if (auto tables = product->ChestTables()) {
      EXPECT_EQ(tables->size(), RawCount(raw, "chestTables")) << id;
    }
  }
  for (const auto& [id, deal] : *tuning->VendorDeals) {
    // The deal keeps its own id lists, so the counts are compared with those and need no raw row.
    EXPECT_EQ(deal->Chests().size(), deal->ChestIds.size()) << id;
    EXPECT_EQ(deal->ChestTables().size(), deal->ChestTableIds.size()) << id;
    EXPECT_NE(deal->VisualSet(), nullptr) << id;
  }
}

}  // namespace
}  // namespace Orrindel::Common
