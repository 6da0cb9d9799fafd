// The guild's live side on the push channel: the guild chat and the open dungeons of guild mates, rebuilt from
// the "/guild" handshake's answer and kept up by the channel's pushes, and joining a guild when the server says
// so. A scene singleton made at the session start; it joins "/guild" on its first frame. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "client/framework/scene/singleton.h"
#include "common/player/guild.h"

namespace Orrindel::Client {

class GuildManager : public Singleton<GuildManager> {
 public:
  static constexpr const char* GuildNamespace = "/guild";

  // A chat entry is the JSON of a chat message; an open dungeon the JSON of a guild mate's dungeon entry
  // ("Player", "DungeonInstanceId").
  Event<const Json&> ChatEntryReceivedEvent;
  Event<const Json&> DungeonJoinEvent;
  Event<const Json&> DungeonLeaveEvent;
  Event<const std::shared_ptr<Common::Guild>&> JoinedGuildEvent;

  const std::vector<Json>& ChatEntries() const { return chatEntries; }
  const std::vector<Json>& OpenDungeons() const { return openDungeons; }

  // The handlers of the channel, public for the channel's tests.
  void OnConnect();
  void OnHandshakeAcknowledged(const Json::Array& args);
  void OnChatReceive(const Json::Array& args);
  void OnJoin(const Json::Array& args);
  void OnDungeonJoin(const Json::Array& args);
  void OnDungeonLeave(const Json::Array& args);

 protected:
  void OnFirstFrame() override;

 private:
  void AddChatEntry(const Json& holder);  // an object whose "entry" is the message's JSON text
  void AddOpenDungeon(const Json& entry);
  void ClearOpenDungeons(bool announce);

  std::vector<Json> chatEntries;
  std::vector<Json> openDungeons;
};

}  // namespace Orrindel::Client
