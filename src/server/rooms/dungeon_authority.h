// The authoritative side of one room: it runs the room's dungeon with the shared simulation, decides what
// happens (spawns, waves, deaths and faints, the end) and tells the room's actors, executes what a client may
// do for its own hero and records each battle for the REST side to pay out. The room owns it; the game server
// calls it on the server's thread. Heroes of connected players carry no AI here: their clients drive them.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/simulation/actions/network_bridge.h"
#include "common/simulation/dungeon.h"
#include "server/rooms/room_authority.h"
#include "server/server_context.h"
#include "server/storage/database.h"

namespace Orrindel::Common {
class EncounterDefinition;
class EntitySpawner;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Server {

class DungeonAuthority : public RoomAuthority {
 public:
  // Seconds between the end of one wave and the start of the next, and after the last before the end.
  static constexpr double kWavePause = 2.0;
  // How long a client may cast the counter skill of a character its hero hit and was countered by.
  static constexpr double kCounterWindow = 3.0;
  // An arena battle goes to the first side that wins this many rounds; the fallen come back after the respawn.
  static constexpr int kRoundsToWin = 2;
  static constexpr double kTeamRespawnSeconds = 3.0;

  DungeonAuthority(Room& room, RoomOutbox outbox, ServerContext& server, Database& database);
  ~DungeonAuthority() override;

  void OnActorJoined(const RoomActor& actor) override;
  void OnActorLeft(int32_t actor) override;
  void OnSpawnReady(int32_t actor) override;
  void OnCombatReady(int32_t actor) override;
  void Tick(double seconds) override;

  std::optional<int32_t> HeroOf(int32_t actor) const override;
  bool IsPlayerHero(int32_t entity) const override;
  bool MayCounterFor(int32_t actor, int32_t entity) const override;
  bool Execute(int32_t actor, uint8_t code, const Platform::ParameterTable& data) override;

  const std::shared_ptr<Common::Dungeon>& GetDungeon() const { return dungeon; }
  bool IsBattle() const { return battle; }
  bool HasEnded() const { return ended; }

 private:
  struct Actor {
    int64_t PlayerId = 0;
    bool Ready = false;  // has sent 241: receives the room's operations from now on
    std::shared_ptr<Common::Character> Hero;
    Common::CharacterFaction Side = Common::CharacterFaction::Attacker;
  };
  struct PendingSpawn {
    double Delay = 0;  // seconds left
    std::shared_ptr<Common::CharacterDefinition> Monster;
    int Level = 1;
    Common::SpawnPosition Position = Common::SpawnPosition::Any;
  };
  // A boss that came in with an intro: it stands inactive, without AI, until the intro has played.
  struct PendingIntro {
    double Delay = 0;  // seconds left
    std::shared_ptr<Common::Character> Boss;
  };
  struct Counter {
    int32_t Entity = 0;
    double Age = 0;
  };

  // Sending
  void SendTo(int32_t actor, uint8_t code, const Common::OperationData& data);
  void Dispatch(uint8_t code, const Common::OperationData& data);
  void SendExisting(int32_t actor);
  // The room's own actions, executed and sent to every ready actor.
  void Run(const std::shared_ptr<Common::SynchronizedAction>& action);

  // The battle (dungeon_authority_battle.cpp)
  void ChooseEncounter();
  void StartFight();
  void StartWave(int wave);
  void UpdateWaves(double seconds);
  void SpawnMonster(const PendingSpawn& spawn);
  void SpawnDefender();
  void SpawnBosses();
  void UpdateIntros(double seconds);
  void OnHealthDepleted(const std::shared_ptr<Common::Character>& character);
  void CheckOutcome();
  void HealHeroes();
  void SpawnDeathSpawns(const Common::Character& fallen);
  void End(Common::CharacterFaction winner);
  // Arena rounds (dungeon_authority_arena.cpp)
  void StartRound();
  void EndRound(Common::CharacterFaction winner);
  bool UpdateRespawn(double seconds);
  std::shared_ptr<Common::Player> LoadPlayer(int64_t playerId, int& level);
  // The side a player fights on: the defender and the defender's guild mates defend an arena battle; everyone
  // else, and every player of an encounter, attacks.
  Common::CharacterFaction SideOf(int64_t playerId);
  void Record(const std::function<void(class BattleBook&)>& write);

  Room& room;
  RoomOutbox outbox;
  ServerContext& server;
  Database& database;
  std::shared_ptr<Common::Dungeon> dungeon;
  std::unique_ptr<Common::NetworkBridge> bridge;
  std::shared_ptr<Common::EntitySpawner> spawner;  // answers the skills' requests for areas and summons
  std::map<int32_t, Actor> actors;
  bool battle = false;
  bool pvp = false;
  std::shared_ptr<Common::EncounterDefinition> encounter;
  std::optional<int64_t> defenderPlayerId;  // the stored hero an arena battle is fought against
  std::optional<int64_t> attackerPlayerId;  // the player matched with it, who opened the room
  bool fighting = false;
  bool ended = false;
  int wave = 0;           // the running or last wave, 1 first; 0 before the first
  double waveTimer = -1;  // seconds to the next wave, or to the end after the last; negative when none is due
  double timeLeft = 0;    // of the encounter's time limit; 0 without one
  std::deque<PendingSpawn> pending;
  std::vector<PendingIntro> intros;
  std::map<int32_t, Counter> counters;  // by actor: the character that last countered its hero
  int32_t sendingTo = 0;                // while sending snapshots to one actor only
  int round = 0;                        // the arena's running or last round, 1 first
  std::map<Common::CharacterFaction, int> roundWins;
  double respawnTimer = -1;  // seconds left of a team respawn between rounds; negative when none runs
  bool buffNextRound = false;
  std::shared_ptr<Common::Character> buffedDefender;  // holds the defender buff this round
};

}  // namespace Orrindel::Server
