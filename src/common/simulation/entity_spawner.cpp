/*
 * Connects two named events on the dungeon's bus to the creation of entities. Each handler checks
 * the sender, unpacks the parameters, locks the dungeon and only then creates something.
 * Construction subscribes to nothing: AddListeners has to be called once a shared_ptr owns the
 * spawner, because the callbacks reach it through a weak pointer to itself. An area ends up in a
 * spawn action, while a summon is left to one call on the dungeon.
 */
#include "common/simulation/entity_spawner.h"

#include "base/error.h"
#include "common/foundation/event_manager.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_area_actions.h"
#include "common/simulation/skill_area_behavior.h"
#include "common/simulation/skill_executors.h"

namespace Orrindel::Common {
namespace {

// Tags that tell the two listeners of one spawner apart.
constexpr int kAreaTag = 1;
// The listeners are given the addresses of these constants, so the two must remain separate
// objects; their values are not read here.
constexpr int kSummonTag = 2;

// A null sender fails the cast too, and so throws the same InvalidCastError as a sender of another
// class.
Character& Requestor(Object* sender) {
  auto* character = dynamic_cast<Character*>(sender);
  if (!character) throw InvalidCastError("A spawn request must come from a character.");
  return *character;
}

// The pointer form of any_cast gives null on a mismatch instead of throwing. The match is on the
// exact type, so a pointer to T or a class derived from T is refused. The result refers into the
// event's argument and must not outlive it.
template <class T>
const T& Parameters(const std::any& data) {
  if (!data.has_value()) throw NullReferenceError("A spawn request without its parameters.");
  const T* parameters = std::any_cast<T>(&data);
  if (!parameters) throw InvalidCastError("A spawn request with parameters of another kind.");
  return *parameters;
}

}  // namespace

EntitySpawner::EntitySpawner(const std::shared_ptr<Dungeon>& d) : dungeon(d) {}

EntitySpawner::~EntitySpawner() { RemoveListeners(); }

void EntitySpawner::AddListeners() {
  auto d = dungeon.lock();
  if (!d) return;
  // A strong pointer in the callbacks would let the bus keep the spawner alive, and its
  // destructor, which unsubscribes, would not run. Without a shared owner this weak pointer is
  // empty and both callbacks do nothing.
  std::weak_ptr<EntitySpawner> self = weak_from_this();
  d->EventManager.AddListener(SkillAreaSpawnRequest,
                              EventManager::HandleEventDelegate::Of(
                                  this,
                                  [self](std::string_view name, Object* sender, const std::any& data) {
                                    if (auto spawner = self.lock())
                                      spawner->OnSkillAreaSpawnRequest(name, sender, data);
                                  },
                                  &kAreaTag));
  d->EventManager.AddListener(SummonSpawnRequest,
                              EventManager::HandleEventDelegate::Of(
                                  this,
                                  [self](std::string_view name, Object* sender, const std::any& data) {
                                    if (auto spawner = self.lock()) spawner->OnSummonSpawnRequest(name, sender, data);
                                  },
                                  &kSummonTag));
}

void EntitySpawner::RemoveListeners() {
  auto d = dungeon.lock();
  if (!d) return;
  // Lambdas cannot be compared, so an empty callable is passed; the owner and the tag must be the
  // same pair that AddListeners used.
  d->EventManager.RemoveListener(SkillAreaSpawnRequest, EventManager::HandleEventDelegate::Of(this, {}, &kAreaTag));
  d->EventManager.RemoveListener(SummonSpawnRequest, EventManager::HandleEventDelegate::Of(this, {}, &kSummonTag));
}

void EntitySpawner::OnSkillAreaSpawnRequest(std::string_view, Object* sender, const std::any& data) {
  Character& caster = Requestor(sender);
  const auto& parameters = Parameters<SkillAreaSpawnParameters>(data);
  auto d = dungeon.lock();
  if (!d) return;
  auto area = d->InstantiateSkillArea(parameters.Definition, parameters.Position, caster.Id, caster.FactionId,
                                      parameters.Power);
  // The duration goes only to the behaviour. The spawn action does not carry it, so the countdown
  // exists on this side alone.
  d->AttachBehavior(area, std::make_shared<SkillAreaBehavior>(area, parameters.Duration));
  d->ExecuteAction(std::make_shared<SkillAreaSpawn>(area));
}

void EntitySpawner::OnSummonSpawnRequest(std::string_view, Object* sender, const std::any& data) {
  Character& summoner = Requestor(sender);
  const auto& parameters = Parameters<SummonParameters>(data);
  auto d = dungeon.lock();
  if (!d) return;
  // Level, id and faction are taken from the summoner as they stand at the request.
  d->SpawnCharacter(parameters.Definition, summoner.Level, summoner.Id, summoner.FactionId, parameters.Position,
                    parameters.Lifespan, false);
}

}  // namespace Orrindel::Common
