#include "server/api/dungeon_endpoints.h"

#include "base/log.h"
#include "common/data/dungeon_definition.h"
#include "server/api/api_error.h"
#include "server/world/battle_book.h"
#include "server/world/chest_slots.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxIdLength = 128;
// The gold of one kill drop, drawn evenly.
constexpr int kKillGoldMin = 5, kKillGoldMax = 15;

const Common::DungeonDefinition& RequireDungeon(ApiRequest& request, const std::string& id) {
  const auto& sheet = request.Game().Rules->DungeonDefinitions;
  const auto* found = sheet ? sheet->Find(id) : nullptr;
  if (!found || !*found) throw BadRequest("No dungeon \"" + id + "\".");
  return **found;
}

Json NoRanking() {
  return Json(Json::Object{{"Delta", 0}, {"OldRank", 0}, {"NewRank", 0}, {"OldArena", 0}, {"NewArena", 0}});
}

}  // namespace

Json CompleteDungeon(ApiRequest& request) {
  const std::string& dungeonId = request.RequireText("dungeonId", kMaxIdLength);
  const Json& didWin = request.Require("didWin");
  if (!didWin.IsBool()) throw BadRequest("\"didWin\" must be true or false.");
  const Common::DungeonDefinition& dungeon = RequireDungeon(request, dungeonId);
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json loot = Json::MakeArray();
  auto result = BattleBook(request.Tx.Db()).TakeUnpaid(player.Id, dungeonId);
  using Type = Common::DungeonDefinition::DungeonType;
  bool arena = dungeon.Type == Type::PvPSolo || dungeon.Type == Type::PvPTeam;
  if (!result) {
    // An arena battle is paid by its result request, which the client sends next; otherwise nothing
    // the room recorded is left to pay: a repeated report, or a battle that never reached its end.
    if (!arena) Log::Warning("Player {} reported {} complete without a battle to pay", player.Id, dungeonId);
  } else {
    if (result->Won != didWin.AsBool())
      Log::Warning("Player {} reported {} as {}; the room says {}", player.Id, dungeonId,
                   didWin.AsBool() ? "won" : "lost", result->Won ? "won" : "lost");
    if (result->Won) {
      if (result->Experience > 0) loot.Push(record.GrantExperience(result->Experience, request.Tx.Db()));
      Json* unlocked = player.State.Find("UnlockedDungeons");
      if (!unlocked || !unlocked->IsArray()) unlocked = &player.State.Set("UnlockedDungeons", Json::MakeArray());
      bool known = false;
      for (const Json& id : unlocked->AsArray()) known = known || (id.IsString() && id.AsString() == dungeonId);
      if (!known) unlocked->Push(dungeonId);
    }
    request.Players.Save(player);
  }
  Json reply(Json::Object{{"LootResults", std::move(loot)}, {"UnlockedFeatures", record.UnlockedFeatures()}});
  // Only an arena battle moves the trophies; a ranking in an encounter's reply would set them to its zeros.
  if (arena) reply.Set("Ranking", NoRanking());
  return reply;
}

Json RollKillLoot(ApiRequest& request) {
  const std::string& dungeonId = request.RequireText("dungeonId", kMaxIdLength);
  const Common::DungeonDefinition& dungeon = RequireDungeon(request, dungeonId);
  StoredPlayer& player = request.RequirePlayer();
  Json loot = Json::MakeArray();
  // One roll per kill that the room counted for the player; the client has already drawn the chance.
  if (dungeon.KillLootChance <= 0 || !BattleBook(request.Tx.Db()).TakeKillLootRoll(player.Id, dungeonId)) return loot;
  PlayerRecord record(player.State, request.Game(), request.Now());
  int gold = kKillGoldMin + static_cast<int>(request.Server.Random() % (kKillGoldMax - kKillGoldMin + 1));
  loot.Push(PlayerRecord::ResourceLoot(record.AdjustResource("gold", gold), gold));
  request.Players.Save(player);
  return loot;
}

Json ReportExpiredBattle(ApiRequest& request) {
  const std::string& battleId = request.RequireText("battleId", 2 * kMaxIdLength);
  StoredPlayer& player = request.RequirePlayer();
  // The client could not rejoin; what the room recorded for it stands, so this is only noted.
  Log::Info("Player {} could not rejoin the ended battle {}", player.Id, battleId);
  return Json(Json::Object{{"status", "ok"}});
}

Json GetCurrentPlayerState(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  // The prize progress before a battle, which the summary counts up from.
  Json prize = ChestSlots(player.State, request.Game(), request.Now(), request.Server.Random).Prize();
  request.Players.Save(player);
  return Json(Json::Object{{"Trophies", record.Trophies()}, {"PrizeReward", std::move(prize)}});
}

}  // namespace Orrindel::Server
