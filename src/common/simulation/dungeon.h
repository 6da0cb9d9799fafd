// One room's simulation: the town hub and every battle are each one Dungeon. It owns the registry of the room's
// entities (characters and skill areas) and hands out their ids, ticks them once per frame, attaches the
// behaviours that drive them, executes the synchronized actions that change the room and reports each executed
// action for sending, keeps the room's own little state (bounds, wave, end time, winner), and announces what
// happens through its events and its named-event bus. The session creates it and holds it in shared ownership;
// entities point back at it without owning it, and dropping it frees everything it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "common/foundation/event_manager.h"
#include "common/foundation/update_manager.h"
#include "common/simulation/bounding_box.h"
#include "common/simulation/character_collection.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/dungeon_entity_collection.h"

namespace Orrindel::Common {

class Character;
class CharacterAI;
class CharacterDefinition;
class DungeonDefinition;
class DungeonEntity;
class EmoteDefinition;
class EntityBehavior;
class LootResult;
class Player;
class SkillArea;
class SkillAreaDefinition;
class SynchronizedAction;
enum class RangeType : int;

class Dungeon : public Object, public IUpdateable, public std::enable_shared_from_this<Dungeon> {
 public:
  // Which room this is: a definition id and the server's instance id (absent until the server names it). Its
  // text form is the two joined by a backtick.
  struct DungeonInstance {
    static constexpr char InstanceDelimiter = '`';
    static constexpr std::string_view IdFormat = "{0}{1}{2}";  // definition, delimiter, instance

    std::string DefinitionId;
    std::optional<std::string> InstanceId;

    DungeonInstance() = default;
    // Splits at every backtick: the first piece is the definition, the second the instance; the rest is dropped.
    explicit DungeonInstance(std::string_view dungeonInstanceId);
    static DungeonInstance InstanceFromId(std::string_view text) { return DungeonInstance(text); }

    // Always three parts: without an instance the text ends with the backtick.
    std::string ToInstanceId() const;
    std::string ToString() const;
    bool operator==(const DungeonInstance&) const = default;
    size_t Hash() const;
  };

  enum class AdditionReason : uint8_t { Spawn = 0, Exist = 1 };
  enum class RemovalReason : uint8_t { Despawn = 0, Death = 1 };
  using SpawnStyle = Common::SpawnStyle;
  using SpawnPosition = Common::SpawnPosition;
  using CharacterPtr = std::shared_ptr<Character>;
  using ModifyCharacterDelegate = std::function<void(const CharacterPtr&)>;

  // The name of a custom property of a battle room; nothing here reads or writes it.
  static constexpr std::string_view EnemyLevelKey = "C0";

  explicit Dungeon(std::string_view dungeonId);
  explicit Dungeon(DungeonInstance dungeonInstance);
  ~Dungeon() override;
  Dungeon(const Dungeon&) = delete;
  Dungeon& operator=(const Dungeon&) = delete;

  // The kinds of the dungeon's events, named by what they report.
  using AdditionDelegate = Event<CharacterPtr, AdditionReason>;
  using RemovalDelegate = Event<CharacterPtr, RemovalReason>;
  using SkillAreaEvent = Event<std::shared_ptr<SkillArea>>;
  using ActionDelegate = Event<std::shared_ptr<SynchronizedAction>>;
  using RegionUpdated = Event<BoundingBox, BoundingBox>;
  using DungeonEndDelegate = Event<Dungeon&, int>;  // the winning faction
  using SkillWarningEvent = Event<std::shared_ptr<DungeonEntity>, Vector, int, double, double>;
  using DungeonPropertiesDelegate = Event<Dungeon&, int, int64_t>;  // wave count, end time
  using DungeonJoinDelegate = Event<Dungeon&, const std::optional<std::vector<std::shared_ptr<CharacterDefinition>>>&>;
  using WaveStartDelegate = Event<Dungeon&, int>;
  using WaveClearDelegate = Event<Dungeon&, int, CharacterFaction>;
  using DungeonPreBattleActionDelegate = Event<Dungeon&, const std::optional<std::string>&>;
  using StartTeamRespawnDelegate = Event<Dungeon&, CharacterFaction, DateTime>;
  using BattleReadyDelegate = Event<Dungeon&>;
  using PlayerReadyDelegate = Event<CharacterPtr>;

  // Events, raised synchronously inside the operation that causes them.
  AdditionDelegate OnCharacterAdded;
  RemovalDelegate OnCharacterRemoved;
  Event<CharacterPtr> OnCharacterFainted;
  Event<CharacterPtr, std::shared_ptr<EmoteDefinition>> OnCharacterEmote;
  Event<CharacterPtr> OnCharacterHealthDepleted;
  SkillAreaEvent OnSkillAreaAdded;
  SkillAreaEvent OnSkillAreaRemoved;
  // After each executed action: the network bridge queues it for sending.
  ActionDelegate OnActionBroadcast;
  RegionUpdated OnRegionUpdated;  // never raised here
  DungeonEndDelegate OnDungeonEnded;
  SkillWarningEvent OnSkillWarning;
  DungeonPropertiesDelegate OnSetProperties;
  // The monsters the battle will use; absent differs from an empty list.
  DungeonJoinDelegate OnJoin;
  WaveStartDelegate OnWaveStarted;
  WaveClearDelegate OnWaveCleared;
  DungeonPreBattleActionDelegate OnPreBattleAction;
  StartTeamRespawnDelegate OnTeamRespawnStarted;
  BattleReadyDelegate OnBattleReady;
  PlayerReadyDelegate OnPlayerReady;

  // The local player's actor number in the realtime room; 0 until the room client sets it.
  int ActorId = 0;
  // Replaced by the room client when the server names the room.
  DungeonInstance Instance;
  CharacterCollection Characters;
  DungeonEntityCollection<SkillArea> SkillAreas;
  // The whole walkable room.
  BoundingBox Bounds;
  // The room's named-event bus: quest events and the spawn requests of skills.
  Common::EventManager EventManager;
  // The running wave; 0 before the first and between waves.
  int CurrentWave = 0;
  // As announced with the dungeon's properties; stored and passed on, never interpreted. 0 after a wave ends.
  int64_t EndTime = 0;

  // Looked up at construction; never replaced.
  const std::shared_ptr<DungeonDefinition>& Definition() const { return definition; }
  bool IsBattleOver() const { return winningFaction != -1; }
  bool IsPVP() const;
  // The part of the room in which the current wave is fought.
  BoundingBox BattleBounds() const;

  void Connected(std::string_view dungeonInstanceId) { Instance = DungeonInstance(dungeonInstanceId); }

  // Registry and tick list. The Instantiate operations take the next id and register nothing.
  CharacterPtr InstantiateCharacter(std::shared_ptr<CharacterDefinition> def, int level, int faction);
  CharacterPtr InstantiatePlayerCharacter(const Player& player, int actorNumber, int faction, int level);
  std::shared_ptr<SkillArea> InstantiateSkillArea(std::shared_ptr<SkillAreaDefinition> def, Vector pos, int ownerId,
                                                  int faction, double power);
  void AddCharacter(const CharacterPtr& c, AdditionReason reason);
  void RemoveCharacter(const CharacterPtr& c, RemovalReason reason);
  void RemoveAllCharacters();
  void AddSkillArea(const std::shared_ptr<SkillArea>& area);
  void RemoveSkillArea(const std::shared_ptr<SkillArea>& area);
  void AttachBehavior(const std::shared_ptr<DungeonEntity>& entity, std::shared_ptr<EntityBehavior> behavior);
  void RemoveBehavior(const DungeonEntity& entity);
  // Null when none is attached; throws when the attached behaviour is of another kind.
  std::shared_ptr<CharacterAI> GetCharacterAI(const Character& c) const;
  std::shared_ptr<EntityBehavior> GetBehavior(const DungeonEntity& entity) const;

  // One tick, dt in seconds: every registered entity and behaviour in order of addition.
  void Update(double dt) override;
  UpdatePriority GetPriority() const override { return UpdatePriority::Normal; }

  // Spawning, for the authoritative side and offline play.
  CharacterPtr SpawnCharacter(std::shared_ptr<CharacterDefinition> def, int level, int ownerId, int faction, Vector pos,
                              double lifespan, bool bot);
  CharacterPtr SpawnEnemy(std::shared_ptr<CharacterDefinition> def, CharacterFaction faction, int level,
                          SpawnPosition pos, SpawnStyle style);
  CharacterPtr SpawnEnemy(std::shared_ptr<CharacterDefinition> def, CharacterFaction faction, int level, Vector pos);
  // Health 0 or less spawns a fainted bot; a negative health keeps the health it was built with.
  CharacterPtr SpawnAIPlayer(const Player& player, CharacterFaction faction, int level, Vector pos, int health);
  CharacterPtr AddPlayerCharacter(const Player& player, int actorNumber, CharacterFaction faction,
                                  Vector overridePosition, int level, const ModifyCharacterDelegate& modDelegate);
  Vector GetRandomSpawnPosition(SpawnStyle style, SpawnPosition position) const;
  Vector GetRandomPosition(SpawnPosition pos) const;
  // rangeY approximately 0 spreads vertically as far as horizontally.
  Vector GetRandomPositionNear(Vector v, double rangeX, double rangeY, bool useBattleBounds) const;
  Vector GetPVPSpawnPosition(CharacterFaction faction) const;

  // Executes the action without validating it, then reports it with OnActionBroadcast. An error of the action
  // leaves at once, unreported.
  void ExecuteAction(const std::shared_ptr<SynchronizedAction>& action);
  void BroadcastAction(const std::shared_ptr<SynchronizedAction>& action) { OnActionBroadcast(action); }

  // Room state.
  void SetBounds(const DungeonDefinition& dungeonDef);
  void StartWave(int waveNumber);
  void ClearWave(int waveNumber, CharacterFaction winner);
  void SetProperties(int waveCount, int64_t endTime);
  // Only the first call ends the battle.
  void EndDungeon(int winner);
  void Join(const std::optional<std::vector<std::shared_ptr<CharacterDefinition>>>& monsters) {
    OnJoin(*this, monsters);
  }
  void PreBattleAction(const std::optional<std::string>& message) { OnPreBattleAction(*this, message); }
  void StartTeamRespawn(CharacterFaction faction, DateTime respawnCompleteAt) {
    OnTeamRespawnStarted(*this, faction, respawnCompleteAt);
  }
  void BattleReady() { OnBattleReady(*this); }
  void PlayerReady(const CharacterPtr& playerCharacter) { OnPlayerReady(playerCharacter); }
  void ShowSkillWarning(const std::shared_ptr<DungeonEntity>& source, Vector location, int targetFaction, double radius,
                        double duration) {
    OnSkillWarning(source, location, targetFaction, radius, duration);
  }
  // These belong to the authoritative side; here they do nothing.
  void HealPlayerCharacters() {}
  void SpawnLoot(const CharacterPtr&, Vector, const std::shared_ptr<LootResult>&) {}

  // The handlers the dungeon adds to every registered character.
  void CharacterFainted(CharacterPtr c) { OnCharacterFainted(std::move(c)); }
  // An emote that names nothing in the tuning arrives as null and goes no further.
  void CharacterEmoted(CharacterPtr c, std::shared_ptr<EmoteDefinition> emote) {
    if (emote) OnCharacterEmote(std::move(c), std::move(emote));
  }
  void CharacterHealthDepleted(CharacterPtr c) { OnCharacterHealthDepleted(std::move(c)); }

  // Placement and reach, in the ground distance.
  bool CheckRange(Vector a, Vector b, double footprint, RangeType range) const;
  bool CheckRange(Vector a, Vector b, double distance) const;
  bool IsInteractPositionValid(const Character* actor, const Character* target, RangeType range, Vector pos) const;
  Vector GetInteractPositionNear(const Character& actor, Vector location, double range) const;
  Vector GetInteractPositionNear(const Character& actor, Vector location, double minRange, double maxRange) const;
  Vector GetInteractPosition(const Character& actor, const Character& target, RangeType range) const;
  Vector PositionAroundTarget(const Character& target, double angle, double offset) const;
  int GetNearbyCharacterCount(const Character& requestor, Vector location, double range, bool prioritizedCheck) const;
  Vector AdjustStandingPosition(const Character& actor, const Character* target, Vector position) const;

 private:
  CharacterPtr SpawnInstantiated(const CharacterPtr& c, double lifespan);
  void ReleaseRemoved(const std::shared_ptr<DungeonEntity>& entity);

  UpdateManager updateManager;
  std::unordered_map<const DungeonEntity*, std::shared_ptr<EntityBehavior>> behaviors;
  std::shared_ptr<DungeonDefinition> definition;
  int winningFaction = -1;
  int nextEntityId = 0;
  bool updating = false;
  // Entities removed during the running tick: their queues are cleared when it ends.
  std::vector<std::shared_ptr<DungeonEntity>> removedThisTick;
};

}  // namespace Orrindel::Common
