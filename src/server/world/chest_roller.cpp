#include "server/world/chest_roller.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"
#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"

namespace Orrindel::Server {

namespace {

// The cards of one rarity that a box may hold for the arena: the first definitions of their evolution lines,
// items that can be worn and are not locked (the bare fists never drop), and the heroes' skills, those of a
// class. A definition without a rarity counts as common.
std::vector<std::string> CardPool(const GameData& game, std::string_view rarityId, int arena) {
  std::vector<std::string> pool;
  auto firstOfLine = [](const auto& definition, const std::string& id) {
    return !definition.BaseId || *definition.BaseId == id;
  };
  if (const auto& items = game.Rules->ItemDefinitions)
    for (const auto& [id, item] : *items)
      if (item && !item->Locked && item->Slot != Common::InventorySlot::None &&
          item->RarityId().value_or("common") == rarityId && firstOfLine(*item, id) && item->ArenaUnlock <= arena)
        pool.push_back(id);
  if (const auto& skills = game.Rules->SkillDefinitions)
    for (const auto& [id, skill] : *skills)
      if (skill && skill->ClassId() && skill->RarityId().value_or("common") == rarityId && firstOfLine(*skill, id) &&
          skill->ArenaUnlock() <= arena)
        pool.push_back(id);
  return pool;
}

}  // namespace

int ChestRoller::Between(int low, int high) {
  if (high <= low) return std::max(0, low);
  return std::uniform_int_distribution<int>(low, high)(random);
}

void ChestRoller::GrantCard(std::string_view definitionId, int quantity, Json& loot) {
  if (quantity <= 0) return;
  const auto& items = game.Rules->ItemDefinitions;
  if (items && items->Find(definitionId)) {
    loot.Push(PlayerRecord::ItemLoot(player.AddItem(definitionId, quantity), quantity));
    return;
  }
  loot.Push(PlayerRecord::SkillLoot(player.AddSkill(definitionId, quantity), quantity));
}

void ChestRoller::GrantRandomCards(std::string_view rarityId, int count, Json& loot) {
  int arena = std::max(0, player.Arena());
  std::vector<std::string> pool = CardPool(game, rarityId, arena);
  // A rarity that the arena has nothing of yet gives common cards instead, so that a box keeps its count.
  if (pool.empty()) pool = CardPool(game, "common", arena);
  if (pool.empty() || count <= 0) return;
  // Counted first so that two draws of one card become one loot entry with two copies.
  std::map<std::string, int> drawn;
  std::vector<std::string> order;
  for (int i = 0; i < count; ++i) {
    const std::string& id = pool[static_cast<size_t>(Between(0, static_cast<int>(pool.size()) - 1))];
    if (drawn[id]++ == 0) order.push_back(id);
  }
  for (const std::string& id : order) GrantCard(id, drawn[id], loot);
}

void ChestRoller::RollTable(std::string_view tableId, Json& loot) {
  const auto& summaries = game.Rules->ChestTableSummaries;
  const auto* found = summaries ? summaries->Find(tableId) : nullptr;
  if (!found || !*found) throw FormatError(fmt::format("The chest table \"{}\" has no summary to roll", tableId));
  const Common::ChestTableSummary& summary = **found;

  int gold = Between(std::min(summary.GoldMin, summary.GoldMax), std::max(summary.GoldMin, summary.GoldMax));
  // Every player keeps a gold and a gem balance, even at 0.
  player.AdjustResource("gem", 0);
  Json balance = player.AdjustResource("gold", gold);
  if (gold > 0) loot.Push(PlayerRecord::ResourceLoot(balance, gold));

  // The guaranteed cards, then the least numbers not yet met, then common cards up to the table's count.
  std::map<std::string, int> byRarity;
  int cards = 0;
  for (const auto& entry : summary.Contains)
    if (entry.rarity && entry.Quantity > 0) {
      byRarity[*entry.rarity] += entry.Quantity;
      cards += entry.Quantity;
    }
  for (const auto& entry : summary.AtLeast)
    if (entry.rarity && byRarity[*entry.rarity] < entry.Quantity) {
      cards += entry.Quantity - byRarity[*entry.rarity];
      byRarity[*entry.rarity] = entry.Quantity;
    }
  if (cards < summary.CardsQuantity) byRarity["common"] += summary.CardsQuantity - cards;
  for (const auto& extra : summary.ExtraCard)
    if (extra.rarity && std::uniform_real_distribution<double>(0, 1)(random) < extra.Chance) ++byRarity[*extra.rarity];
  for (const char* rarity : {"epic", "rare", "uncommon", "common"}) GrantRandomCards(rarity, byRarity[rarity], loot);
}

void ChestRoller::OpenChest(const Common::ChestDefinition& chest, Json& loot) {
  auto roll = [&](const std::optional<Common::ChestDefinition::ChestResource>& range, const char* resource) {
    if (!range || range->Max <= 0) return;
    if (std::uniform_real_distribution<double>(0, 1)(random) >= range->Chance) return;
    int amount = Between(range->Min, range->Max);
    if (amount > 0) loot.Push(PlayerRecord::ResourceLoot(player.AdjustResource(resource, amount), amount));
  };
  roll(chest.Gold, "gold");
  roll(chest.Gems, "gem");
}

}  // namespace Orrindel::Server
