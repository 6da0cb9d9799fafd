/*
 * Each endpoint looks up the caller's stored player, builds ChestSlots over that player's State,
 * lets the slots do the work, and saves the player before returning the reply. A bad "rewardId" or
 * "force" is refused before the player is looked up. An exception on the way skips Save.
 */
#include "server/api/reward_endpoints.h"

#include "server/api/api_error.h"
#include "server/world/chest_slots.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

int RewardId(const ApiRequest& request) {
  const Json& id = request.Require("rewardId");
  if (!id.IsInteger()) throw BadRequest("\"rewardId\" must be a whole number.");
  return id.AsInt();
}

// The claim's reply: what it gave, the chests after it, and every balance after it.
Json ClaimReply(ChestSlots& slots, StoredPlayer& player, const ApiRequest& request, Json loot) {
  // Built only after the claim, over the same player.State the slots worked on, so the balances
  // are read from the state the claim left.
  PlayerRecord record(player.State, request.Game(), request.Now());
  return Json(
      Json::Object{{"CurrentRewards", slots.Current()}, {"Loot", std::move(loot)}, {"Resources", record.Resources()}});
}

}  // namespace

Json GetCurrentRewards(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  ChestSlots slots(player.State, request.Game(), request.Now(), request.Server.Random);
  Json reply = slots.Current();
  // Saved although this only reads, so that whatever the slots changed in player.State is kept.
  request.Players.Save(player);
  return reply;
}

Json SelectTimedReward(ApiRequest& request) {
  int id = RewardId(request);
  StoredPlayer& player = request.RequirePlayer();
  ChestSlots slots(player.State, request.Game(), request.Now(), request.Server.Random);
  slots.StartUnlock(id);
  Json reply = slots.Current();
  request.Players.Save(player);
  return reply;
}

Json ClaimTimedReward(ApiRequest& request) {
  int id = RewardId(request);
  // "force" is optional and counts as false when absent; a value that is not a bool is refused,
  // not converted.
  const Json* force = request.Body.Find("force");
  if (force && !force->IsBool()) throw BadRequest("\"force\" must be true or false.");
  StoredPlayer& player = request.RequirePlayer();
  ChestSlots slots(player.State, request.Game(), request.Now(), request.Server.Random);
  Json loot = slots.ClaimTimed(id, force && force->AsBool());
  Json reply = ClaimReply(slots, player, request, std::move(loot));
  request.Players.Save(player);
  return reply;
}

Json ClaimPrizeReward(ApiRequest& request) {
  int id = RewardId(request);
  StoredPlayer& player = request.RequirePlayer();
  ChestSlots slots(player.State, request.Game(), request.Now(), request.Server.Random);
  Json loot = slots.ClaimPrize(id);
  Json reply = ClaimReply(slots, player, request, std::move(loot));
  request.Players.Save(player);
  return reply;
}

}  // namespace Orrindel::Server
