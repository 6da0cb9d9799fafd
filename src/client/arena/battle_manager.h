// The live arena battles that concern the player's guild, as the push channel announces them, and the count of
// other players searching for an opponent. The town HUD follows its events and shows a banner a battle. A scene
// singleton made at the session start; it registers its channel handlers on its first frame. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/event.h"
#include "base/fields.h"
#include "base/json.h"
#include "client/arena/battle_records.h"
#include "client/framework/scene/singleton.h"

namespace Orrindel::Client {

class BattleManager : public Singleton<BattleManager> {
 public:
  static constexpr const char* GuildNamespace = "/guild";

  // One live battle; its keys are the member names.
  struct BattleEntry {
    std::string BattleId;  // the battle room's instance id
    std::string AttackerName;
    std::string AttackingGuildName;
    uint32_t AttackingGuildId = 0;  // 0: the attacker has no guild
    uint32_t DefenderId = 0;
    std::string DefenderName;
    uint32_t DefendingGuildId = 0;
    static constexpr auto Fields() {
      using T = BattleEntry;
      return std::tuple{Field{"BattleId", &T::BattleId},
                        Field{"AttackerName", &T::AttackerName},
                        Field{"AttackingGuildName", &T::AttackingGuildName},
                        Field{"AttackingGuildId", &T::AttackingGuildId},
                        Field{"DefenderId", &T::DefenderId},
                        Field{"DefenderName", &T::DefenderName},
                        Field{"DefendingGuildId", &T::DefendingGuildId}};
    }
  };
  struct SearchingPlayerEntry {
    int PlayerId = 0;
    int Arena = 0;
    int Trophies = 0;
    static constexpr auto Fields() {
      using T = SearchingPlayerEntry;
      return std::tuple{Field{"PlayerId", &T::PlayerId}, Field{"Arena", &T::Arena}, Field{"Trophies", &T::Trophies}};
    }
  };

  using BattlesUpdatedEvent = Event<const BattleEntry&>;
  using OpponentAvailableEvent = Event<const SearchingPlayerEntry&>;
  using NoOpponentsAvailableEvent = Event<>;

  // Live battles in arrival order. Listeners get entries by value: the list may change while they run.
  std::vector<BattleEntry> Battles;
  BattlesUpdatedEvent BattleStartedEvent;
  BattlesUpdatedEvent BattleEndedEvent;
  OpponentAvailableEvent OpponentAvailable;
  NoOpponentsAvailableEvent NoOpponentsAvailable;  // the searching count fell from 1 to 0

  // The manager if one is running; never makes one (banners shown without it listen to nothing).
  static BattleManager* Existing() { return live.Get(); }

  void RegisterBattle(const BattleEntry& entry);
  // May go below zero: starts and stops are counted as they come and never reset.
  int AvailablePlayersCount() const { return availablePlayersCount; }

  // The channel's handlers, public for the channel's tests.
  void OnBattleStarted(const Json::Array& args);
  void OnBattleEnded(const Json::Array& args);
  void OnPlayerStartedSearching(const Json::Array& args);
  void OnPlayerStoppedSearching(const Json::Array& args);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnResumed() override;

 private:
  static inline Platform::Handle<BattleManager> live;
  int availablePlayersCount = 0;
};

}  // namespace Orrindel::Client
