/*
 * Answers the guild requests by checking the body, the acting player's rank and the guild's state,
 * and then changing the guild through a GuildBook opened on the request's own database
 * transaction. Malformed input is thrown as BadRequest, while a well-formed wish that the game's
 * rules refuse is thrown as Conflict with a title and a text. The helpers in the unnamed namespace
 * do the shared checks, so a handler goes on only with values that passed. Changes that guildmates
 * should hear go to request.Server.Guilds after the GuildBook call, and are skipped when that
 * pointer is null.
 */
#include "server/api/guild_endpoints.h"

#include <charconv>

#include "base/text.h"
#include "common/data/general_tuning.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/tuning.h"
#include "server/api/api_error.h"
#include "server/push/guild_channel.h"
#include "server/world/guild_book.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

// Lengths are counted in Unicode code points, not bytes: a name of 24 Cyrillic letters takes 48
// bytes in UTF-8 and still fits.
constexpr size_t kMinNameLength = 3, kMaxNameLength = 24;  // characters
constexpr size_t kMaxDescriptionLength = 200;              // characters
constexpr size_t kMaxMessageLength = 200;                  // characters
constexpr int kSearchResults = 30, kLeaderboardSize = 50, kAllGuildsLimit = 200;

Json StatusOk() { return Json(Json::Object{{"status", "ok"}}); }

// Keeps the order of `ids`, so a ranking stays a ranking in the reply. No ids give an empty
// "Guilds" array, not a missing one.
Json GuildList(GuildBook& guilds, const std::vector<int64_t>& ids) {
  Json list = Json::MakeArray();
  for (int64_t id : ids) list.Push(guilds.GuildJson(id));
  return Json(Json::Object{{"Guilds", std::move(list)}});
}

// Reads {0} of the path. Parsing into 32 unsigned bits refuses a sign, an empty text and anything
// above 4294967295.
int64_t GuildIdArgument(ApiRequest& request) {
  const std::string& text = request.Arguments.at(0);
  uint32_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // from_chars stops at the first character that is no digit without calling it an error, so "12a"
  // would pass as 12 if the end were not compared too.
  if (error != std::errc() || end != text.data() + text.size()) throw BadRequest("A guild id is a decimal number.");
  return id;
}

// Accepts 1 to 4294967295. It checks the form alone; whether such a player exists is for the
// caller to find out.
int64_t PlayerIdMember(ApiRequest& request) {
  const Json& value = request.Require("playerId");
  // The type is tested first, so AsInt64 is reached only for an integer.
  if (!value.IsInteger() || value.AsInt64() <= 0 || value.AsInt64() > 0xFFFFFFFFll)
    throw BadRequest("\"playerId\" must be a player id.");
  return value.AsInt64();
}

// A deleted guild can still have its row, so finding one is not enough. A Provisional guild does
// pass here; callers that must not touch one test the privacy themselves.
GuildBook::GuildRow RequireGuild(GuildBook& guilds, int64_t id) {
  auto guild = guilds.Find(id);
  if (!guild || guild->Privacy == GuildBook::kDeleted)
    throw Conflict("Guild Not Found", "This guild no longer exists.");
  return *guild;
}

int MaxMembers(ApiRequest& request) { return request.Game().General().GuildMaxMembers; }

// Call it before adding a member. A maximum of 0 or less means no limit; with a maximum of 30, a
// guild of 29 takes one more and a guild of 30 refuses.
void RequireRoom(ApiRequest& request, GuildBook& guilds, int64_t guildId) {
  int max = MaxMembers(request);
  if (max > 0 && guilds.MemberCount(guildId) >= max) throw Conflict("Guild Full", "This guild has no room left.");
}

// A text member trimmed, of at most `maxLength` characters.
std::string TextMember(ApiRequest& request, std::string_view key, size_t maxLength) {
  // A code point takes at most four bytes in UTF-8, so the first limit leaves room for the widest
  // characters. The exact count follows after trimming, so outer spaces do not use up the
  // allowance.
  std::string text = TrimUnicode(request.RequireText(key, maxLength * 4));
  // The text says "under", hence the added one: a limit of 24 reads "under 25 characters".
  if (CountCodePoints(text) > maxLength)
    throw Conflict("Too Long", "Please keep it under " + std::to_string(maxLength + 1) + " characters.");
  return text;
}

// The names must match exactly, capitals included. Provisional and deleted are privacy values too,
// but no client text leads to them.
int PrivacyMember(ApiRequest& request) {
  const std::string& name = request.RequireText("privacy", 32);
  if (name == "Public") return GuildBook::kPublic;
  if (name == "InviteOnly") return GuildBook::kInviteOnly;
  throw BadRequest("\"privacy\" must be Public or InviteOnly.");
}

// The banner must be in the rules' banner sheet. Without a sheet every banner is refused.
std::string BannerMember(ApiRequest& request, std::string_view key) {
  const std::string& banner = request.RequireText(key, 64);
  const auto& sheet = request.Game().Rules->GuildBanners;
  if (!sheet || !sheet->Find(banner)) throw BadRequest("No such banner.");
  return banner;
}

// The acting player's guild when the player leads it; a Provisional guild has nothing to change yet.
GuildBook::GuildRow LedGuild(GuildBook& guilds, int64_t playerId) {
  auto membership = guilds.EnsureMembership(playerId);
  if (membership.Status != GuildBook::kLeader)
    throw Conflict("Not The Leader", "Only the guild leader can change the guild.");
  // The guild comes from the player's own membership, never from the request, so a leader cannot
  // reach another guild's settings.
  GuildBook::GuildRow guild = RequireGuild(guilds, membership.GuildId);
  if (guild.Privacy == GuildBook::kProvisional)
    throw Conflict("No Guild Yet", "Found or join a guild to change its settings.");
  return guild;
}

// Applies `change` to the guild that the acting player leads, and stores it.
template <class Change>
Json ChangeLedGuild(ApiRequest& request, Change&& change) {
  // The whole row is read, altered in memory and written back, so `change` should touch just the
  // fields it means to set. If LedGuild throws, nothing has been altered.
  StoredPlayer& player = request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  GuildBook::GuildRow guild = LedGuild(guilds, player.Id);
  change(guild);
  guilds.Update(guild);
  return StatusOk();
}

// The acting player's membership when it is an officer or the leader; `action` finishes the refusal's text.
GuildBook::Membership OfficerMembership(GuildBook& guilds, int64_t playerId, std::string_view action) {
  auto membership = guilds.EnsureMembership(playerId);
  // Relies on the numeric order of the ranks, with those below officer being smaller.
  if (membership.Status < GuildBook::kOfficer)
    throw Conflict("Not Allowed", "Only the guild's leader and officers " + std::string(action) + ".");
  return membership;
}

// The player named by the body whose open request to the acting officer's guild is now answered.
struct AnsweredRequest {
  int64_t PlayerId = 0;
  int64_t GuildId = 0;
};

// Checks the officer's rank and uses up the request in one step. Both
// ApproveGuildMembershipRequest and RejectGuildMembershipRequest start here, so a request that is
// no longer there is refused the same way in both.
AnsweredRequest TakeRequest(ApiRequest& request, GuildBook& guilds) {
  int64_t targetId = PlayerIdMember(request);
  StoredPlayer& player = request.RequirePlayer();
  auto membership = OfficerMembership(guilds, player.Id, "answer requests");
  // The lookup uses the officer's own guild, so a request made to another guild is not found.
  if (!guilds.TakeRequest(membership.GuildId, targetId))
    throw Conflict("Request Not Found", "This request has already been answered.");
  return {targetId, membership.GuildId};
}

// A rank change: the member named by the body, whom the acting player must outrank in the same guild.
struct RankChange {
  int64_t ActorId = 0;
  int64_t TargetId = 0;
  GuildBook::Membership Actor;
  GuildBook::Membership Target;
};

// Shared by promoting, demoting and kicking. It only reads and compares; the caller decides which
// ranks the action allows.
RankChange OutrankedMember(ApiRequest& request, GuildBook& guilds) {
  RankChange change;
  change.TargetId = PlayerIdMember(request);
  change.ActorId = request.RequirePlayer().Id;
  change.Actor = guilds.EnsureMembership(change.ActorId);
  // The target's membership is looked up, not ensured, so an id without one is refused here.
  auto target = guilds.MembershipOf(change.TargetId);
  // The rank must be strictly lower. Equal ranks are refused, which also stops players from naming
  // themselves.
  if (!target || target->GuildId != change.Actor.GuildId || target->Status >= change.Actor.Status)
    throw Conflict("Not Allowed", "You cannot change the rank of this member.");
  change.Target = *target;
  return change;
}

// Call it after the ranks are stored: handing over the lead changes the actor's rank as well, and
// the reply must carry the new one.
Json MembershipReply(GuildBook& guilds, int64_t targetId, int64_t actorId) {
  return Json(
      Json::Object{{"Player", guilds.PlayerJson(targetId)}, {"UpdaterMembership", guilds.MembershipJson(actorId)}});
}

}  // namespace

Json GetGuildLeaderboard(ApiRequest& request) {
  request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  return GuildList(guilds, guilds.Leaderboard(kLeaderboardSize));
}

Json GetAllGuilds(ApiRequest& request) {
  request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  // The same search that SearchGuilds uses, but with room for 200 guilds instead of 30.
  return GuildList(guilds, guilds.Search("", kAllGuildsLimit));
}

Json SearchGuilds(ApiRequest& request) {
  std::string text = TrimUnicode(request.RequireText("searchString", 64));
  request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  return GuildList(guilds, guilds.Search(text, kSearchResults));
}

// All checks on the name and the price come before the first deduction, so a refused founding has
// taken nothing from the player's record.
Json CreateGuild(ApiRequest& request) {
  std::string name = TextMember(request, "name", kMaxNameLength);
  std::string description = TextMember(request, "description", kMaxDescriptionLength);
  int privacy = PrivacyMember(request);
  std::string banner = BannerMember(request, "bannerDefId");
  const Json& withGems = request.Require("withGems");
  if (!withGems.IsBool()) throw BadRequest("\"withGems\" must be true or false.");
  StoredPlayer& player = request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  // The name is already trimmed, so "  ab  " counts as two characters and is refused.
  if (CountCodePoints(name) < kMinNameLength || name.starts_with('#'))
    throw Conflict("Invalid Name", "A guild name needs at least three characters and cannot start with #.");
  if (guilds.NameTaken(name)) throw Conflict("Name Taken", "Another guild already has this name.");

  const Common::GeneralTuning& general = request.Game().General();
  PlayerRecord record(player.State, request.Game(), request.Now());
  if (withGems.AsBool()) {
    // A balance equal to the cost is enough: with 50 gems and a cost of 50 the player ends at 0.
    if (record.ResourceAmount("gem") < general.CreateGuildGemCost)
      throw Conflict("Not Enough Gems", "You don't have enough gems to create a guild.");
    record.AdjustResource("gem", -general.CreateGuildGemCost);
  } else {
    // The full price is checked before any of it is charged, so a player who lacks the second
    // resource does not lose the first. A cost without a resource id refuses too, which is why the
    // charging loop can dereference the id.
    for (const auto& cost : general.CreateGuildResources)
      if (!cost.ResourceId() || record.ResourceAmount(*cost.ResourceId()) < cost.Quantity)
        throw Conflict("Not Enough Resources", "You don't have enough resources to create a guild.");
    for (const auto& cost : general.CreateGuildResources) record.AdjustResource(*cost.ResourceId(), -cost.Quantity);
  }
  // The deductions live in player.State, which the record works on, and reach the store through
  // this call.
  request.Players.Save(player);
  int64_t id = guilds.Create(name, description, privacy, banner, player.Id);
  // The founder's connections now hear the new guild; a "join" push would make the founder a mere member.
  if (request.Server.Guilds) request.Server.Guilds->Moved(player.Id, id);
  return Json(Json::Object{
      {"Guild", guilds.GuildJson(id)}, {"Status", GuildBook::kLeader}, {"PlayerResources", record.Resources()}});
}

Json JoinGuild(ApiRequest& request) {
  int64_t guildId = GuildIdArgument(request);
  StoredPlayer& player = request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  GuildBook::GuildRow guild = RequireGuild(guilds, guildId);
  auto current = guilds.EnsureMembership(player.Id);
  // Tested before privacy and room, so members of a closed or full guild learn that they already
  // belong to it.
  if (current.GuildId == guildId) throw Conflict("Already A Member", "You are already in this guild.");
  // This turns away Provisional guilds as well as invite-only ones.
  if (guild.Privacy != GuildBook::kPublic)
    throw Conflict("Invite Only", "This guild only takes members it has invited.");
  RequireRoom(request, guilds, guildId);
  guilds.Join(player.Id, guildId, GuildBook::kMember);
  if (request.Server.Guilds) request.Server.Guilds->Joined(guilds, player.Id, guildId);
  return Json(Json::Object{{"Guild", guilds.GuildJson(guildId)}, {"Status", GuildBook::kMember}});
}

Json GetGuildMembers(ApiRequest& request) {
  int64_t guildId = GuildIdArgument(request);
  request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  RequireGuild(guilds, guildId);
  Json members = Json::MakeArray();
  for (int64_t id : guilds.MemberIds(guildId)) members.Push(guilds.PlayerJson(id));
  return members;
}

Json RequestGuildMembership(ApiRequest& request) {
  int64_t guildId = GuildIdArgument(request);
  // The note is only checked for presence and length; its text is not kept, as AddRequest gets
  // just the two ids.
  TextMember(request, "note", kMaxDescriptionLength);
  StoredPlayer& player = request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  GuildBook::GuildRow guild = RequireGuild(guilds, guildId);
  if (guilds.EnsureMembership(player.Id).GuildId == guildId)
    throw Conflict("Already A Member", "You are already in this guild.");
  // A public guild is refused here because JoinGuild lets players in directly.
  if (guild.Privacy != GuildBook::kInviteOnly) throw Conflict("No Invitations", "This guild does not take requests.");
  RequireRoom(request, guilds, guildId);
  guilds.AddRequest(guildId, player.Id);
  return StatusOk();
}

Json GetGuildMembershipRequests(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  auto membership = OfficerMembership(guilds, player.Id, "see its requests");
  return Json(Json::Object{{"Requests", guilds.RequestsJson(membership.GuildId)}});
}

Json ApproveGuildMembershipRequest(ApiRequest& request) {
  GuildBook guilds(request.Tx.Db(), request.Now());
  AnsweredRequest answered = TakeRequest(request, guilds);
  // Room is checked at approval too, since the guild may have filled up after the request was
  // made.
  RequireRoom(request, guilds, answered.GuildId);
  guilds.Join(answered.PlayerId, answered.GuildId, GuildBook::kMember);
  // The push concerns the player who asked, not the officer who sent this request.
  if (request.Server.Guilds) request.Server.Guilds->Joined(guilds, answered.PlayerId, answered.GuildId);
  return guilds.PlayerJson(answered.PlayerId);
}

Json RejectGuildMembershipRequest(ApiRequest& request) {
  GuildBook guilds(request.Tx.Db(), request.Now());
  // Taking the request away is the whole rejection; the returned ids are not needed.
  TakeRequest(request, guilds);
  return StatusOk();
}

Json PromoteGuildMember(ApiRequest& request) {
  GuildBook guilds(request.Tx.Db(), request.Now());
  RankChange change = OutrankedMember(request, guilds);
  // An officer or the leader can raise a plain member to officer. For a target who is already an
  // officer, the next step up is the lead itself, which just the leader can give away.
  if (change.Target.Status == GuildBook::kMember) {
    guilds.SetStatus(change.TargetId, GuildBook::kOfficer);
  } else if (change.Actor.Status == GuildBook::kLeader) {
    // One leader at a time: the one who hands it over becomes an officer.
    guilds.SetStatus(change.ActorId, GuildBook::kOfficer);
    guilds.SetStatus(change.TargetId, GuildBook::kLeader);
  } else {
    throw Conflict("Not Allowed", "Only the guild leader can administer officers.");
  }
  return MembershipReply(guilds, change.TargetId, change.ActorId);
}

Json DemoteGuildMember(ApiRequest& request) {
  GuildBook guilds(request.Tx.Db(), request.Now());
  RankChange change = OutrankedMember(request, guilds);
  // As the actor must outrank the target, an officer cannot demote a fellow officer; that takes
  // the leader.
  if (change.Target.Status < GuildBook::kOfficer) throw Conflict("Not Allowed", "This member has no rank to lose.");
  guilds.SetStatus(change.TargetId, GuildBook::kMember);
  return MembershipReply(guilds, change.TargetId, change.ActorId);
}

Json KickGuildMember(ApiRequest& request) {
  GuildBook guilds(request.Tx.Db(), request.Now());
  RankChange change = OutrankedMember(request, guilds);
  if (change.Target.Status != GuildBook::kMember)
    throw Conflict("Not Allowed", "An officer must be demoted before leaving the guild.");
  // Built before the move, while the player still belongs to the guild being left.
  Json removed = guilds.PlayerJson(change.TargetId, false);
  // Nothing tells a removed player apart from a join: the player lands in a Provisional guild of their own.
  guilds.MoveToProvisional(change.TargetId);
  // The membership is read again because the id of the new Provisional guild is known only after
  // the move.
  if (request.Server.Guilds)
    request.Server.Guilds->Joined(guilds, change.TargetId, guilds.MembershipOf(change.TargetId)->GuildId);
  return Json(
      Json::Object{{"Player", std::move(removed)}, {"UpdaterMembership", guilds.MembershipJson(change.ActorId)}});
}

Json UpdateGuildDescription(ApiRequest& request) {
  std::string description = TextMember(request, "description", kMaxDescriptionLength);
  // The text is checked before ChangeLedGuild looks at the player, and the lambda runs before that
  // call returns, so capturing by reference is sound.
  return ChangeLedGuild(request, [&](GuildBook::GuildRow& guild) { guild.Description = description; });
}

Json UpdateGuildPrivacy(ApiRequest& request) {
  int privacy = PrivacyMember(request);
  return ChangeLedGuild(request, [&](GuildBook::GuildRow& guild) { guild.Privacy = privacy; });
}

Json UpdateGuildBanner(ApiRequest& request) {
  std::string banner = BannerMember(request, "banner");
  return ChangeLedGuild(request, [&](GuildBook::GuildRow& guild) { guild.Banner = banner; });
}

Json SendGuildChatMessage(ApiRequest& request) {
  std::string message = request.RequireText("message", kMaxMessageLength * 4);
  // Counted untrimmed, unlike the texts that go through TextMember, because the message is stored
  // as it was typed.
  if (CountCodePoints(message) > kMaxMessageLength) throw Conflict("Too Long", "Please keep your message shorter.");
  StoredPlayer& player = request.RequirePlayer();
  // An empty line is nobody's message: nothing is kept or sent.
  if (TrimUnicode(message).empty()) return StatusOk();
  GuildBook guilds(request.Tx.Db(), request.Now());
  // The guild is taken from the membership, so a message cannot be addressed to a guild the player
  // is not in.
  auto membership = guilds.EnsureMembership(player.Id);
  Json entry = guilds.AddChat(membership.GuildId, player.Id, message);
  // Sends the very entry that AddChat returned, so the live line and the stored one agree.
  if (request.Server.Guilds) request.Server.Guilds->Chat(membership.GuildId, entry);
  return StatusOk();
}

Json PingGuildmate(ApiRequest& request) {
  int64_t mateId = PlayerIdMember(request);
  StoredPlayer& player = request.RequirePlayer();
  GuildBook guilds(request.Tx.Db(), request.Now());
  auto membership = guilds.EnsureMembership(player.Id);
  auto mate = guilds.MembershipOf(mateId);
  auto guild = guilds.Find(membership.GuildId);
  // Naming oneself is refused. The guild's privacy is read last, once the row is known to exist.
  if (mateId == player.Id || !mate || mate->GuildId != membership.GuildId || !guild ||
      guild->Privacy == GuildBook::kProvisional)
    throw Conflict("Not A Guildmate", "Only guildmates can be pinged.");
  return StatusOk();
}

}  // namespace Orrindel::Server
