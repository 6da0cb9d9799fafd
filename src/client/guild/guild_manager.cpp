#include "client/arena/guild_manager.h"

#include "base/log.h"
#include "client/net/web_sockets_manager.h"
#include "client/session/game_controller.h"

namespace Orrindel::Client {

namespace {

// A JSON text inside the packet, or the value itself when the server sent it as an object.
Json Inner(const Json& value) { return value.IsString() ? Json::Parse(value.AsString()) : value; }

std::string InstanceId(const Json& entry) {
  const Json* id = entry.FindIgnoreCase("DungeonInstanceId");
  return id && id->IsString() ? id->AsString() : std::string();
}

bool IsLocalPlayers(const Json& entry) {
  auto player = GameController::GetPlayer();
  const Json* owner = entry.FindIgnoreCase("Player");
  const Json* id = owner && owner->IsObject() ? owner->FindIgnoreCase("Id") : nullptr;
  return player && id && id->IsInteger() && id->AsUint64() == player->Id;
}

template <class F>
void Guarded(const char* what, F&& handle) {
  try {
    handle();
  } catch (const std::exception& error) {
    Log::Error("Could not read the guild channel's {}: {}", what, error.what());
  }
}

}  // namespace

void GuildManager::OnFirstFrame() {
  auto self = Platform::HandleOf(this);
  auto bind = [self](void (GuildManager::*method)(const Json::Array&)) {
    return [self, method](const Json::Array& args) {
      if (self) ((*self).*method)(args);
    };
  };
  WebSocketsManager* sockets = WebSocketsManager::Instance();
  sockets->ConnectToNamespace(GuildNamespace, [self](const Json::Array&) {
    if (self) self->OnConnect();
  });
  sockets->AddNamespacedListener(GuildNamespace, "chat:receive", bind(&GuildManager::OnChatReceive));
  sockets->AddNamespacedListener(GuildNamespace, "join", bind(&GuildManager::OnJoin));
  sockets->AddNamespacedListener(GuildNamespace, "dungeon:join", bind(&GuildManager::OnDungeonJoin));
  sockets->AddNamespacedListener(GuildNamespace, "dungeon:leave", bind(&GuildManager::OnDungeonLeave));
}

void GuildManager::OnConnect() {
  auto self = Platform::HandleOf(this);
  WebSocketsManager::Instance()->Emit(GuildNamespace, WebSocketsManager::HandshakeEvent,
                                      WebSocketsManager::HandshakeArguments(), [self](const Json::Array& args) {
                                        if (self) self->OnHandshakeAcknowledged(args);
                                      });
}

void GuildManager::OnHandshakeAcknowledged(const Json::Array& args) {
  chatEntries.clear();
  openDungeons.clear();
  Guarded("handshake answer", [&] {
    if (!args.empty() && args[0].IsArray())
      for (const Json& holder : args[0].AsArray()) AddChatEntry(holder);
    if (args.size() > 1 && args[1].IsArray())
      for (const Json& text : args[1].AsArray()) AddOpenDungeon(Inner(text));
  });
}

void GuildManager::AddChatEntry(const Json& holder) {
  const Json* entry = holder.Find("entry");
  if (!entry) return;
  chatEntries.push_back(Inner(*entry));
  ChatEntryReceivedEvent(chatEntries.back());
}

void GuildManager::AddOpenDungeon(const Json& entry) {
  if (IsLocalPlayers(entry)) return;
  std::string id = InstanceId(entry);
  for (const Json& open : openDungeons)
    if (InstanceId(open) == id) return;
  openDungeons.push_back(entry);
  DungeonJoinEvent(openDungeons.back());
}

void GuildManager::ClearOpenDungeons(bool announce) {
  auto closing = std::move(openDungeons);
  openDungeons.clear();
  if (announce)
    for (const Json& entry : closing) DungeonLeaveEvent(entry);
}

void GuildManager::OnChatReceive(const Json::Array& args) {
  Guarded("chat entry", [&] {
    if (!args.empty()) AddChatEntry(args[0]);
  });
}

void GuildManager::OnJoin(const Json::Array& args) {
  Guarded("guild join", [&] {
    if (args.empty() || !args[0].IsObject()) return;
    const Json& joined = args[0];
    chatEntries.clear();
    ClearOpenDungeons(true);
    auto guild = std::make_shared<Common::Guild>(FromJson<Common::Guild>(Inner(joined["guild"])));
    if (auto player = GameController::GetPlayer()) player->JoinGuild(guild, Common::GuildMemberStatus::Member);
    JoinedGuildEvent(guild);
    if (joined["chatEntries"].IsArray())
      for (const Json& holder : joined["chatEntries"].AsArray()) AddChatEntry(holder);
    if (joined["dungeonInstances"].IsArray())
      for (const Json& text : joined["dungeonInstances"].AsArray()) AddOpenDungeon(Inner(text));
  });
}

void GuildManager::OnDungeonJoin(const Json::Array& args) {
  Guarded("open dungeon", [&] {
    if (!args.empty()) AddOpenDungeon(Inner(args[0]));
  });
}

void GuildManager::OnDungeonLeave(const Json::Array& args) {
  Guarded("closed dungeon", [&] {
    if (args.empty()) return;
    Json left = Inner(args[0]);
    std::string id = InstanceId(left);
    std::erase_if(openDungeons, [&](const Json& open) { return InstanceId(open) == id; });
    DungeonLeaveEvent(left);
  });
}

}  // namespace Orrindel::Client
