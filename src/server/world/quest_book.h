// A player's quests as the server keeps them: one campaign quest at a time (the first of the sheet not yet
// completed), the main quest, and a few daily quests handed out per UTC day. The client reports progress and
// asks to complete; the server checks the goal, pays the quest's rewards once and hands out what comes next.
// Every other quest completed adds its quest points to the main quest, which starts again when collected and
// keeps the points beyond its goal.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "base/date_time.h"
#include "base/json.h"
#include "server/storage/database.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

// The instance states, as the client reads them.
enum class QuestStatus : int { Available = 0, Accepted = 1, Complete = 2, Expired = 3, Trashed = 4 };

class QuestBook {
 public:
  QuestBook(Database& database, const GameData& game, PlayerRecord& player, DateTime now, std::mt19937_64& random)
      : database(database), game(game), player(player), now(now), random(random) {}

  // Hands out what is due (today's dailies, the next campaign quest, the main quest) and answers
  // {"Quests", "Completed", "NextUpdate"}.
  Json Data();
  // The refusals name the quest; each changes nothing when it throws.
  void Accept(const std::string& questId);
  void Abandon(const std::string& questId);
  void UpdateProgress(const std::string& questId, const Json& progress);
  // Pays the rewards of a quest whose goal is met and answers {"LootResults", "Resources", "UnlockedFeatures"}
  // without "QuestData", which the caller adds after the book has handed out what comes next.
  Json Complete(const std::string& questId);
  // Trades today's dailies for new ones for the quest refresh cost in gems; answers the gem balance.
  Json RefreshDailies();

  static DateTime NextDailyUpdate(DateTime now);

 private:
  struct Row {
    std::string Id;
    std::string DefinitionId;
    QuestStatus Status = QuestStatus::Available;
    Json Progress;
    int64_t CreatedAt = 0;
  };
  std::optional<Row> Find(const std::string& questId);
  Row Require(const std::string& questId);
  void Create(const std::string& definitionId, QuestStatus status, const Json& progress = Json::MakeObject());
  // Adds a finished quest's points to the open main quest's count. A main quest counts nothing from play
  // itself: its goal is these points.
  void AddMainQuestPoints(int points);
  void SetStatus(const std::string& questId, QuestStatus status);
  void HandOut();
  void HandOutDailies();
  Json CardRewards(const std::string& rarityId, int quantity, Json& loot);

  Database& database;
  const GameData& game;
  PlayerRecord& player;
  DateTime now;
  std::mt19937_64& random;
};

}  // namespace Orrindel::Server
