// The guilds as the server keeps them: each player's one membership with a rank, the guild records that the
// client reads, founding, joining and leaving (with the leadership handed on), the open requests to join, and
// the chat history. Every player belongs to a guild: a new player, and one who is removed, gets a Provisional
// guild of their own that nobody else can find. Endpoints and the push channel wrap their request's database in
// one for the length of a call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "server/storage/database.h"

namespace Orrindel::Server {

class GuildBook {
 public:
  // The ranks and privacies as the client numbers them.
  static constexpr int kMember = 1, kOfficer = 50, kLeader = 100;
  static constexpr int kPublic = 0, kInviteOnly = 1, kProvisional = 2, kProxy = 3, kDeleted = 4;
  static constexpr int kChatHistory = 50;  // entries handed to a joining or reconnecting client
  // What every player's own Provisional guild is called where it is shown.
  static constexpr std::string_view kBandName = "Wanderers";

  struct Membership {
    int64_t GuildId = 0;
    int Status = 0;
  };
  struct GuildRow {
    int64_t Id = 0;
    std::string Name;
    std::string Description;
    std::optional<std::string> Banner;
    int Privacy = kPublic;
    std::optional<int64_t> LeaderId;
    int64_t CreatedAt = 0;
  };

  GuildBook(Database& database, DateTime now) : database(database), now(now) {}

  std::optional<Membership> MembershipOf(int64_t playerId);
  // The player's membership, making a Provisional guild first when the player has none.
  Membership EnsureMembership(int64_t playerId);
  std::optional<GuildRow> Find(int64_t guildId);
  std::vector<int64_t> MemberIds(int64_t guildId);  // highest rank first, then by joining
  int MemberCount(int64_t guildId);

  // The name players see: the stored one, but a server-made guild's key is shown as the band's name.
  static std::string ShownName(const std::string& storedName);
  // The guild as the client reads it, with its leader; with its members when asked.
  Json GuildJson(int64_t guildId, bool withMembers = false);
  // A short public record of a player: enough for a row, a chat line and the rank checks.
  Json PlayerJson(int64_t playerId, bool withMembership = true);
  // {"Guild", "Status"} of the player, or null without one.
  Json MembershipJson(int64_t playerId);

  int64_t Create(const std::string& name, const std::string& description, int privacy,
                 const std::optional<std::string>& banner, int64_t leaderId);
  // Leaves the current guild (handing leadership on, closing an emptied guild) and joins `guildId`.
  void Join(int64_t playerId, int64_t guildId, int status);
  // Out of the current guild into a Provisional one of the player's own.
  void MoveToProvisional(int64_t playerId);
  void SetStatus(int64_t playerId, int status);
  void Update(const GuildRow& guild);
  bool NameTaken(const std::string& name);
  // Public and invite-only guilds whose name holds the text (any case), fullest first.
  std::vector<int64_t> Search(const std::string& text, int limit);
  std::vector<int64_t> Leaderboard(int limit);  // by the members' trophies

  void AddRequest(int64_t guildId, int64_t playerId);
  bool TakeRequest(int64_t guildId, int64_t playerId);  // false when there was none
  Json RequestsJson(int64_t guildId);

  // Stores a chat line and returns its entry object, {"entry": the message's JSON text}.
  Json AddChat(int64_t guildId, int64_t playerId, const std::string& message);
  Json ChatHistory(int64_t guildId);

 private:
  void Leave(int64_t playerId);
  Json ChatEntry(int64_t playerId, const std::string& message, int64_t createdAt);

  Database& database;
  DateTime now;
};

}  // namespace Orrindel::Server
