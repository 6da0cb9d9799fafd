/*
 * Builds the details of one arena from the current tuning. The popup's Init spawns an entry for
 * each trainer it can find, then the rewards entry for arenas above level 0. A trainer entry
 * collects the skills and items that this arena unlocks for that trainer, sorts them and lays them
 * out as cards in rows. Each entry compares the player's arena with the shown one and, if it is
 * locked, dims itself after its content is in place. Card and chest taps leave through the
 * ArenaLinks callbacks, which may be unset.
 */
#include "client/arena/pvp_map_arena_details.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "client/arena/arena_links.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/arena_definition.h"
#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/data/general_tuning.h"
#include "common/data/item_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/player/skill_instance.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Orrindel::Client {

namespace {

constexpr float kDimFactor = 0.5f;

// Without a player every arena counts as locked. A player in arena 3 has arenas 0 to 3 unlocked.
bool IsUnlocked(const Common::ArenaDefinition& arena) {
  auto player = ArenaLinks::Player();
  return player && player->Arena() >= arena.Level();
}

// The whole id must be a number: "3" gives 3, while "3a", an empty id or one too large for int
// gives 0, the same value as arena 0.
int ArenaNumber(const std::string& id) {
  int number = 0;
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  return error == std::errc() && end == id.data() + id.size() ? number : 0;
}

// Halves the three colour channels and keeps alpha, so the picture darkens without turning
// see-through.
Platform::Color Dimmed(Platform::Color colour) {
  return {colour.R * kDimFactor, colour.G * kDimFactor, colour.B * kDimFactor, colour.A};
}

}  // namespace

// Works on the current colours, so it must run once per node: a channel of 0.8 becomes 0.4, and a
// second call would make it 0.2.
void DimAllImagesAndText(Platform::Node& node) {
  for (auto* image : node.FindAllDown<Platform::Image>(true)) image->Colour = Dimmed(image->Colour);
  for (auto* label : node.FindAllDown<Platform::Label>(true)) label->Colour = Dimmed(label->Colour);
}

// ---- cards

void PVPMapCardEntry::Init(std::shared_ptr<Common::Item> shown, bool isArenaUnlocked) {
  item = std::move(shown);
  if (!itemCardPrefab || !cardContainer || !item) return;
  // The card gets this entry as its click handler only in an unlocked arena; the null handler is
  // what keeps a locked card from opening its info.
  SceneObjectUtils::SpawnPrefabAs<ItemCardViewSmall>(*itemCardPrefab, cardContainer.Get())
      .Init(item, false, isArenaUnlocked ? this : nullptr);
}

void PVPMapCardEntry::Init(std::shared_ptr<Common::SkillInstance> shown, bool isArenaUnlocked) {
  skill = std::move(shown);
  if (!skillCardPrefab || !cardContainer || !skill) return;
  SceneObjectUtils::SpawnPrefabAs<SkillCardViewSmall>(*skillCardPrefab, cardContainer.Get())
      .Init(skill, isArenaUnlocked ? this : nullptr);
}

void PVPMapCardEntry::OnItemClicked(const std::shared_ptr<Common::Item>& clicked) {
  if (ArenaLinks::ShowItemInfo && clicked) ArenaLinks::ShowItemInfo(clicked);
}

void PVPMapCardEntry::OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& clicked) {
  if (ArenaLinks::ShowSkillInfo && clicked) ArenaLinks::ShowSkillInfo(clicked);
}

// ---- trainers

Platform::Node* PVPMapTrainerDetailsEntry::RowFor(Platform::Node& container, size_t index, Platform::Node* row) {
  // Indexes 0, 5 and 10 start a new row and the others reuse the given one, so seven cards make
  // rows of five and two. Index 0 never reuses a row, which keeps items out of the last skill row.
  if (index % CardsPerRow != 0 && row) return row;
  // With no row template the cards go straight into the container.
  return rowOfCardsPrefab ? &SceneObjectUtils::SpawnPrefab(*rowOfCardsPrefab, &container) : &container;
}

void PVPMapTrainerDetailsEntry::Init(const std::shared_ptr<Common::TrainerDefinition>& trainer,
                                     const Common::ArenaDefinition& arena) {
  if (!trainer) return;
  bool unlocked = IsUnlocked(arena);
  int n = ArenaNumber(arena.Id);
  auto player = ArenaLinks::Player();
  // Without a player the trainer is previewed as for level 1.
  if (trainerPreview) trainerPreview->InitAsync(trainer->ForLevel(player ? player->Level() : 1), false, 1);
  if (trainerName) trainerName->SetText(trainer->Name);
  if (trainerDescription) trainerDescription->SetText(trainer->Description);
  auto tuning = Common::Tuning::Current();

  std::vector<std::shared_ptr<Common::SkillDefinition>> skills;
  if (tuning->SkillDefinitions)
    for (const auto& [id, skill] : *tuning->SkillDefinitions) {
      // A skill reaches its trainer through its class, so one without a class or whose class has
      // no trainer is left out. Items further down name their trainer directly.
      if (!skill || skill->ArenaUnlock() != n) continue;
      auto skillClass = skill->Class();
      auto classTrainer = skillClass ? skillClass->Trainer() : nullptr;
      if (classTrainer && classTrainer->Id == trainer->Id) skills.push_back(skill);
    }
  // The stable sort keeps skills with equal SortOrder in the order the tuning lists them.
  std::stable_sort(skills.begin(), skills.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
  Platform::Node* row = nullptr;
  // A missing container or card template skips the skills alone; the items below are still built.
  for (size_t i = 0; skillsContainer && skillEntryPrefab && i < skills.size(); ++i) {
    row = RowFor(*skillsContainer, i, row);
    // The cards show a generic instance made from the definition, not one the player owns.
    SceneObjectUtils::SpawnPrefabAs<PVPMapCardEntry>(*skillEntryPrefab, row)
        .Init(Common::SkillInstance::CreateGenericSkillInstance(*skills[i]), unlocked);
  }

  std::vector<std::shared_ptr<Common::ItemDefinition>> items;
  if (tuning->ItemDefinitions)
    for (const auto& [id, definition] : *tuning->ItemDefinitions)
      if (definition && definition->ArenaUnlock == n && definition->TrainerId == trainer->Id)
        items.push_back(definition);
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
  row = nullptr;
  for (size_t i = 0; itemsContainer && itemEntryPrefab && i < items.size(); ++i) {
    row = RowFor(*itemsContainer, i, row);
    SceneObjectUtils::SpawnPrefabAs<PVPMapCardEntry>(*itemEntryPrefab, row)
        .Init(Common::Item::CreateGenericItem(*items[i]), unlocked);
  }

  // Has to come after the cards are spawned, or they would keep their full colours. It covers this
  // entry's node alone, so neighbouring trainers aren't dimmed twice.
  if (!unlocked) DimAllImagesAndText(GetNode());
}

// ---- rewards

void PVPMapRewardsDetailsEntry::Init(std::shared_ptr<Common::ArenaDefinition> shown) {
  arena = std::move(shown);
  if (!arena) return;
  // Label i belongs to chest name i, and the loop ends with the shorter list. A chest without a
  // summary leaves its label's text unchanged.
  for (size_t i = 0; i < ChestNames.size() && i < chestContents.size(); ++i)
    if (auto quantity = GetChestQuantity(ChestNames[i]); quantity && chestContents[i])
      chestContents[i]->SetText(*quantity);
  if (victoryGoldQuantityLabel) victoryGoldQuantityLabel->SetText(NumberExtensions::ToUIString(arena->VictoryGold));
  int limit = Common::Tuning::Current()->General()->VictoryGoldLimit;
  if (victoryGoldCountLabel)
    victoryGoldCountLabel->SetText("[ <size=-6>x </size>" + NumberExtensions::ToUIString(limit) + " per day ]");
  if (!IsUnlocked(*arena)) DimAllImagesAndText(GetNode());
  // Climbs to the nearest canvas and lays it out last, so that the pass sees the texts just set.
  // Canvases further up are not reached.
  for (Platform::Node* at = &GetNode(); at; at = at->Parent())
    if (auto* canvas = at->Find<Platform::Canvas>()) {
      canvas->Layout();
      break;
    }
}

// Finds the first summary whose name and arena both match. The names in ChestNames must therefore
// equal the tuning's names exactly, or the lookup logs an error and returns null.
std::shared_ptr<Common::ChestTableSummary> PVPMapRewardsDetailsEntry::GetSummaryForName(const std::string& name) const {
  auto tuning = Common::Tuning::Current();
  // Before Init has stored an arena the search runs for level 0.
  int level = arena ? arena->Level() : 0;
  if (tuning->ChestTableSummaries)
    for (const auto& [id, summary] : *tuning->ChestTableSummaries)
      if (summary && summary->Name == name && summary->Arena == level) return summary;
  Log::Error("Can't find Chest Table Summary for {} and arena {}", name, level);
  return nullptr;
}

std::optional<std::string> PVPMapRewardsDetailsEntry::GetChestQuantity(const std::string& name) const {
  auto summary = GetSummaryForName(name);
  if (!summary) return std::nullopt;
  return "<size=-4>x</size> " + NumberExtensions::ToUIString(summary->CardsQuantity);
}

// Valid indexes are 0 to 5, in ChestNames order: 1 opens "Prize Chest", while -1 and 6 do nothing.
void PVPMapRewardsDetailsEntry::ShowChestPreview(int index) {
  if (index < 0 || index >= static_cast<int>(ChestNames.size())) return;
  if (auto summary = GetSummaryForName(ChestNames[static_cast<size_t>(index)])) ShowChestPreviewInternal(summary->Id);
}

// The summary's id doubles as the key of its full chest table, which is what the preview is given.
void PVPMapRewardsDetailsEntry::ShowChestPreviewInternal(const std::string& chestTableId) {
  auto tuning = Common::Tuning::Current();
  const auto* table = tuning->ChestTables ? tuning->ChestTables->Find(chestTableId) : nullptr;
  if (!table || !*table) return;
  if (ArenaLinks::ShowChestPreview) ArenaLinks::ShowChestPreview(*table);
}

// ---- the popup

void PVPMapArenaDetailsPopup::Init(std::shared_ptr<Common::ArenaDefinition> shown) {
  arena = std::move(shown);
  auto tuning = Common::Tuning::Current();
  // The definition is fetched again by id, so the trainer list and the level come from the current
  // tuning, while the entries receive the arena passed in. If the id isn't found, the popup stays
  // empty although Arena() is set.
  const auto* found = arena && tuning->ArenaDefinitions ? tuning->ArenaDefinitions->Find(arena->Id) : nullptr;
  if (!found || !*found || !contentContainer) return;
  const auto& definition = **found;
  for (const auto& trainerId : definition.Trainers) {
    const auto* trainer = tuning->TrainerDefinitions ? tuning->TrainerDefinitions->Find(trainerId) : nullptr;
    // One unknown trainer is skipped without losing the rest.
    if (!trainer || !*trainer || !trainerDetailsPrefab) continue;
    SceneObjectUtils::SpawnPrefabAs<PVPMapTrainerDetailsEntry>(*trainerDetailsPrefab, contentContainer.Get())
        .Init(*trainer, *arena);
  }
  // Comes after the loop, so the rewards are spawned after the trainers.
  if (definition.Level() > 0 && rewardsDetailsPrefab)
    SceneObjectUtils::SpawnPrefabAs<PVPMapRewardsDetailsEntry>(*rewardsDetailsPrefab, contentContainer.Get())
        .Init(arena);
}

}  // namespace Orrindel::Client
