/*
 * Keeps the list of live battles and the count of searching players in step with the push channel,
 * and tells listeners of each change. The first frame binds the channel's events to the handlers,
 * which read the packet, update the state and then raise an event. A packet that cannot be read is
 * logged and dropped.
 */
#include "client/arena/battle_manager.h"

#include <algorithm>

#include "base/log.h"
#include "client/arena/arena_links.h"
#include "client/net/web_sockets_manager.h"

namespace Orrindel::Client {

namespace {

// A JSON text inside the packet, or the value itself when the server sent an object.
Json Inner(const Json& value) { return value.IsString() ? Json::Parse(value.AsString()) : value; }

// Listeners run inside the guarded call too, so a std::exception thrown by one is logged here
// under the packet's name. State changed before the throw stays changed.
template <class F>
void Guarded(const char* what, F&& handle) {
  try {
    handle();
  } catch (const std::exception& error) {
    Log::Error("Could not read the battle channel's {}: {}", what, error.what());
  }
}

}  // namespace

// Set on creation, ahead of the first frame, so Existing() already finds the manager before its
// handlers are bound.
void BattleManager::OnCreated() { live = Platform::HandleOf(this); }

void BattleManager::OnFirstFrame() {
  auto self = Platform::HandleOf(this);
  // Wraps a handler so that the channel holds only a handle: a packet arriving after the manager
  // is gone does nothing.
  auto bind = [self](void (BattleManager::*method)(const Json::Array&)) {
    return [self, method](const Json::Array& args) {
      if (self) ((*self).*method)(args);
    };
  };
  WebSocketsManager* sockets = WebSocketsManager::Instance();
  if (!sockets) return;
  sockets->AddNamespacedListener(GuildNamespace, "battle:start", bind(&BattleManager::OnBattleStarted));
  sockets->AddNamespacedListener(GuildNamespace, "battle:end", bind(&BattleManager::OnBattleEnded));
  sockets->AddListener("player-battle:searching:start", bind(&BattleManager::OnPlayerStartedSearching));
  sockets->AddListener("player-battle:searching:stop", bind(&BattleManager::OnPlayerStoppedSearching));
}

void BattleManager::OnResumed() {
  // Banners already shown stay until they are dismissed or rebuilt.
  if (ArenaLinks::Player()) Battles.clear();
}

void BattleManager::RegisterBattle(const BattleEntry& entry) {
  // Added before the event, so listeners already find the battle in the list. Ids are not
  // compared, so a battle announced twice is listed twice.
  Battles.push_back(entry);
  BattleStartedEvent.Invoke(entry);
}

void BattleManager::OnBattleStarted(const Json::Array& args) {
  Guarded("battle start", [&] {
    if (args.empty()) return;
    Json inner = Inner(args.front());
    // A "null" battle adds nothing.
    if (!inner.IsObject()) return;
    RegisterBattle(FromJson<BattleEntry>(inner));
  });
}

void BattleManager::OnBattleEnded(const Json::Array& args) {
  Guarded("battle end", [&] {
    if (args.empty() || !args.front().IsObject()) return;
    const Json* id = args.front().FindIgnoreCase("battleId");
    if (!id || !id->IsString()) return;
    auto found = std::find_if(Battles.begin(), Battles.end(),
                              [&](const BattleEntry& battle) { return battle.BattleId == id->AsString(); });
    if (found == Battles.end()) return;
    // Copied first because erasing invalidates the iterator, and listeners must get the entry
    // while the list no longer holds it.
    BattleEntry ended = *found;
    Battles.erase(found);
    BattleEndedEvent.Invoke(ended);
  });
}

void BattleManager::OnPlayerStartedSearching(const Json::Array& args) {
  Guarded("searching start", [&] {
    // A start without a readable object still counts as one player, and listeners get an entry of
    // zeros.
    SearchingPlayerEntry entry;
    if (!args.empty()) {
      Json inner = Inner(args.front());
      if (inner.IsObject()) entry = FromJson<SearchingPlayerEntry>(inner);
    }
    ++availablePlayersCount;
    OpponentAvailable.Invoke(entry);
  });
}

void BattleManager::OnPlayerStoppedSearching(const Json::Array&) {
  // Tests the count before the decrement: 1 to 0 raises the event, while 2 to 1 or 0 to -1 does
  // not.
  if (availablePlayersCount-- == 1) NoOpponentsAvailable.Invoke();
}

}  // namespace Orrindel::Client
