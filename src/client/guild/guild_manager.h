// The client's guild service: the guild's live side on the push channel's "/guild" namespace. It keeps the chat
// history of the player's guild and the guild mates who are in an open dungeon, rebuilt from the handshake's
// answer and kept up by the channel's pushes, makes the player a member when the server says so, sends chat
// messages through the REST client, and offers the guild tip once. A scene singleton made at the session start;
// it joins "/guild" on its first frame and lives for the whole session. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/fields.h"
#include "base/json.h"
#include "base/promise.h"
#include "client/framework/scene/singleton.h"
#include "client/guild/guild_records.h"

namespace Orrindel::Client {

class GuildManager : public Singleton<GuildManager> {
 public:
  static constexpr const char* GuildNamespace = "/guild";
  static constexpr const char* GuildTipId = "tutorial_tip_join_guild";
  static constexpr const char* TipTemplate = "ui/tutorial/tutorial_message";
  static constexpr const char* TipTitle = "Guilds";

  using MessageReceivedEventHandler = Event<const std::shared_ptr<BaseChatEntry>&>;
  using JoinedGuildEventHandler = Event<const JoinedGuildEventArgs&>;
  using GuildMemberDungeonEventHandler = Event<const std::shared_ptr<GuildMemberDungeonEntry>&>;

  MessageReceivedEventHandler ChatEntryReceivedEvent;  // an entry was added and is to be shown
  JoinedGuildEventHandler JoinedGuildEvent;            // the local player is now in the given guild
  GuildMemberDungeonEventHandler DungeonJoinEvent;     // an entry was added to DungeonInstances
  GuildMemberDungeonEventHandler DungeonLeaveEvent;    // that guild mate's dungeons are gone

  // The manager while a session runs; null where none can be (the content check's bare scene, a shutdown).
  static GuildManager* Running();

  // In the order received. Readers never change them.
  const std::vector<std::shared_ptr<BaseChatEntry>>& ChatEntries() const { return chatEntries; }
  // At most one entry per instance id, never the local player's.
  const std::vector<std::shared_ptr<GuildMemberDungeonEntry>>& DungeonInstances() const { return dungeonInstances; }

  // Posts the text as it is; it reaches ChatEntries only when the server sends it back.
  void SendChatMessage(const std::string& message);
  // The one-time guild tip; resolves at once unless it shows, else once the membership screen it leads to closes.
  Promise<void> TryShowGuildTip();

  // A decoded payload value holding a JSON text, read into a T with nulls ignored; the text "null" gives none.
  template <class T>
  static std::optional<T> DeserializeResponse(const Json& value);
  // An object whose "entry" is a chat message's JSON text; none for the text "null".
  static std::shared_ptr<BaseChatEntry> ParseChatEntry(const Json& value);

  // The channel's handlers, public for the channel's tests.
  void GuildSocketConnected();
  void OnHandshakeAcknowledged(const Json::Array& args);
  void OnChatReceive(const Json::Array& args);
  void OnJoin(const Json::Array& args);
  void OnDungeonJoin(const Json::Array& args);
  void OnDungeonLeave(const Json::Array& args);

 protected:
  void OnFirstFrame() override;

 private:
  void AppendChatEntry(const Json& value, bool announce);
  void AddGuildMateDungeon(const Json& value);
  static std::shared_ptr<GuildMemberDungeonEntry> ParseDungeonEntry(const Json& value);

  std::vector<std::shared_ptr<BaseChatEntry>> chatEntries;
  std::vector<std::shared_ptr<GuildMemberDungeonEntry>> dungeonInstances;
};

template <class T>
std::optional<T> GuildManager::DeserializeResponse(const Json& value) {
  if (!value.IsString()) throw JsonError("expected a JSON text, found " + value.Describe());
  Json parsed = Json::Parse(value.AsString());
  if (parsed.IsNull()) return std::nullopt;
  return FromJson<T>(parsed, JsonReadOptions{.IgnoreNulls = true});
}

}  // namespace Orrindel::Client
