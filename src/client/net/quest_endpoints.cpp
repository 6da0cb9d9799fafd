// The endpoints of quests, dungeon battles and the arena: quest state and rewards, the outcome of a battle and
// the loot of single kills, finding an opponent, a battle's result, the battle log and the leaderboard.
#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "client/net/pvp_records.h"
#include "client/net/quest_records.h"
#include "client/net/server_request_manager.h"
#include "client/net/web_request_utils.h"
#include "common/data/arena_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

namespace {

// Shared by UpdateQuestState and RollKillLoot, the two requests here that pass options.
constexpr auto kSilentBackground = RequestOptions::SuppressAlert | RequestOptions::BackgroundRequest;  // 12

// Lets a call list its members in place, with each value converting to Json by itself. The
// elements of an initializer list are const, so they are copied into the body, not moved.
Json Body(std::initializer_list<std::pair<std::string, Json>> members) {
  Json body = Json::MakeObject();
  for (const auto& [key, value] : members) body.Set(key, value);
  return body;
}

// Prefers the id of the resolved definition and falls back to the id stored in the instance, so a
// dungeon whose definition is null can still be reported.
std::string DungeonIdOf(const Common::Dungeon& dungeon) {
  return dungeon.Definition() ? dungeon.Definition()->Id : dungeon.Instance.DefinitionId;
}

}  // namespace

// Looks the id up afresh on each call, so the result follows a change of tuning. Null covers four
// cases: no tuning, no id in the reply, no dungeon table, or an id that the table lacks.
std::shared_ptr<Common::DungeonDefinition> FindPVPOpponentResponse::Dungeon() const {
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || !dungeonDefId || !tuning->DungeonDefinitions) return nullptr;
  // Find gives a pointer to the table's entry, null when the key is missing. Returning the entry
  // by value gives the caller its own share of the definition.
  const auto* found = tuning->DungeonDefinitions->Find(*dungeonDefId);
  return found ? *found : nullptr;
}

std::shared_ptr<Common::ArenaDefinition> PVPRewardProgress::Arena() const {
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || !tuning->ArenaDefinitions) return nullptr;
  // The key is plain decimal without padding: level 3 looks up "3", and the default level 0 looks
  // up "0".
  const auto* found = tuning->ArenaDefinitions->Find(std::to_string(ArenaLevel));
  return found ? *found : nullptr;
}

// ---- quests

void ServerRequestManager::GetQuests(ResponseDelegate<QuestData> callback) {
  // Sends an empty JSON object, unlike JoinGuild, which sends no body at all.
  PostRequest<QuestData>("players/quests", Json::MakeObject(), std::move(callback));
}

// The quest's id goes under "id" here but under "questId" in AbandonQuest; the two bodies are not
// interchangeable.
void ServerRequestManager::AcceptQuest(const QuestReference& quest, ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/quests/accept", Body({{"id", quest.Id}, {"definitionId", quest.DefinitionId}}),
                              std::move(callback));
}

// Replies with the quest data, not a bare status, so the caller can replace its quest lists
// without asking again through GetQuests.
void ServerRequestManager::AbandonQuest(const QuestReference& quest, ResponseDelegate<QuestData> callback) {
  PostRequest<QuestData>("players/quests/abandon", Body({{"questId", quest.Id}, {"definitionId", quest.DefinitionId}}),
                         std::move(callback));
}

// Sends the quest's whole progress as "state", not the difference since the last update. The
// failure callback is left empty, so a caller is not told through it when an update is lost.
void ServerRequestManager::UpdateQuestState(const QuestReference& quest, ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/quests/update", Body({{"id", quest.Id}, {"state", ToJson(quest.Progress)}}),
                              std::move(callback), {}, kSilentBackground);
}

void ServerRequestManager::CompleteQuest(const QuestReference& quest, ResponseDelegate<QuestRewardResponse> callback) {
  PostRequest<QuestRewardResponse>("players/quests/complete", Body({{"id", quest.Id}}), std::move(callback));
}

// The type goes as its enumerator name in lower case: one named Daily would be sent as "daily".
// The guild privacy, by contrast, keeps the case of its name.
void ServerRequestManager::RefreshQuests(Common::QuestType questType, ResponseDelegate<QuestRefreshResponse> callback) {
  PostRequest<QuestRefreshResponse>("players/quests/refresh", Body({{"questType", ToLowerAscii(EnumName(questType))}}),
                                    std::move(callback));
}

// ---- dungeons

void ServerRequestManager::RollKillLoot(const Common::Dungeon& dungeon, ResponseDelegate<LootResultList> callback) {
  // The body names the dungeon and not the enemy killed, so two kills in one dungeon send
  // identical requests, each with its own roll to be read from the reply.
  PostRequest<LootResultList>("players/dungeon/roll_kill_loot", Body({{"dungeonId", DungeonIdOf(dungeon)}}),
                              std::move(callback), {}, kSilentBackground);
}

// Called for a defeat too, with didWin false. The failed callback gives the caller a way to react
// when no result arrives, so a screen waiting on the outcome should pass one.
void ServerRequestManager::CompleteDungeon(const Common::Dungeon& dungeon, bool didWin,
                                           ResponseDelegate<DungeonCompleteResponse> callback,
                                           std::function<void()> failed) {
  PostRequest<DungeonCompleteResponse>("players/dungeons/complete",
                                       Body({{"dungeonId", DungeonIdOf(dungeon)}, {"didWin", didWin}}),
                                       std::move(callback), std::move(failed));
}

// Passes an empty reply callback: nothing here waits for the answer. The battle is named by its
// instance id, as in GetPVPBattleResult, not by the dungeon's definition id.
void ServerRequestManager::ReportExpiredBattle(const Common::Dungeon::DungeonInstance& instance) {
  PostRequest<StatusResponse>("players/battle/report_expired", Body({{"battleId", instance.ToInstanceId()}}), {});
}

// ---- the arena

void ServerRequestManager::GetSpecialBot(const std::string& botId,
                                         ResponseDelegate<std::shared_ptr<Common::Player>> callback) {
  // The id becomes part of the URL path, so it is checked first. When it does not fit, the method
  // logs and returns without calling the callback; a caller must not wait on the callback alone.
  auto segment = WebRequestUtils::PathSegment(botId);
  if (!segment) {
    Log::Warning("Not asking for the special bot \"{}\": the id is not a path segment", botId);
    return;
  }
  GetRequest<std::shared_ptr<Common::Player>>(fmt::format("players/bot/{0}", *segment), std::move(callback));
}

// A reply does not mean that an opponent was found: callers must look at Wait before using
// TargetPlayer, since true means the player is still queued.
void ServerRequestManager::QueuePVPOpponent(ResponseDelegate<QueuePVPOpponentResponse> callback) {
  PostRequest<QueuePVPOpponentResponse>("players/pvp/queue_opponent", Json::MakeObject(), std::move(callback));
}

// Undoes QueuePVPOpponent. StartMatchmaking has its own counterpart, CancelMatchmaking, on a
// different endpoint.
void ServerRequestManager::CancelQueuePVPOpponent(ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/pvp/cancel_queue_opponent", Json::MakeObject(), std::move(callback));
}

void ServerRequestManager::FindSoloPVPOpponent(ResponseDelegate<FindPVPOpponentResponse> callback) {
  PostRequest<FindPVPOpponentResponse>("debug/battles/solo/pvp", Json::MakeObject(), std::move(callback));
}

// The bot's id travels in the body here, so it needs no path check like the one in GetSpecialBot.
void ServerRequestManager::FindPVPSpecialBotOpponent(const std::string& botId,
                                                     ResponseDelegate<FindPVPOpponentResponse> callback) {
  PostRequest<FindPVPOpponentResponse>("players/pvp/find_special_bot_opponent", Body({{"botId", botId}}),
                                       std::move(callback));
}

void ServerRequestManager::FindPVPTutorialOpponent(ResponseDelegate<FindPVPOpponentResponse> callback) {
  PostRequest<FindPVPOpponentResponse>("players/pvp/find_tutorial_opponent", Json::MakeObject(), std::move(callback));
}

// Shares its reply record with the solo, special bot and tutorial searches, so one handler can
// start a battle from any of the four.
void ServerRequestManager::FindFixedPVPOpponent(uint32_t opponentId,
                                                ResponseDelegate<FindPVPOpponentResponse> callback) {
  PostRequest<FindPVPOpponentResponse>("players/pvp/find_fixed_opponent", Body({{"opponentId", opponentId}}),
                                       std::move(callback));
}

// Takes the instance, not the dungeon, because the result belongs to one battle and a definition
// id would be the same for each battle in that dungeon.
void ServerRequestManager::GetPVPBattleResult(const Common::Dungeon::DungeonInstance& instance,
                                              ResponseDelegate<PVPBattleResultResponse> callback,
                                              std::function<void()> failed) {
  PostRequest<PVPBattleResultResponse>("players/pvp/get_result", Body({{"battleId", instance.ToInstanceId()}}),
                                       std::move(callback), std::move(failed));
}

void ServerRequestManager::GetCurrentPlayerState(ResponseDelegate<PlayerState> callback) {
  GetRequest<PlayerState>("players/state/current", std::move(callback));
}

void ServerRequestManager::GetPVPBattleLog(ResponseDelegate<PVPBattleLogResponse> callback) {
  GetRequest<PVPBattleLogResponse>("players/pvp/log", std::move(callback));
}

void ServerRequestManager::GetPVPLeaderboard(ResponseDelegate<PVPLeaderboardResponse> callback) {
  GetRequest<PVPLeaderboardResponse>("players/social/leaderboard/pvp", std::move(callback));
}

// Replies with a bare status and no opponent, unlike QueuePVPOpponent, so the opponent has to
// reach the caller by another way.
void ServerRequestManager::StartMatchmaking(ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/matchmake/open", Json::MakeObject(), std::move(callback));
}

void ServerRequestManager::CancelMatchmaking(ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/matchmake/cancel", Json::MakeObject(), std::move(callback));
}

}  // namespace Orrindel::Client
