/*
 * Runs one room's dungeon on the shared simulation and keeps the room's actors in step with it. In
 * a battle, a joining actor is given a side and told which monsters to load; when it reports ready
 * it gets a snapshot of the dungeon, then its hero, and from then on the operations the bridge
 * dispatches. Operations from clients enter through Execute, and Tick runs the pending ones,
 * advances the dungeon and flushes the results. The bridge's queue is flushed before a snapshot,
 * so that a newcomer is not sent the same change twice. Battle records are written beside this,
 * and a failed write does not stop the fight.
 */
#include "server/rooms/dungeon_authority.h"

#include "base/log.h"
#include "common/data/character_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/tuning.h"
#include "common/data/wave_template.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/dungeon_actions.h"
#include "common/simulation/actions/operation_data.h"
#include "common/simulation/character.h"
#include "common/simulation/entity_spawner.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_area_actions.h"
#include "server/rooms/operation_payload.h"
#include "server/world/battle_book.h"
#include "server/world/guild_book.h"

namespace Orrindel::Server {

using Common::CharacterFaction;
using Common::DungeonOperationId;

namespace {

constexpr uint8_t kAttack = static_cast<uint8_t>(DungeonOperationId::CharacterAttack);

// Whether a basic attack's record says the target countered it. The record is the attack's JSON text.
bool WasCountered(const Common::OperationData& data) {
  // Entry 2 holds the attack's JSON text; a missing, differently typed or null entry counts as not
  // countered.
  const auto* value = data.Find(2);
  const auto* text = value ? std::get_if<Common::OperationData::String>(value) : nullptr;
  if (!text || !*text) return false;
  try {
    Json info = Json::Parse(**text);
    const Json* result = info.FindIgnoreCase("Result");
    return result && ((result->IsString() && result->AsString() == "Countered"));
  } catch (const JsonError&) {
    // Text that does not parse means no counter, and the operation itself stands.
    return false;
  }
}

}  // namespace

DungeonAuthority::DungeonAuthority(Room& room, RoomOutbox outbox, ServerContext& server, Database& database)
    : room(room), outbox(std::move(outbox)), server(server), database(database) {
  battle = room.Lobby == LobbyKind::Battle;
  // The dungeon is built from the room's name, and whether this is an arena battle is then read
  // from the dungeon, not from the room.
  dungeon = std::make_shared<Common::Dungeon>(Common::Dungeon::DungeonInstance(room.Name));
  pvp = dungeon->IsPVP();
  bridge = std::make_unique<Common::NetworkBridge>(dungeon);
  bridge->OperationDispatch.Add(this, &DungeonAuthority::Dispatch);
  dungeon->OnCharacterHealthDepleted.Add(this, &DungeonAuthority::OnHealthDepleted);
  spawner = std::make_shared<Common::EntitySpawner>(dungeon);
  spawner->AddListeners();
  if (battle) {
    // Has to come before the first actor joins, as OnActorJoined lists the chosen encounter's
    // monsters.
    ChooseEncounter();
    Record([&](BattleBook& book) { book.Open(room.Name, room.DefinitionId, pvp, server.Clock.UtcNow()); });
  }
}

// GetDungeon hands out shared ownership, so the dungeon may outlive this object; handlers left
// bound to it would then be called on a destroyed authority.
DungeonAuthority::~DungeonAuthority() {
  spawner->RemoveListeners();
  dungeon->OnCharacterHealthDepleted.RemoveTarget(this);
  bridge->OperationDispatch.RemoveTarget(this);
}

// Runs the write in a transaction of its own. An exception skips the commit and is logged here, so
// callers get no sign of the failure and the battle goes on.
void DungeonAuthority::Record(const std::function<void(BattleBook&)>& write) {
  try {
    Transaction transaction(database);
    BattleBook book(database);
    write(book);
    transaction.Commit();
  } catch (const std::exception& error) {
    Log::Error("Room {} could not record its battle: {}", room.Name, error.what());
  }
}

// Does not look at Ready, because the join message and the snapshot go to an actor that is not
// ready yet.
void DungeonAuthority::SendTo(int32_t actor, uint8_t code, const Common::OperationData& data) {
  outbox.Send(code, ToParameterTable(data), actor);
}

// Converts the data once for all receivers. Actors not yet ready are passed over; SendExisting
// brings them up to date later.
void DungeonAuthority::Dispatch(uint8_t code, const Common::OperationData& data) {
  Platform::ParameterTable table = ToParameterTable(data);
  for (const auto& [number, actor] : actors)
    if (actor.Ready) outbox.Send(code, table, number);
}

void DungeonAuthority::Run(const std::shared_ptr<Common::SynchronizedAction>& action) {
  dungeon->ExecuteAction(action);
}

// Returns null, with level untouched, when the player has no row. Otherwise level is at least 1,
// so a stored 0 becomes 1. Stored state that does not parse throws to the caller.
std::shared_ptr<Common::Player> DungeonAuthority::LoadPlayer(int64_t playerId, int& level) {
  Statement query(database, "SELECT state FROM players WHERE id = ?");
  query.Bind(playerId);
  if (!query.Step()) return nullptr;
  auto player = std::make_shared<Common::Player>();
  ReadJson(Json::Parse(query.Text(0)), *player);
  level = std::max(1, player->Level());
  return player;
}

void DungeonAuthority::OnActorJoined(const RoomActor& actor) {
  // The actor starts not ready and without a hero; OnSpawnReady supplies both.
  actors[actor.Number] = Actor{actor.PlayerId, false, nullptr};
  if (!battle) return;
  // If this actor has no match row, defenderPlayerId stays empty and the next one to join is
  // looked up instead.
  if (pvp && !defenderPlayerId) {
    // The opponent is the one the arena endpoints matched the room's first player with.
    Statement match(database, "SELECT opponent_id FROM pvp_matches WHERE player_id = ? AND dungeon_id = ?");
    match.Bind(actor.PlayerId).Bind(room.DefinitionId);
    if (match.Step()) {
      defenderPlayerId = match.Int(0);
      attackerPlayerId = actor.PlayerId;
    }
  }
  // Has to follow the match lookup, since SideOf makes everyone an attacker while no defender is
  // known. The result is kept in the actor, and OnSpawnReady uses it for the hero.
  CharacterFaction side = SideOf(actor.PlayerId);
  actors[actor.Number].Side = side;
  Record([&](BattleBook& book) { book.AddPlayer(room.Name, actor.PlayerId, static_cast<int>(side)); });
  // The monsters the battle will use, so that the client loads them; it answers with 241.
  std::optional<Common::DungeonJoin::MonsterList> monsters;
  // Without an encounter the list stays absent, which is not the same as an empty list.
  if (encounter) {
    monsters.emplace();
    const auto& waves = Common::Tuning::Current()->WaveTemplates;
    for (const auto& wave : encounter->WaveIds.value_or(std::vector<std::string>{})) {
      const auto* found = waves ? waves->Find(wave) : nullptr;
      // A wave id without a template is skipped, and below, a slot whose monster cannot be
      // resolved is logged; neither keeps the rest from being listed.
      if (!found || !*found) continue;
      for (const auto& slot : (*found)->Slots) {
        try {
          if (auto monster = slot.Monster()) monsters->push_back(monster);
        } catch (const std::exception& error) {
          Log::Warning("Room {}: {}", room.Name, error.what());
        }
      }
    }
    for (const auto& boss : encounter->Bosses()) monsters->push_back(boss);
  }
  Common::DungeonJoin join(dungeon, monsters);
  SendTo(actor.Number, static_cast<uint8_t>(DungeonOperationId::DungeonJoin), join.Serialize());
}

void DungeonAuthority::OnActorLeft(int32_t number) {
  auto found = actors.find(number);
  if (found == actors.end()) return;
  // Copied out first, because the erase destroys the Actor that holds it.
  std::shared_ptr<Common::Character> hero = found->second.Hero;
  actors.erase(found);
  counters.erase(number);
  // The actor is already erased, so the despawn goes to those who remain. A hero no longer in the
  // dungeon needs none.
  if (hero && dungeon->Characters.Get(hero->Id))
    Run(std::make_shared<Common::CharacterDespawn>(hero, Common::Dungeon::RemovalReason::Despawn));
  bridge->FlushOutgoingOperations();
  // A departure can leave a side without heroes, so the outcome is looked at again.
  if (battle && fighting) CheckOutcome();
}

// Sends one actor the dungeon as it stands. A character's spawn goes before its activation and its
// move, which refer to a character the client must already have.
void DungeonAuthority::SendExisting(int32_t number) {
  using Reason = Common::Dungeon::AdditionReason;
  dungeon->Characters.ForEach([&](const std::shared_ptr<Common::Character>& c) {
    Common::CharacterSpawn exist(c, Reason::Exist);
    SendTo(number, static_cast<uint8_t>(DungeonOperationId::CharacterSpawn), exist.Serialize());
    // A boss whose intro has played is active here, but a copy made from its definition starts inactive.
    if (c->IsActive && c->Definition() && c->Definition()->IntroInteraction()) {
      Common::CharacterActivate activate(c);
      SendTo(number, static_cast<uint8_t>(DungeonOperationId::CharacterActivate), activate.Serialize());
    }
    // The character is under way: the spawn alone would leave it standing at its present position
    // on the newcomer's side.
    if (c->Destination != c->Position) {
      Common::CharacterMove move(c, c->Destination);
      SendTo(number, static_cast<uint8_t>(DungeonOperationId::CharacterMove), move.Serialize());
    }
  });
  dungeon->SkillAreas.ForEach([&](const std::shared_ptr<Common::SkillArea>& area) {
    Common::SkillAreaSpawn spawn(area);
    SendTo(number, static_cast<uint8_t>(DungeonOperationId::SkillAreaSpawn), spawn.Serialize());
  });
  if (!battle) return;
  if (encounter) {
    Common::DungeonProperties properties(dungeon, *encounter, dungeon->EndTime);
    SendTo(number, static_cast<uint8_t>(DungeonOperationId::DungeonProperties), properties.Serialize());
  }
  // Wave 0 means that none has started, so there is nothing to announce.
  if (dungeon->CurrentWave > 0) {
    Common::DungeonStartWave running(dungeon, dungeon->CurrentWave);
    SendTo(number, static_cast<uint8_t>(DungeonOperationId::DungeonStartWave), running.Serialize());
  }
}

void DungeonAuthority::OnSpawnReady(int32_t number) {
  auto found = actors.find(number);
  // A repeated ready message from an actor that has its hero changes nothing, and nobody enters a
  // battle that has ended.
  if (found == actors.end() || found->second.Hero || ended) return;
  // What is queued goes out first, so that the newcomer's snapshot and the others' operations do not overlap.
  bridge->FlushOutgoingOperations();
  SendExisting(number);
  // Set after the snapshot and before the hero is added: earlier, dispatched operations could mix
  // with the snapshot; later, the actor would miss the spawn of its own hero.
  found->second.Ready = true;
  int level = 1;
  auto player = LoadPlayer(found->second.PlayerId, level);
  // The actor stays ready and goes on receiving the room's operations, but has no hero.
  if (!player) {
    Log::Warning("Room {}: actor {} has no stored player", room.Name, number);
    return;
  }
  CharacterFaction side = found->second.Side;
  // A defender who joins takes the defenders' ground; attackers come in where the dungeon places them.
  Common::Vector position =
      side == CharacterFaction::Defender ? dungeon->GetPVPSpawnPosition(side) : Common::Vector::InvalidVector();
  found->second.Hero = dungeon->AddPlayerCharacter(*player, number, side, position, level, {});
  // Sends the new hero out now instead of at the next Tick.
  bridge->FlushOutgoingOperations();
}

CharacterFaction DungeonAuthority::SideOf(int64_t playerId) {
  // Tested before the guilds, so the matched attacker attacks even when it shares the defender's
  // guild.
  if (!pvp || !defenderPlayerId || playerId == attackerPlayerId) return CharacterFaction::Attacker;
  if (playerId == *defenderPlayerId) return CharacterFaction::Defender;
  GuildBook guilds(database, server.Clock.UtcNow());
  auto own = guilds.MembershipOf(playerId), defending = guilds.MembershipOf(*defenderPlayerId);
  auto attacking = attackerPlayerId ? guilds.MembershipOf(*attackerPlayerId) : std::nullopt;
  // A mate of both sides helps the one who asked: the attacker.
  bool defendersMate = own && defending && own->GuildId == defending->GuildId;
  bool attackersMate = own && attacking && own->GuildId == attacking->GuildId;
  // With the attacker in guild 5 and the defender in guild 7, a player of 7 defends, while a
  // player of 5 or of no guild attacks. If both are in guild 5, a mate from 5 attacks.
  return defendersMate && !attackersMate ? CharacterFaction::Defender : CharacterFaction::Attacker;
}

// Translates an actor number into its hero's entity id; empty for an unknown actor or one without
// a hero.
std::optional<int32_t> DungeonAuthority::HeroOf(int32_t actor) const {
  auto found = actors.find(actor);
  if (found == actors.end() || !found->second.Hero) return std::nullopt;
  return found->second.Hero->Id;
}

bool DungeonAuthority::IsPlayerHero(int32_t entity) const {
  for (const auto& [number, actor] : actors)
    if (actor.Hero && actor.Hero->Id == entity) return true;
  return false;
}

bool DungeonAuthority::MayCounterFor(int32_t actor, int32_t entity) const {
  auto found = counters.find(actor);
  // Only the latest counter is kept per actor, and the limit is inclusive: with ticks of 0.5 s it
  // still holds after the sixth (3.0) and no longer after the seventh (3.5). Asking does not use
  // it up.
  return found != counters.end() && found->second.Entity == entity && found->second.Age <= kCounterWindow;
}

// False means that the payload could not be read or the bridge threw on it; the actor stays in the
// room either way.
bool DungeonAuthority::Execute(int32_t actor, uint8_t code, const Platform::ParameterTable& data) {
  Common::OperationData payload;
  try {
    payload = ToOperationData(data);
    bridge->HandleOperation(code, payload);
  } catch (const std::exception& error) {
    Log::Warning("Room {}: actor {} sent operation {} that does not read: {}", room.Name, actor, code, error.what());
    return false;
  }
  // Reached only when the bridge took the attack. Entry 1 is the target's entity id; noting it
  // replaces the actor's earlier counter and restarts the age at 0, which opens the window
  // MayCounterFor checks.
  if (code == kAttack && WasCountered(payload)) {
    const auto* target = payload.Find(1);
    if (const auto* id = target ? std::get_if<int32_t>(target) : nullptr) counters[actor] = Counter{*id, 0};
  }
  return true;
}

// The order matters: pending client operations run before the dungeon advances, so they count in
// this step, and the flush comes last, so that what the step and the waves caused goes out in the
// same tick. A counter noted just before a tick is aged by that tick's full length.
void DungeonAuthority::Tick(double seconds) {
  for (auto& [number, counter] : counters) counter.Age += seconds;
  bridge->ExecutePendingOperations();
  dungeon->Update(seconds);
  if (battle && fighting && !ended) UpdateWaves(seconds);
  bridge->FlushOutgoingOperations();
}

}  // namespace Orrindel::Server
