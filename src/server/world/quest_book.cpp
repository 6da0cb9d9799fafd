/*
 * Hands out, tracks and pays a player's quests, which live as rows of the quests table, while
 * their goals and rewards come from the tuning. Data first runs HandOut, which expires old dailies
 * and fills the gaps, then reads the rows back for the reply. Accept, Abandon, UpdateProgress and
 * Complete fetch the row through Require and check its status before they write. Complete and
 * RefreshDailies also change the player's record, which is held in memory and not saved here,
 * while quest rows are written to the database at once.
 */
#include "server/world/quest_book.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/data/general_tuning.h"
#include "common/data/item_definition.h"
#include "common/data/level_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/quest_objective.h"
#include "server/api/api_error.h"

namespace Orrindel::Server {

namespace {

using Common::QuestType;

// A progress report holds one count per objective; more keys than this is not a report.
constexpr size_t kMaxProgressKeys = 16;
constexpr size_t kMaxProgressKeyLength = 64;

// Null for an id that the sheet lacks, as well as without a sheet. A stored quest can outlast its
// tuning row, so callers check for it.
std::shared_ptr<Common::QuestDefinition> DefinitionOf(const GameData& game, const std::string& id) {
  const auto& sheet = game.Rules->Quests;
  const auto* found = sheet ? sheet->Find(id) : nullptr;
  return found ? *found : nullptr;
}

// A quest without a range fits every level; both ends count, so a range of 5 to 10 takes levels 5
// and 10.
bool LevelFits(const Common::QuestDefinition& quest, int level) {
  const auto& range = quest.PlayerLevel();
  return !range || (level >= range->Min && level <= range->Max);
}

// How many daily quests a day brings at the level: the level's own limit, the last level's beyond the table.
int DailyQuestLimit(const GameData& game, int level) {
  const auto& levels = game.Rules->LevelDefinitions;
  if (!levels || levels->empty()) return 0;
  size_t index = static_cast<size_t>(std::clamp<int>(level, 1, static_cast<int>(levels->size())) - 1);
  return (*levels)[index] ? std::max((*levels)[index]->DailyQuestLimit, 0) : 0;
}

Json InstanceJson(const std::string& id, const std::string& definitionId, int status, const Json& progress,
                  int64_t createdAt) {
  return Json(Json::Object{{"Id", id},
                           {"CreatedAt", DateTime(createdAt).ToIso8601()},
                           {"definitionId", definitionId},
                           {"Progress", progress},
                           {"Status", status}});
}

}  // namespace

DateTime QuestBook::NextDailyUpdate(DateTime now) { return now.Date() + TimeSpan::FromDays(1); }

// The player id is part of the condition, so a quest of another player reads as not found.
std::optional<QuestBook::Row> QuestBook::Find(const std::string& questId) {
  Statement query(database,
                  "SELECT id, definition_id, status, progress, created_at FROM quests WHERE id = ? AND player_id = ?");
  query.Bind(questId).Bind(player.Id());
  if (!query.Step()) return std::nullopt;
  return Row{query.Text(0), query.Text(1), static_cast<QuestStatus>(query.Int(2)), Json::Parse(query.Text(3)),
             query.Int(4)};
}

QuestBook::Row QuestBook::Require(const std::string& questId) {
  auto row = Find(questId);
  if (!row) throw Conflict("Quest Not Found", "This quest is no longer available.");
  return *row;
}

void QuestBook::Create(const std::string& definitionId, QuestStatus status, const Json& progress) {
  // The mask keeps 48 bits, which fit the twelve hex digits: player 42 gets "q42-" and twelve
  // digits, padded with zeros.
  std::string id = fmt::format("q{}-{:012x}", player.Id(), random() & 0xFFFFFFFFFFFFull);
  Statement insert(database,
                   "INSERT INTO quests (id, player_id, definition_id, status, progress, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?)");
  insert.Bind(id)
      .Bind(player.Id())
      .Bind(definitionId)
      .Bind(static_cast<int>(status))
      .Bind(progress.Dump())
      .Bind(now.Ticks())
      .Run();
}

// Gives the points to the earliest main quest with status 0 or 1 that the tuning still knows;
// without one they are dropped. The count isn't cut at the goal, so that Complete can carry the
// rest over: 90 of 100 plus 25 is stored as 115.
void QuestBook::AddMainQuestPoints(int points) {
  if (points <= 0) return;
  Statement query(database,
                  "SELECT id, definition_id, progress FROM quests WHERE player_id = ? AND status IN (0, 1) "
                  "ORDER BY created_at, rowid");
  query.Bind(player.Id());
  while (query.Step()) {
    auto definition = DefinitionOf(game, query.Text(1));
    if (!definition || definition->Type != QuestType::Main) continue;
    std::string objective = definition->ObjectiveId.value_or("");
    Json progress = Json::Parse(query.Text(2));
    if (!progress.IsObject()) progress = Json::MakeObject();
    const Json* count = progress.FindIgnoreCase(objective);
    progress.Set(objective, (count && count->IsInteger() ? count->AsInt64() : 0) + points);
    std::string id = query.Text(0);
    Statement update(database, "UPDATE quests SET progress = ? WHERE id = ? AND player_id = ?");
    update.Bind(progress.Dump()).Bind(id).Bind(player.Id()).Run();
    return;
  }
}

// The table stores the enumerator's number, and some queries here filter by such numbers, so
// renumbering QuestStatus would change what saved rows mean.
void QuestBook::SetStatus(const std::string& questId, QuestStatus status) {
  Statement update(database, "UPDATE quests SET status = ?, ended_at = ? WHERE id = ? AND player_id = ?");
  update.Bind(static_cast<int>(status)).Bind(now.Ticks()).Bind(questId).Bind(player.Id()).Run();
}

// Expires stale dailies first, then fills what is empty: a campaign quest, a main quest and the
// dailies. `rows` is a snapshot taken before new quests are created.
void QuestBook::HandOut() {
  const auto& sheet = game.Rules->Quests;
  if (!sheet) return;
  std::vector<std::pair<std::string, QuestStatus>> rows;
  {
    Statement query(database, "SELECT definition_id, status, id, created_at FROM quests WHERE player_id = ?");
    query.Bind(player.Id());
    std::vector<std::string> expired;
    while (query.Step()) {
      auto status = static_cast<QuestStatus>(query.Int(1));
      auto definition = DefinitionOf(game, query.Text(0));
      bool open = status == QuestStatus::Available || status == QuestStatus::Accepted;
      // A daily quest lasts until the day ends.
      if (open && definition && definition->Type == QuestType::Daily && query.Int(3) < now.Date().Ticks()) {
        // The id is kept for later so that no row is updated while the query still steps through
        // them; the local status changes at once, so `rows` already shows the quest as expired.
        expired.push_back(query.Text(2));
        status = QuestStatus::Expired;
      }
      rows.emplace_back(query.Text(0), status);
    }
    for (const std::string& id : expired) SetStatus(id, QuestStatus::Expired);
  }
  auto has = [&](QuestType type, bool openOnly) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
      auto definition = DefinitionOf(game, row.first);
      bool open = row.second == QuestStatus::Available || row.second == QuestStatus::Accepted;
      return definition && definition->Type == type && (!openOnly || open);
    });
  };
  // Only Complete counts, so an abandoned campaign quest can be handed out again by the next call.
  auto done = [&](const std::string& definitionId) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
      return row.first == definitionId && row.second == QuestStatus::Complete;
    });
  };
  if (!has(QuestType::Campaign, true))
    for (const auto& [id, quest] : *sheet)
      if (quest && quest->Type == QuestType::Campaign && !done(id)) {
        // The first campaign quest not yet completed decides: if its level range doesn't fit, none
        // is handed out, even when a later one would fit.
        if (LevelFits(*quest, player.Level())) Create(id, QuestStatus::Accepted);
        break;  // campaign quests come in the sheet's order
      }
  // Main quests have no `done` check: the sheet's first one can come again. Complete creates the
  // successor itself, so this serves a player without an open one.
  if (!has(QuestType::Main, true))
    for (const auto& [id, quest] : *sheet)
      if (quest && quest->Type == QuestType::Main) {
        Create(id, QuestStatus::Accepted);
        break;
      }
  HandOutDailies();
}

void QuestBook::HandOutDailies() {
  const auto& sheet = game.Rules->Quests;
  std::vector<std::string> today;
  Statement query(database, "SELECT definition_id, status FROM quests WHERE player_id = ? AND created_at >= ?");
  query.Bind(player.Id()).Bind(now.Date().Ticks());
  int kept = 0;
  while (query.Step()) {
    auto definition = DefinitionOf(game, query.Text(0));
    if (!definition || definition->Type != QuestType::Daily) continue;
    today.push_back(query.Text(0));
    // Each daily created today stays out of the draw, but a trashed one gives up its slot. With a
    // limit of 3, one complete and two trashed leave `kept` at 1, so up to two others are drawn.
    if (static_cast<QuestStatus>(query.Int(1)) != QuestStatus::Trashed) ++kept;
  }
  int slots = DailyQuestLimit(game, player.Level());
  std::vector<std::string> candidates;
  for (const auto& [id, quest] : *sheet)
    if (quest && quest->Type == QuestType::Daily && LevelFits(*quest, player.Level()) &&
        std::find(today.begin(), today.end(), id) == today.end())
      candidates.push_back(id);
  // Erasing the pick prevents drawing it twice; too few candidates leave slots unfilled.
  for (; kept < slots && !candidates.empty(); ++kept) {
    size_t pick = static_cast<size_t>(random() % candidates.size());
    Create(candidates[pick], QuestStatus::Accepted);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

Json QuestBook::Data() {
  HandOut();
  Json quests = Json::MakeArray(), completed = Json::MakeArray();
  Statement query(database,
                  "SELECT id, definition_id, status, progress, created_at FROM quests WHERE player_id = ? "
                  "AND status IN (0, 1, 2) ORDER BY created_at, rowid");
  query.Bind(player.Id());
  while (query.Step()) {
    auto status = static_cast<QuestStatus>(query.Int(2));
    auto definition = DefinitionOf(game, query.Text(1));
    if (!definition) continue;  // a quest whose row the tuning dropped
    Json instance =
        InstanceJson(query.Text(0), query.Text(1), static_cast<int>(status), Json::Parse(query.Text(3)), query.Int(4));
    // Completed campaign quests are listed apart; completed quests of other types are left out of
    // the reply.
    if (status != QuestStatus::Complete)
      quests.Push(std::move(instance));
    else if (definition->Type == QuestType::Campaign)
      completed.Push(std::move(instance));
  }
  return Json(Json::Object{{"Quests", std::move(quests)},
                           {"Completed", std::move(completed)},
                           {"NextUpdate", NextDailyUpdate(now).ToIso8601()}});
}

void QuestBook::Accept(const std::string& questId) {
  Row row = Require(questId);
  if (row.Status != QuestStatus::Available && row.Status != QuestStatus::Accepted)
    throw Conflict("Quest Not Available", "This quest can no longer be accepted.");
  SetStatus(questId, QuestStatus::Accepted);
}

void QuestBook::Abandon(const std::string& questId) {
  Row row = Require(questId);
  if (row.Status == QuestStatus::Complete) throw Conflict("Quest Complete", "A completed quest cannot be abandoned.");
  SetStatus(questId, QuestStatus::Trashed);
}

// The report replaces the stored progress as a whole, so a key it leaves out is gone. `stored` is
// built first and written last: one bad entry throws, and the old progress stays.
void QuestBook::UpdateProgress(const std::string& questId, const Json& progress) {
  Row row = Require(questId);
  if (row.Status != QuestStatus::Available && row.Status != QuestStatus::Accepted) return;  // late report
  if (!progress.IsObject() || progress.Size() > kMaxProgressKeys)
    throw BadRequest("\"state\" must be an object of counts.");
  auto definition = DefinitionOf(game, row.DefinitionId);
  // A quest that left the tuning has a goal of 0, so its counts are stored as 0. With a goal of
  // 10, 14 becomes 10 and -3 becomes 0.
  int goal = definition ? std::max(definition->Count, 0) : 0;
  Json stored = Json::MakeObject();
  for (const auto& [key, value] : progress.AsObject()) {
    if (key.empty() || key.size() > kMaxProgressKeyLength || !value.IsInteger())
      throw BadRequest("\"state\" must be an object of counts.");
    // A count beyond the goal means nothing more; below zero means nothing at all.
    stored.Set(key, std::clamp<int64_t>(value.AsInt64(), 0, goal));
  }
  Statement update(database, "UPDATE quests SET progress = ? WHERE id = ? AND player_id = ?");
  update.Bind(stored.Dump()).Bind(questId).Bind(player.Id()).Run();
}

// Draws with replacement from the rarity's base items, those without a BaseId or with their own id
// in it. A repeated draw stacks on the same card, so each loot entry carries one copy. An empty
// pool grants nothing and raises no error.
Json QuestBook::CardRewards(const std::string& rarityId, int quantity, Json& loot) {
  std::vector<std::string> cards;
  if (const auto& items = game.Rules->ItemDefinitions)
    for (const auto& [id, item] : *items)
      if (item && item->RarityId() == rarityId && (!item->BaseId || *item->BaseId == id)) cards.push_back(id);
  Json granted = Json::MakeArray();
  for (int i = 0; i < quantity && !cards.empty(); ++i) {
    Json card = player.AddItem(cards[static_cast<size_t>(random() % cards.size())], 1);
    loot.Push(PlayerRecord::ItemLoot(card, 1));
    granted.Push(card);
  }
  return granted;
}

// Throws before it writes anything unless the quest is open, known to the tuning and its count has
// reached the goal. The status is set before the rewards, so a later call for the same quest stops
// at the first check.
Json QuestBook::Complete(const std::string& questId) {
  Row row = Require(questId);
  if (row.Status == QuestStatus::Complete) throw Conflict("Quest Complete", "You have already collected this quest.");
  if (row.Status != QuestStatus::Available && row.Status != QuestStatus::Accepted)
    throw Conflict("Quest Not Available", "This quest has ended.");
  auto definition = DefinitionOf(game, row.DefinitionId);
  if (!definition) throw Conflict("Quest Not Available", "This quest has ended.");
  std::string objective = definition->ObjectiveId.value_or("");
  const Json* count = row.Progress.IsObject() ? row.Progress.FindIgnoreCase(objective) : nullptr;
  if (!count || !count->IsInteger() || count->AsInt64() < definition->Count)
    throw Conflict("Quest Not Finished", "Finish the quest's task first.");
  SetStatus(questId, QuestStatus::Complete);
  if (definition->Type == QuestType::Main) {
    // The next main quest starts with the points beyond this one's goal.
    Json surplus = Json::MakeObject();
    // A count of 115 against a goal of 100 starts the next quest at 15.
    surplus.Set(objective, count->AsInt64() - definition->Count);
    Create(row.DefinitionId, QuestStatus::Accepted, surplus);
  } else {
    // The same points are also paid below as the "quest_point" resource.
    AddMainQuestPoints(definition->QuestPoints);
  }

  Json loot = Json::MakeArray();
  Json resources = Json::MakeObject();
  // A reward of 0 or less leaves no entry in either result; the loot names the full amount even
  // when the cap cut the balance.
  auto pay = [&](const char* resourceId, int amount) {
    if (amount <= 0) return;
    Json balance = player.AdjustResource(resourceId, amount);
    resources.Set(resourceId, balance);
    loot.Push(PlayerRecord::ResourceLoot(balance, amount));
  };
  pay("gold", definition->Gold);
  pay("gem", definition->Gems);
  pay("quest_point", definition->QuestPoints);
  if (const auto& levels = game.Rules->LevelDefinitions) {
    // Levels beyond the sheet use its last row. An empty sheet makes the index -1, which as size_t
    // is huge and fails the bounds check below.
    size_t index = static_cast<size_t>(std::min<int>(player.Level(), static_cast<int>(levels->size())) - 1);
    if (index < levels->size() && (*levels)[index] && (*levels)[index]->QuestExperience > 0)
      loot.Push(player.GrantExperience((*levels)[index]->QuestExperience, database));
  }
  if (definition->Contents && definition->Contents->rarity)
    CardRewards(*definition->Contents->rarity, definition->Contents->Quantity, loot);
  return Json(Json::Object{{"Resources", std::move(resources)},
                           {"LootResults", std::move(loot)},
                           {"UnlockedFeatures", player.UnlockedFeatures()}});
}

Json QuestBook::RefreshDailies() {
  // The price the map's refresh button shows.
  int cost = game.General().ScoutMapGemCost;
  // Checked first because AdjustResource would stop at 0 rather than refuse.
  if (player.ResourceAmount("gem") < cost)
    throw Conflict("Not Enough Gems", fmt::format("New daily quests cost {} gems.", cost));
  Json gems = player.AdjustResource("gem", -cost);
  Statement query(database, "SELECT id, definition_id FROM quests WHERE player_id = ? AND status IN (0, 1)");
  query.Bind(player.Id());
  std::vector<std::string> trashed;
  while (query.Step()) {
    auto definition = DefinitionOf(game, query.Text(1));
    if (definition && definition->Type == QuestType::Daily) trashed.push_back(query.Text(0));
  }
  for (const std::string& id : trashed) SetStatus(id, QuestStatus::Trashed);
  // Must follow the trashing, which frees the slots; quests trashed today still count as given, so
  // the player gets different ones. Completed dailies keep their slots.
  HandOutDailies();
  return gems;
}

}  // namespace Orrindel::Server
