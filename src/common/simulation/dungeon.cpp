/*
 * Registers, ticks and removes a room's characters and the behaviours that drive them, and keeps
 * the wave, bounds and winner. A character is first instantiated, which uses up an id, and then
 * added, which hooks the dungeon's handlers, enters it in the registry and puts it on the tick
 * list. Removal takes it off both and detaches its behaviour. What is removed during a tick keeps
 * its queued actions until the outermost Update has finished. State is written before the matching
 * event is raised, so handlers read the new values.
 */
#include "common/simulation/dungeon.h"

#include <fmt/format.h>

#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/entity_behavior.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_area.h"

namespace Orrindel::Common {

// "crypt`17`x" gives definition "crypt" and instance "17". "crypt" alone leaves the instance
// absent, while "crypt`" gives one that is present but empty.
Dungeon::DungeonInstance::DungeonInstance(std::string_view text) {
  size_t first = text.find(InstanceDelimiter);
  DefinitionId = std::string(text.substr(0, first));
  if (first == std::string_view::npos) return;
  std::string_view rest = text.substr(first + 1);
  InstanceId = std::string(rest.substr(0, rest.find(InstanceDelimiter)));
}

// An absent instance is written like an empty one, so reading the text back gives an empty
// instance, which does not compare equal to the absent one.
std::string Dungeon::DungeonInstance::ToInstanceId() const {
  return fmt::format(IdFormat, DefinitionId, InstanceDelimiter, InstanceId.value_or(""));
}

std::string Dungeon::DungeonInstance::ToString() const { return InstanceId ? ToInstanceId() : DefinitionId; }

// Built from the same two members that equality compares, so equal instances have equal hashes.
size_t Dungeon::DungeonInstance::Hash() const {
  size_t hash = 8993 + 23 * std::hash<std::string>{}(DefinitionId);
  if (InstanceId) hash += std::hash<std::string>{}(*InstanceId);
  return hash;
}

Dungeon::Dungeon(std::string_view dungeonId) : Dungeon(DungeonInstance(dungeonId)) {}

Dungeon::Dungeon(DungeonInstance dungeonInstance) : Instance(std::move(dungeonInstance)) {
  definition = Tuning::IndexDefById(Tuning::Current()->DungeonDefinitions, Instance.DefinitionId);
  SetBounds(*definition);
}

Dungeon::~Dungeon() {
  // Queued callbacks capture the characters they act on, and characters hold their targets and threats: break
  // those links so that whatever only the dungeon kept alive is freed with it.
  Characters.ForEach([](const CharacterPtr& c) { c->ReleaseLinks(); });
  // An area's queued skill impacts hold the area itself and their targets.
  SkillAreas.ForEach([](const std::shared_ptr<SkillArea>& area) { area->ClearQueuedActions(); });
  // These have already left the registries, so the walks above do not reach them. The list can
  // hold entries here when a tick ended with an exception.
  for (auto& entity : removedThisTick) entity->ClearQueuedActions();
}

bool Dungeon::IsPVP() const {
  return definition->Type == DungeonDefinition::DungeonType::PvPTeam ||
         definition->Type == DungeonDefinition::DungeonType::PvPSolo;
}

// A definition without wave positions fights in the whole room. Otherwise the area is centred on
// the wave's X and keeps the room's full height: with positions 10 and 30, width 8 and wave 2, it
// runs from 26 to 34.
BoundingBox Dungeon::BattleBounds() const {
  const auto& positions = definition->WavePositions;
  if (!positions || positions->empty()) return Bounds;
  int count = static_cast<int>(positions->size());
  // Waves count from 1. The clamp gives wave 0 the first position and any wave past the end the
  // last one.
  int index = std::clamp(CurrentWave - 1, 0, count - 1);
  double x = (*positions)[static_cast<size_t>(index)];
  double half = definition->BattleAreaWidth * 0.5;
  return BoundingBox(Vector(x - half, Bounds.Min.Y), Vector(x + half, Bounds.Max.Y));
}

// The id is advanced only after Create has returned, so a failed creation uses none up. The
// dungeon must already be held by a shared_ptr, as shared_from_this throws otherwise.
Dungeon::CharacterPtr Dungeon::InstantiateCharacter(std::shared_ptr<CharacterDefinition> def, int level, int faction) {
  CharacterPtr c = Character::Create(nextEntityId, level, std::move(def), shared_from_this());
  ++nextEntityId;
  c->FactionId = faction;
  return c;
}

Dungeon::CharacterPtr Dungeon::InstantiatePlayerCharacter(const Player& player, int actorNumber, int faction,
                                                          int level) {
  CharacterPtr c = Character::Create(nextEntityId, level, player, shared_from_this());
  ++nextEntityId;
  c->FactionId = faction;
  c->ActorId = actorNumber;
  c->SetInitialPosition(GetRandomPositionNear(definition->SpawnPosition, 1.0, 1.0, true));
  return c;
}

void Dungeon::AddCharacter(const CharacterPtr& c, AdditionReason reason) {
  // Held weakly, so that the characters' events do not keep the dungeon alive.
  std::weak_ptr<Dungeon> self = weak_from_this();
  c->OnFaint.Add(self, &Dungeon::CharacterFainted);
  c->OnEmote.Add(self, &Dungeon::CharacterEmoted);
  c->OnHealthDepleted.Add(self, &Dungeon::CharacterHealthDepleted);
  Characters.Add(c);
  c->SetRemoved(false);
  updateManager.AddUpdateable(c);
  OnCharacterAdded(c, reason);
}

// Unknown ids are ignored, so removing a character twice raises one event. By the time OnRemove
// runs, the character is out of the registry and its behaviour is detached.
void Dungeon::RemoveCharacter(const CharacterPtr& c, RemovalReason reason) {
  if (!Characters.ContainsId(c->Id)) return;
  Characters.Remove(c);
  updateManager.RemoveUpdateable(c.get());
  RemoveBehavior(*c);
  c->OnRemove();
  ReleaseRemoved(c);
  OnCharacterRemoved(c, reason);
}

void Dungeon::ReleaseRemoved(const std::shared_ptr<DungeonEntity>& entity) {
  entity->SetRemoved(true);
  // A removed entity may still be updated once by the running tick, so its queue goes when the tick ends.
  if (updating)
    removedThisTick.push_back(entity);
  else
    entity->ClearQueuedActions();
}

void Dungeon::RemoveAllCharacters() {
  for (const CharacterPtr& c : Characters.GetAll()) RemoveCharacter(c, RemovalReason::Despawn);
}

// An entity has at most one behaviour; a second is refused before anything is changed. The
// behaviour is ticked as an entry of its own, apart from its entity.
void Dungeon::AttachBehavior(const std::shared_ptr<DungeonEntity>& entity, std::shared_ptr<EntityBehavior> behavior) {
  if (behaviors.contains(entity.get()))
    throw InvalidOperationError("An item with the same key has already been added. Key: " + std::to_string(entity->Id));
  behaviors.emplace(entity.get(), behavior);
  updateManager.AddUpdateable(std::move(behavior));
}

void Dungeon::RemoveBehavior(const DungeonEntity& entity) {
  auto found = behaviors.find(&entity);
  if (found == behaviors.end()) return;
  // Moved out of the map so that it lives until OnDetached has returned, and erased first so that
  // GetBehavior no longer finds it during that call.
  std::shared_ptr<EntityBehavior> behavior = std::move(found->second);
  behaviors.erase(found);
  updateManager.RemoveUpdateable(behavior.get());
  behavior->OnDetached();
}

std::shared_ptr<EntityBehavior> Dungeon::GetBehavior(const DungeonEntity& entity) const {
  auto found = behaviors.find(&entity);
  return found == behaviors.end() ? nullptr : found->second;
}

std::shared_ptr<CharacterAI> Dungeon::GetCharacterAI(const Character& c) const {
  std::shared_ptr<EntityBehavior> behavior = GetBehavior(c);
  if (!behavior) return nullptr;
  return Links::AsCharacterAI(behavior);
}

// An Update called from inside a running one only ticks; the outermost call does the clean-up.
// After an exception the flag is reset, or later removals would go on being put off, and the
// entities already waiting are handled by the next tick that completes.
void Dungeon::Update(double dt) {
  bool outer = !updating;
  updating = true;
  try {
    updateManager.ExecuteUpdate(dt);
  } catch (...) {
    if (outer) updating = false;
    throw;
  }
  if (!outer) return;
  updating = false;
  // Taken into a local list, so the member is already empty while the queues are being cleared.
  auto removed = std::move(removedThisTick);
  removedThisTick.clear();
  // A character added back during the same tick keeps its queue. Identity is compared as well as
  // the id, so another object under that id does not spare the removed one.
  for (auto& entity : removed)
    if (!Characters.ContainsId(entity->Id) || Characters.Get(entity->Id) != entity) entity->ClearQueuedActions();
}

void Dungeon::ExecuteAction(const std::shared_ptr<SynchronizedAction>& action) {
  Links::Execute(*action);
  OnActionBroadcast(action);
}

void Dungeon::SetBounds(const DungeonDefinition& dungeonDef) {
  Bounds = BoundingBox(Vector(dungeonDef.Width.Min, dungeonDef.Height.Min),
                       Vector(dungeonDef.Width.Max, dungeonDef.Height.Max));
}

void Dungeon::StartWave(int waveNumber) {
  // BattleBounds depends on this, so handlers of the event already get the new wave's area.
  CurrentWave = waveNumber;
  OnWaveStarted(*this, waveNumber);
}

// Handlers get the finished wave as an argument, because CurrentWave is already 0 and BattleBounds
// is back at the first position.
void Dungeon::ClearWave(int waveNumber, CharacterFaction winner) {
  CurrentWave = 0;
  EndTime = 0;
  OnWaveCleared(*this, waveNumber, winner);
}

// The wave count is only passed on to the handlers; the end time is also kept.
void Dungeon::SetProperties(int waveCount, int64_t endTime) {
  EndTime = endTime;
  OnSetProperties(*this, waveCount, endTime);
}

void Dungeon::EndDungeon(int winner) {
  // -1 stands for a battle still running, so it must not be passed as a winner. Later calls do
  // nothing, even with another winner.
  if (winningFaction != -1) return;
  winningFaction = winner;
  OnDungeonEnded(*this, winner);
}

}  // namespace Orrindel::Common
