/*
 * Binds social identities to accounts and serves the inbox, friends and news straight from SQL
 * tables. Every statement runs on the request's transaction, so a refusal thrown after a write
 * undoes that write too. Endpoints that also change the player's State save it after the SQL work.
 * Queries for letters carry the player's id, so a letter is only found for its owner.
 */
#include "server/api/social_endpoints.h"

#include "server/api/api_error.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxSocialIdLength = 128;
// Each id costs a query of its own, so this also bounds the work of one call.
constexpr size_t kMaxFriendIds = 200;
constexpr int kMaxLetters = 50;
constexpr int kMaxNews = 20;

Json StatusOk() { return Json(Json::Object{{"status", "ok"}}); }

// A null column is sent as the default DateTime, so the reply has a time text even for a letter
// not yet seen or claimed. Stored times are ticks.
std::string Time(const Statement& query, int column) {
  return query.IsNull(column) ? DateTime().ToIso8601() : DateTime(query.Int(column)).ToIso8601();
}

}  // namespace

Json UpdateSocialData(ApiRequest& request) {
  const std::string& socialId = request.RequireText("socialId", kMaxSocialIdLength);
  const std::string& name = request.RequireText("socialName", 128);
  const std::string& platform = request.RequireText("platform", 32);
  StoredPlayer& player = request.RequirePlayer();
  // An identity bound to another account stays with it, so that account can still be recovered.
  Statement bind(request.Tx.Db(),
                 "INSERT INTO social_ids (platform, social_id, player_id, name) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (platform, social_id) DO UPDATE SET name = excluded.name "
                 "WHERE social_ids.player_id = excluded.player_id");
  // A new pair is inserted, and a pair held by this player gets the new name. For a pair held by
  // another player the WHERE is false and nothing changes, yet the reply is still "ok".
  bind.Bind(platform).Bind(socialId).Bind(player.Id).Bind(name).Run();
  return StatusOk();
}

Json SetFacebookUserId(ApiRequest& request) {
  const std::string& userId = request.RequireText("userId", kMaxSocialIdLength);
  StoredPlayer& player = request.RequirePlayer();
  Statement holder(request.Tx.Db(), "SELECT player_id FROM facebook_ids WHERE facebook_id = ?");
  holder.Bind(userId);
  // Column 0 is read only if Step found a row. An id without a holder, or one held by this same
  // player, goes on to the binding.
  if (holder.Step() && holder.Int(0) != player.Id)
    throw Conflict("Account In Use", "This social account belongs to another hero.");
  Statement bind(request.Tx.Db(), "INSERT OR REPLACE INTO facebook_ids (facebook_id, player_id) VALUES (?, ?)");
  bind.Bind(userId).Bind(player.Id).Run();
  // The id is kept twice: the table finds a player by it, and the State carries it with the
  // player. Both are written in one request, so they change together.
  player.State.Set("FacebookId", userId);
  request.Players.Save(player);
  return StatusOk();
}

Json GetPlayersByFacebookIds(ApiRequest& request) {
  const Json& ids = request.Require("facebookIds");
  if (!ids.IsArray() || ids.Size() > kMaxFriendIds) throw BadRequest("\"facebookIds\" must be a list of texts.");
  StoredPlayer& caller = request.RequirePlayer();
  Json friends = Json::MakeArray();
  for (const Json& id : ids.AsArray()) {
    // One entry that is not a text refuses the whole call, and the friends collected so far are
    // dropped.
    if (!id.IsString()) throw BadRequest("\"facebookIds\" must be a list of texts.");
    Statement query(request.Tx.Db(), "SELECT player_id FROM facebook_ids WHERE facebook_id = ?");
    query.Bind(id.AsString());
    // Ids without an account and the caller's own are left out silently, so the list can be
    // shorter than the request. An id sent twice gives its friend twice.
    if (!query.Step() || query.Int(0) == caller.Id) continue;
    // Only the public part of the other player's state leaves the server.
    if (auto found = request.Players.FindById(query.Int(0))) friends.Push(PlayerStore::PublicState(found->State));
  }
  return Json(Json::Object{{"Friends", std::move(friends)}});
}

Json GetPlayerMessages(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  // Newest first; rowid settles letters with equal times, so the cut at kMaxLetters falls the same
  // way on each call.
  Statement query(request.Tx.Db(),
                  "SELECT id, title, body, rewards, created_at, seen_at, claimed_at FROM messages "
                  "WHERE player_id = ? ORDER BY created_at DESC, rowid DESC LIMIT ?");
  query.Bind(player.Id).Bind(kMaxLetters);
  Json messages = Json::MakeArray();
  while (query.Step()) {
    // Letters are stored with their resources only; the reply wraps them in the rewards record.
    Json resources = Json::Parse(query.Text(3));
    // A letter whose stored rewards are "[]" or not a list gets a null "Rewards" instead of an
    // empty record.
    Json rewards = resources.IsArray() && !resources.AsArray().empty()
                       ? Json(Json::Object{{"ItemDefinitions", Json::MakeArray()}, {"Resources", std::move(resources)}})
                       : Json();
    messages.Push(Json(Json::Object{{"Id", query.Text(0)},
                                    {"Source", 0},
                                    {"SourceId", 0},
                                    {"Title", query.Text(1)},
                                    {"Body", query.Text(2)},
                                    {"Rewards", std::move(rewards)},
                                    {"CreatedAt", Time(query, 4)},
                                    {"SeenAt", Time(query, 5)},
                                    {"ClaimedAt", Time(query, 6)}}));
  }
  return Json(Json::Object{{"Messages", std::move(messages)}});
}

// Checks the letter, marks it claimed, then pays. Marking first means that a claim which cannot be
// marked pays nothing, and an exception during the payment rolls the mark back as well.
Json ClaimMessageRewards(ApiRequest& request) {
  const std::string& id = request.RequireText("messageId", 64);
  StoredPlayer& player = request.RequirePlayer();
  Statement letter(request.Tx.Db(), "SELECT rewards, claimed_at FROM messages WHERE id = ? AND player_id = ?");
  letter.Bind(id).Bind(player.Id);
  if (!letter.Step()) throw Conflict("Message Not Found", "This message is no longer in your inbox.");
  if (!letter.IsNull(1)) throw Conflict("Already Claimed", "You have already claimed these rewards.");
  Json rewards = Json::Parse(letter.Text(0));
  DateTime now = request.Now();
  Statement claim(request.Tx.Db(),
                  "UPDATE messages SET claimed_at = ? WHERE id = ? AND player_id = ? AND claimed_at IS NULL");
  claim.Bind(now.Ticks()).Bind(id).Bind(player.Id).Run();
  // The UPDATE repeats the condition that claimed_at is null, and exactly one changed row proves
  // that this call made the claim.
  if (request.Tx.Db().Changes() != 1) throw Conflict("Already Claimed", "You have already claimed these rewards.");
  PlayerRecord record(player.State, request.Game(), now);
  Json resources = Json::MakeArray();
  // The conditional yields a temporary array, which the range-for keeps alive for the whole loop;
  // rewards that are not a list give an empty one.
  for (const Json& reward : rewards.IsArray() ? rewards.AsArray() : Json::Array{}) {
    const Json* resource = reward.Find("Id");
    const Json* quantity = reward.Find("Quantity");
    // A malformed entry is skipped and the others are still paid.
    if (!resource || !quantity || !resource->IsString() || !quantity->IsInteger()) continue;
    // The reply lists the rows AdjustResource returns, one for each reward paid, not the player's
    // full resources.
    resources.Push(record.AdjustResource(resource->AsString(), quantity->AsInt()));
  }
  request.Players.Save(player);
  return Json(Json::Object{{"ClaimedAt", now.ToIso8601()}, {"Resources", std::move(resources)}});
}

Json MarkMessageAsSeen(ApiRequest& request) {
  const std::string& id = request.RequireText("messageId", 64);
  StoredPlayer& player = request.RequirePlayer();
  // Only the first sighting is stored. A letter seen before, or an id that is not in this player's
  // inbox, changes nothing and is still answered with "ok".
  Statement seen(request.Tx.Db(), "UPDATE messages SET seen_at = ? WHERE id = ? AND player_id = ? AND seen_at IS NULL");
  seen.Bind(request.Now().Ticks()).Bind(id).Bind(player.Id).Run();
  return StatusOk();
}

Json GetRecentNews(ApiRequest& request) {
  // The result is not needed; the call refuses a caller without an account.
  request.RequirePlayer();
  Statement query(request.Tx.Db(),
                  "SELECT title, body, created_at FROM news ORDER BY created_at DESC, id DESC LIMIT ?");
  query.Bind(kMaxNews);
  Json news = Json::MakeArray();
  while (query.Step())
    news.Push(Json(Json::Object{{"Date", Time(query, 2)}, {"Title", query.Text(0)}, {"Body", query.Text(1)}}));
  return Json(Json::Object{{"News", std::move(news)}});
}

}  // namespace Orrindel::Server
