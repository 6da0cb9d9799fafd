// What a chest table gives: its gold range and its cards by rarity, as its summary in the tuning describes
// them. Guaranteed and at-least cards come first, the rest of the count is common, and each extra-card chance
// may add one more. Cards are items the player's arena has unlocked, or skills, of the rarity.
#include <algorithm>
#include <map>

#include "common/data/chest_table_summary.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "server/world/chest_slots.h"

namespace Orrindel::Server {

namespace {

struct CardChoice {
  std::string Id;
  bool IsSkill = false;
  bool operator<(const CardChoice& o) const { return std::tie(IsSkill, Id) < std::tie(o.IsSkill, o.Id); }
};

std::vector<CardChoice> CardsOfRarity(const Common::Tuning& rules, const std::string& rarity, int arena) {
  std::vector<CardChoice> cards;
  if (rules.ItemDefinitions)
    for (const auto& [id, item] : *rules.ItemDefinitions)
      if (item && !item->Locked && item->Slot != Common::InventorySlot::None && item->ArenaUnlock <= arena &&
          item->RarityId().value_or("common") == rarity)
        cards.push_back({id, false});
  if (rules.SkillDefinitions)
    for (const auto& [id, skill] : *rules.SkillDefinitions)
      // Only the heroes' skills: a class's skill, unlocked in the arena.
      if (skill && skill->ClassId() && skill->ArenaUnlock() <= arena && skill->RarityId().value_or("common") == rarity)
        cards.push_back({id, true});
  return cards;
}

}  // namespace

Json ChestSlots::RollTable(std::string_view tableId) {
  const auto& summaries = game.Rules->ChestTableSummaries;
  const auto* found = summaries ? summaries->Find(tableId) : nullptr;
  if (!found || !*found) throw FormatError("No chest table summary \"" + std::string(tableId) + "\" in the tuning");
  const Common::ChestTableSummary& summary = **found;
  Json loot = Json::MakeArray();

  int low = std::min(summary.GoldMin, summary.GoldMax), high = std::max(summary.GoldMin, summary.GoldMax);
  int gold = std::uniform_int_distribution<int>(low, high)(random);
  // Every player keeps a gold and a gem balance, even at 0.
  record.AdjustResource("gem", 0);
  Json balance = record.AdjustResource("gold", gold);
  if (gold > 0) loot.Push(PlayerRecord::ResourceLoot(balance, gold));

  std::vector<std::string> rarities;
  for (const auto* list : {&summary.Contains, &summary.AtLeast})
    for (const auto& entry : *list)
      for (int i = 0; i < entry.Quantity; ++i) rarities.push_back(entry.rarity.value_or("common"));
  while (static_cast<int>(rarities.size()) < summary.CardsQuantity) rarities.push_back("common");
  std::uniform_real_distribution<double> chance(0, 1);
  for (const auto& extra : summary.ExtraCard)
    if (chance(random) < extra.Chance) rarities.push_back(extra.rarity.value_or("common"));

  int arena = PlayerArena();
  std::map<CardChoice, int> counts;
  std::vector<CardChoice> order;  // cards in the order first drawn
  for (const std::string& rarity : rarities) {
    auto cards = CardsOfRarity(*game.Rules, rarity, arena);
    if (cards.empty()) cards = CardsOfRarity(*game.Rules, "common", arena);
    if (cards.empty()) continue;
    const CardChoice& card = cards[std::uniform_int_distribution<size_t>(0, cards.size() - 1)(random)];
    if (counts[card]++ == 0) order.push_back(card);
  }
  for (const CardChoice& card : order) {
    int quantity = counts[card];
    if (card.IsSkill)
      loot.Push(PlayerRecord::SkillLoot(record.AddSkill(card.Id, quantity), quantity));
    else
      loot.Push(PlayerRecord::ItemLoot(record.AddItem(card.Id, quantity), quantity));
  }
  return loot;
}

}  // namespace Orrindel::Server
