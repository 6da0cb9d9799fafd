/*
 * Turns the guild channel's messages into the chat and dungeon lists, the player's membership and
 * the events that screens listen to. The first frame registers the listeners; the connect callback
 * sends the handshake, whose answer refills both lists, and later pushes add to or remove from
 * them. Payloads carry JSON as text inside JSON, so entries are parsed a second time before use.
 * Handlers read them inside a guard that logs a bad value instead of letting the exception out.
 * The lists are changed before the matching event fires, so a listener that reads them sees the
 * new state.
 */
#include "client/guild/guild_manager.h"

#include <algorithm>

#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/guild/guild_links.h"
#include "client/net/server_request_manager.h"
#include "client/net/web_sockets_manager.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kMembershipScreen = "ui/guilds/guild_membership_ui";

// Players read from a payload are separate objects from the session's, so the ids decide. False
// when either is missing.
bool IsLocalPlayer(const std::shared_ptr<Common::Player>& player) {
  auto local = GuildLinks::Player();
  return player && local && (player == local || player->Id == local->Id);
}

// Two null players count as the same one.
bool SamePlayer(const std::shared_ptr<Common::Player>& a, const std::shared_ptr<Common::Player>& b) {
  return a == b || (a && b && a->Id == b->Id);
}

// Each handler ends at its first bad value; what it applied before stays.
template <class F>
void Guarded(const char* what, F&& handle) {
  try {
    handle();
  } catch (const std::exception& error) {
    Log::Error("Could not read the guild channel's {}: {}", what, error.what());
  }
}

// Returns a reference into the object, which must outlive it. A missing key throws, ending the
// handler that asked, while a key holding null is returned as it is.
const Json& Member(const Json& object, std::string_view key) {
  if (!object.IsObject()) throw JsonError("expected an object, found " + object.Describe());
  const Json* found = object.Find(key);
  if (!found) throw JsonError("missing \"" + std::string(key) + "\"");
  return *found;
}

}  // namespace

GuildManager* GuildManager::Running() {
  try {
    return Instance();
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::shared_ptr<BaseChatEntry> GuildManager::ParseChatEntry(const Json& value) {
  // The entry is a string holding JSON, as in {"entry": "{...}"}. The text "null" gives no entry
  // and is merely skipped by the caller; malformed text throws and ends the whole handler.
  auto message = DeserializeResponse<ChatMessage>(Member(value, "entry"));
  if (!message) return nullptr;
  return std::make_shared<ChatMessage>(std::move(*message));
}

std::shared_ptr<GuildMemberDungeonEntry> GuildManager::ParseDungeonEntry(const Json& value) {
  auto entry = DeserializeResponse<GuildMemberDungeonEntry>(value);
  return entry ? std::make_shared<GuildMemberDungeonEntry>(std::move(*entry)) : nullptr;
}

void GuildManager::OnFirstFrame() {
  auto self = Platform::HandleOf(this);
  // Wraps a handler method so that a push arriving after the manager is gone does nothing.
  auto bind = [self](void (GuildManager::*method)(const Json::Array&)) {
    return [self, method](const Json::Array& args) {
      if (self) ((*self).*method)(args);
    };
  };
  WebSocketsManager* sockets = WebSocketsManager::Instance();
  sockets->ConnectToNamespace(GuildNamespace, [self](const Json::Array&) {
    if (self) self->GuildSocketConnected();
  });
  sockets->AddNamespacedListener(GuildNamespace, "chat:receive", bind(&GuildManager::OnChatReceive));
  sockets->AddNamespacedListener(GuildNamespace, "join", bind(&GuildManager::OnJoin));
  sockets->AddNamespacedListener(GuildNamespace, "dungeon:join", bind(&GuildManager::OnDungeonJoin));
  sockets->AddNamespacedListener(GuildNamespace, "dungeon:leave", bind(&GuildManager::OnDungeonLeave));
}

void GuildManager::GuildSocketConnected() {
  auto self = Platform::HandleOf(this);
  WebSocketsManager::Instance()->Emit(GuildNamespace, WebSocketsManager::HandshakeEvent,
                                      WebSocketsManager::HandshakeArguments(), [self](const Json::Array& args) {
                                        if (self) self->OnHandshakeAcknowledged(args);
                                      });
}

// Announce is false for the history in the handshake's answer, which is stored without an event
// for each line.
void GuildManager::AppendChatEntry(const Json& value, bool announce) {
  auto entry = ParseChatEntry(value);
  if (!entry) return;
  chatEntries.push_back(entry);
  if (announce) ChatEntryReceivedEvent.Invoke(entry);
}

// Filters out the local player and instances already listed, so a dungeon that comes in both the
// handshake and a push is added and announced once. Entries from the handshake raise the event
// too.
void GuildManager::AddGuildMateDungeon(const Json& value) {
  auto entry = ParseDungeonEntry(value);
  if (!entry || IsLocalPlayer(entry->Player)) return;
  bool listed = std::any_of(dungeonInstances.begin(), dungeonInstances.end(),
                            [&](const auto& open) { return open->DungeonInstanceId == entry->DungeonInstanceId; });
  if (listed) return;
  dungeonInstances.push_back(entry);
  DungeonJoinEvent.Invoke(entry);
}

void GuildManager::OnHandshakeAcknowledged(const Json::Array& args) {
  // Emptied before the answer is checked, so a malformed one leaves both lists empty rather than
  // stale.
  chatEntries.clear();
  dungeonInstances.clear();
  Guarded("handshake answer", [&] {
    // The first list is chat entries, the second open dungeons; both are checked before either is
    // read.
    if (args.size() < 2 || !args[0].IsArray() || !args[1].IsArray()) throw JsonError("the answer needs two lists");
    for (const Json& value : args[0].AsArray()) AppendChatEntry(value, false);
    for (const Json& value : args[1].AsArray()) AddGuildMateDungeon(value);
  });
}

void GuildManager::OnChatReceive(const Json::Array& args) {
  Guarded("chat entry", [&] {
    if (args.empty()) throw JsonError("no chat entry");
    AppendChatEntry(args[0], true);
  });
}

void GuildManager::OnJoin(const Json::Array& args) {
  Guarded("guild join", [&] {
    if (args.empty()) throw JsonError("no join");
    const Json& joined = args[0];
    chatEntries.clear();
    // Moved aside so that listeners hearing the leave events already find the list empty. The
    // clear is needed because a moved-from vector has no guaranteed content.
    auto leaving = std::move(dungeonInstances);
    dungeonInstances.clear();
    for (const auto& entry : leaving) DungeonLeaveEvent.Invoke(entry);

    auto parsed = DeserializeResponse<Common::Guild>(Member(joined, "guild"));
    // A guild of "null" would leave the player a member of nothing: keep the membership as it was.
    if (!parsed) throw JsonError("the joined guild is null");
    auto guild = std::make_shared<Common::Guild>(std::move(*parsed));
    // The membership is set before the event, so its listeners find the player in the new guild.
    // Chat and dungeons follow after it and reach them as single events.
    if (auto player = GuildLinks::Player()) player->JoinGuild(guild, Common::GuildMemberStatus::Member);
    JoinedGuildEvent.Invoke(JoinedGuildEventArgs{guild});

    const Json& entries = Member(joined, "chatEntries");
    if (!entries.IsArray()) throw JsonError("\"chatEntries\" is not a list");
    for (const Json& value : entries.AsArray()) AppendChatEntry(value, true);
    const Json& dungeons = Member(joined, "dungeonInstances");
    if (!dungeons.IsArray()) throw JsonError("\"dungeonInstances\" is not a list");
    for (const Json& value : dungeons.AsArray()) AddGuildMateDungeon(value);
  });
}

void GuildManager::OnDungeonJoin(const Json::Array& args) {
  Guarded("open dungeon", [&] {
    if (args.empty()) throw JsonError("no dungeon entry");
    AddGuildMateDungeon(args[0]);
  });
}

void GuildManager::OnDungeonLeave(const Json::Array& args) {
  Guarded("closed dungeon", [&] {
    if (args.empty()) throw JsonError("no dungeon entry");
    auto left = ParseDungeonEntry(args[0]);
    if (!left || IsLocalPlayer(left->Player)) return;
    // Matches by player, not by instance id: if one guild mate is listed with instances 7 and 9,
    // both go and a single event follows. The event is sent even when nothing was listed.
    std::erase_if(dungeonInstances, [&](const auto& open) { return SamePlayer(open->Player, left->Player); });
    DungeonLeaveEvent.Invoke(left);
  });
}

void GuildManager::SendChatMessage(const std::string& message) {
  if (auto* server = GuildLinks::Requests()) server->SendGuildChatMessage(message, {});
}

Promise<void> GuildManager::TryShowGuildTip() {
  auto player = GuildLinks::Player();
  auto tuning = Common::Tuning::CurrentTuning();
  if (!player || !tuning) return Promise<void>::Resolved();
  auto general = tuning->General();
  auto& tips = player->TutorialTipsState;
  // The reference is to the player's own list, so the tip added below is recorded in the model
  // too. It must exist before the search reads it.
  if (!tips) tips.emplace();
  // Too low a level returns without marking the tip, so it can still come later: with a change
  // level of 5, level 4 leaves it open and level 5 goes on.
  if (player->Level() < general->GuildChangeLevel || std::ranges::find(*tips, GuildTipId) != tips->end())
    return Promise<void>::Resolved();

  // Marked as seen before the guild is looked at, so the tip is offered once whatever follows.
  tips->push_back(GuildTipId);
  if (auto* server = GuildLinks::Requests()) server->UpdateTutorialTipsState(*tips, {});
  // The tip is only for players whose guild is still provisional; for others it stays marked and
  // is not shown.
  if (player->Guild()->Privacy != Common::GuildPrivacy::Provisional) return Promise<void>::Resolved();

  UIManager* ui = UIManager::Instance();
  if (!ui) return Promise<void>::Resolved();
  auto& popup = ui->SpawnPopup<TutorialMessagePopup>(TipTemplate, true);
  auto tip = Platform::HandleOf(&popup);
  // Returning the screen's promise chains it, so the caller's promise waits for the screen and not
  // just for the tip.
  return popup.Init(TipTitle, general->GuildChangeMessage, [] {}).Then([tip]() -> Promise<void> {
    if (tip) tip->Close();
    UIManager* manager = UIManager::Instance();
    if (!manager) return Promise<void>::Resolved();
    return manager->SpawnUIScreen<UIScreen>(kMembershipScreen).Promise;
  });
}

}  // namespace Orrindel::Client
