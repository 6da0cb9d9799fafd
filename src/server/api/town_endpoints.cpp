/*
 * Handles entering the town, the small pieces of client state kept with the player, public
 * profiles and account recovery. Input is checked first, then the player's State is changed and
 * saved. TakeOldestReward is both an endpoint and a step of JoinTownHall; this works because
 * RequirePlayer gives both the same player object. CheckExistingAccount and LinkAccounts share
 * BoundAccount, which finds the account behind a social identity.
 */
#include "server/api/town_endpoints.h"

#include <charconv>

#include "base/enum.h"
#include "base/text.h"
#include "common/player/new_state_tracking.h"
#include "server/api/api_error.h"
#include "server/api/maintenance.h"
#include "server/world/chest_slots.h"
#include "server/world/guild_book.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxStateEntries = 512;
// In bytes, while the limit for names below is in code points: 20 letters that take two bytes each
// are 40 bytes and still fit.
constexpr size_t kMaxStateEntryLength = 128;
constexpr size_t kMaxNameCodePoints = 20;
constexpr size_t kMaxSocialIdLength = 128;

Json StatusOk() { return Json(Json::Object{{"status", "ok"}}); }

// "state": a list of short texts, or null for none.
Json ReadStateList(const ApiRequest& request) {
  const Json& state = request.Require("state");
  if (state.IsNull()) return Json::MakeArray();
  if (!state.IsArray() || state.Size() > kMaxStateEntries) throw BadRequest("\"state\" must be a list of texts.");
  for (const Json& entry : state.AsArray())
    if (!entry.IsString() || entry.AsString().size() > kMaxStateEntryLength || !IsValidUtf8(entry.AsString()))
      throw BadRequest("\"state\" must be a list of texts.");
  return state;
}

Json StoreList(ApiRequest& request, const char* member) {
  Json list = ReadStateList(request);
  StoredPlayer& player = request.RequirePlayer();
  // Replaces the stored list as a whole and does not merge, so the client must send the complete
  // list each time.
  player.State.Set(member, list);
  request.Players.Save(player);
  return list;
}

// What the recovery flow shows of an account.
Json AccountJson(const StoredPlayer& player) {
  const Json* name = player.State.Find("Name");
  const Json* level = player.State.Find("Level");
  const Json* seen = player.State.Find("LastSeenAt");
  const Json* device = player.State.Find("DeviceId");
  return Json(Json::Object{{"DeviceId", device ? *device : Json("")},
                           {"Name", name ? *name : Json("")},
                           {"Level", level ? *level : Json(1)},
                           {"LastSeenAt", seen ? *seen : Json(DateTime().ToIso8601())}});
}

// Empty in two cases: nobody holds the identity, or the player it names is not found.
std::optional<StoredPlayer> BoundAccount(ApiRequest& request, const std::string& platform,
                                         const std::string& socialId) {
  Statement query(request.Tx.Db(), "SELECT player_id FROM social_ids WHERE platform = ? AND social_id = ?");
  query.Bind(platform).Bind(socialId);
  if (!query.Step()) return std::nullopt;
  return request.Players.FindById(query.Int(0));
}

}  // namespace

// Pays out one waiting reward and removes it; null if none waits. The balance change and the
// delete share the request's transaction, so a failure leaves the reward waiting and the balance
// as it was.
Json TakeOldestReward(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  Statement query(request.Tx.Db(),
                  "SELECT id, title, body, rewards, chest_id FROM pending_rewards WHERE player_id = ? "
                  "ORDER BY created_at, id LIMIT 1");
  query.Bind(player.Id);
  if (!query.Step()) return Json();
  int64_t id = query.Int(0);
  Json reward(Json::Object{{"Title", query.Text(1)}, {"Body", query.Text(2)}});
  // The chest is only named in the reply; this method does not open it.
  if (!query.IsNull(4)) reward.Set("chestId", query.Text(4));
  Json granted = Json::MakeArray();
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json rewards = Json::Parse(query.Text(3));
  for (const Json& entry : rewards.AsArray()) {
    const Json* resource = entry.Find("resource");
    const Json* amount = entry.Find("amount");
    // An entry without a text "resource" and a whole "amount" is skipped and the rest is still
    // granted.
    if (!resource || !amount || !resource->IsString() || !amount->IsInteger()) continue;
    Json balance = record.AdjustResource(resource->AsString(), amount->AsInt());
    // Each loot entry is built from the balance after the change and the amount given: 50 on top
    // of 100 passes 150 and 50.
    granted.Push(PlayerRecord::ResourceLoot(balance, amount->AsInt()));
  }
  reward.Set("Rewards", std::move(granted));
  Statement consumed(request.Tx.Db(), "DELETE FROM pending_rewards WHERE id = ?");
  // Deleted even if no entry could be granted, so such a reward does not block the ones behind it.
  consumed.Bind(id).Run();
  request.Players.Save(player);
  return reward;
}

Json JoinTownHall(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  player.State.Set("LastSeenAt", request.Now().ToIso8601());
  request.Players.Save(player);
  // Runs before the record and the chest slots are built, so they start from a State that already
  // includes the reward.
  Json oldest = TakeOldestReward(request);
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json rewards = ChestSlots(player.State, request.Game(), request.Now(), request.Server.Random).Current();
  // Saved again, because the chest slots worked on the State after TakeOldestReward had saved it.
  request.Players.Save(player);
  Json reply(Json::Object{{"CurrentRewards", std::move(rewards)},
                          {"Maintenance", MaintenanceJson(request.Server.Maintenance)}});
  // The member is left out, not sent as null, when no reward was waiting.
  if (!oldest.IsNull()) reply.Set("OldestReward", std::move(oldest));
  reply.Set("Level", record.Level());
  reply.Set("Experience", record.Experience());
  reply.Set("Trophies", record.Trophies());
  reply.Set("Arena", record.Arena());
  return reply;
}

Json UpdateTutorialState(ApiRequest& request) { return StoreList(request, "TutorialState"); }

Json UpdateTutorialTipsState(ApiRequest& request) { return StoreList(request, "TutorialTipsState"); }

// Accepts one category or a list of up to 16 and stamps each with the current time. Categories not
// named keep their earlier stamps.
Json UpdateNewStateTracking(ApiRequest& request) {
  const Json& value = request.Require("trackingType");
  std::vector<std::string> names;
  if (value.IsString()) {
    names.push_back(value.AsString());
  } else if (value.IsArray() && value.Size() <= 16) {
    for (const Json& entry : value.AsArray()) {
      if (!entry.IsString()) throw BadRequest("\"trackingType\" must name categories.");
      names.push_back(entry.AsString());
    }
  } else {
    throw BadRequest("\"trackingType\" must name categories.");
  }
  StoredPlayer& player = request.RequirePlayer();
  Json* tracking = player.State.Find("NewStateTracking");
  // Set returns a reference to the stored member, so tracking points into player.State and the
  // writes below need no copying back.
  if (!tracking || !tracking->IsObject()) tracking = &player.State.Set("NewStateTracking", Json::MakeObject());
  for (const std::string& name : names) {
    auto type = EnumFromText<Common::NewStateTrackingType>(name);
    // The second test refuses a value that converts but has no name. A bad name after good ones
    // throws before Save, so the stamps already set are not stored.
    if (!type || EnumName(*type).empty()) throw BadRequest("\"" + name + "\" is not a category of new content.");
    // Stored under the enum's own name, not the text the client sent, so one category has one key.
    tracking->Set(std::string(EnumName(*type)), request.Now().ToIso8601());
  }
  Json reply(Json::Object{{"NewStateTracking", *tracking}});
  request.Players.Save(player);
  return reply;
}

Json GetPlayer(ApiRequest& request) {
  const std::string& text = request.Arguments.at(0);
  uint32_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be digits that fit 32 bits: "12a" stops early, and an empty text, "-1" and
  // "4294967296" give an error.
  if (error != std::errc() || end != text.data() + text.size()) throw BadRequest("A player id is a decimal number.");
  auto player = request.Players.FindById(id);
  if (!player) throw Conflict("Player Not Found", "This player could not be found.");
  Json record = PlayerStore::PublicState(player->State);
  record.Set("GuildMembership", GuildBook(request.Tx.Db(), request.Now()).MembershipJson(player->Id));
  return record;
}

Json UpdatePlayerName(ApiRequest& request) {
  // Trimmed before the checks, so a name of spaces only becomes empty and is refused, and outer
  // spaces do not count towards the limit.
  std::string name = TrimUnicode(request.RequireText("name"));
  // Refuses control characters such as a line break. Without the cast, the bytes of letters
  // outside ASCII would be negative where char is signed and would be refused too.
  bool printable = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
  if (name.empty() || CountCodePoints(name) > kMaxNameCodePoints || !printable)
    throw Conflict("Invalid Name", "A hero's name has 1 to 20 letters.");
  StoredPlayer& player = request.RequirePlayer();
  player.State.Set("Name", name);
  request.Players.Save(player);
  return Json(Json::Object{{"Name", name}});
}

Json UpdatePushNotificationsEndpoint(ApiRequest& request) {
  const std::string& endpoint = request.RequireText("endpoint", 1024);
  StoredPlayer& player = request.RequirePlayer();
  player.State.Set("PushEndpoint", endpoint);
  request.Players.Save(player);
  return StatusOk();
}

// Only looks and changes nothing, so the client can show the account before LinkAccounts is
// called.
Json CheckExistingAccount(ApiRequest& request) {
  const std::string& socialId = request.RequireText("socialId", kMaxSocialIdLength);
  const std::string& platform = request.RequireText("platform", 32);
  StoredPlayer& caller = request.RequirePlayer();
  // An identity that no account holds yet answers with the caller's own account.
  auto bound = BoundAccount(request, platform, socialId);
  return AccountJson(bound ? *bound : caller);
}

Json LinkAccounts(ApiRequest& request) {
  const std::string& socialId = request.RequireText("socialId", kMaxSocialIdLength);
  const std::string& platform = request.RequireText("platform", 32);
  StoredPlayer& caller = request.RequirePlayer();
  // An identity already bound stays with its account, which the device then recovers; a free one binds here.
  if (auto bound = BoundAccount(request, platform, socialId)) return AccountJson(*bound);
  // Reached only when BoundAccount found no account. The identity is bound without a name, which
  // UpdateSocialData can fill in later for the same player.
  Statement bind(request.Tx.Db(), "INSERT INTO social_ids (platform, social_id, player_id) VALUES (?, ?, ?)");
  bind.Bind(platform).Bind(socialId).Bind(caller.Id).Run();
  return AccountJson(caller);
}

}  // namespace Orrindel::Server
