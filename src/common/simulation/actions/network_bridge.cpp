/*
 * Received codes are looked up in one shared table and then offered to the added handlers; the
 * resulting action is read at once but validated only in ExecutePendingOperations. Outgoing work
 * starts at the dungeon's broadcast, which the constructor joins and the destructor leaves, and
 * waits serialized until FlushOutgoingOperations. Each direction swaps its queue with a second
 * vector before walking it, so whatever is queued during the walk lands in the other list.
 */
#include "common/simulation/actions/network_bridge.h"

#include <algorithm>
#include <exception>

#include "base/log.h"
#include "common/simulation/actions/character_appearance_actions.h"
#include "common/simulation/actions/character_attack.h"
#include "common/simulation/actions/character_interaction_actions.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/actions/character_status_actions.h"
#include "common/simulation/actions/dungeon_actions.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_area_actions.h"

namespace Orrindel::Common {

namespace {

// A constructor has no address, so this gives each action class a plain function that fits
// ActionGenerator.
template <class T>
std::shared_ptr<SynchronizedAction> Make(const std::shared_ptr<Common::Dungeon>& d) {
  return std::make_shared<T>(d);
}

std::shared_ptr<SynchronizedAction> MakeSkillAction(const std::shared_ptr<Common::Dungeon>& d) {
  return Links::ReceivedCharacterSkill(d);
}

// A code with no entry here, such as 115 or 140, is left to the handlers in HandleOperation.
OrderedMap<DungeonOperationId, NetworkBridge::ActionGenerator> BuildFactory() {
  using O = DungeonOperationId;
  OrderedMap<O, NetworkBridge::ActionGenerator> f;
  f.Set(O::CharacterSpawn, &Make<CharacterSpawn>);
  f.Set(O::CharacterDespawn, &Make<CharacterDespawn>);
  f.Set(O::CharacterRespawn, &Make<CharacterRespawn>);
  f.Set(O::CharacterMove, &Make<CharacterMove>);
  f.Set(O::CharacterTeleport, &Make<CharacterTeleport>);
  f.Set(O::CharacterCancelMove, &Make<CharacterCancelMove>);
  f.Set(O::CharacterAttack, &Make<CharacterAttack>);
  f.Set(O::CharacterSkill, &MakeSkillAction);
  f.Set(O::CharacterFaint, &Make<CharacterFaint>);
  f.Set(O::CharacterChangeCustomizations, &Make<CharacterChangeCustomizations>);
  f.Set(O::CharacterEquip, &Make<CharacterEquip>);
  f.Set(O::CharacterUnequip, &Make<CharacterUnequipSlot>);
  f.Set(O::CharacterUpdateItemVisibility, &Make<CharacterUpdateItemVisibility>);
  f.Set(O::CharacterEmote, &Make<CharacterEmote>);
  f.Set(O::CharacterInteractionStart, &Make<CharacterInteractionStart>);
  f.Set(O::CharacterInteractionFinish, &Make<CharacterInteractionFinish>);
  f.Set(O::CharacterInteractionStop, &Make<CharacterInteractionStop>);
  f.Set(O::CharacterRevive, &Make<CharacterRevive>);
  f.Set(O::CharacterRest, &Make<CharacterRest>);
  f.Set(O::CharacterMessage, &Make<CharacterMessage>);
  f.Set(O::CharacterSendEvent, &Make<CharacterSendEvent>);
  f.Set(O::CharacterAddStatusEffect, &Make<CharacterAddStatusEffect>);
  f.Set(O::CharacterRemoveStatusEffect, &Make<CharacterRemoveStatusEffect>);
  f.Set(O::CharacterActivate, &Make<CharacterActivate>);
  f.Set(O::SkillAreaSpawn, &Make<SkillAreaSpawn>);
  f.Set(O::SkillAreaDespawn, &Make<SkillAreaDespawn>);
  f.Set(O::SkillAreaSkill, &Make<SkillAreaSkillAction>);
  f.Set(O::DungeonStartWave, &Make<DungeonStartWave>);
  f.Set(O::DungeonClearWave, &Make<DungeonClearWave>);
  f.Set(O::DungeonEnd, &Make<DungeonEnd>);
  f.Set(O::DungeonSpawnLootForCharacter, &Make<DungeonSpawnLootForCharacter>);
  f.Set(O::DungeonProperties, &Make<DungeonProperties>);
  f.Set(O::DungeonJoin, &Make<DungeonJoin>);
  f.Set(O::DungeonPreBattleAction, &Make<DungeonPreBattleAction>);
  f.Set(O::TeamRespawnStart, &Make<TeamRespawnStart>);
  f.Set(O::BattleReady, &Make<BattleReady>);
  return f;
}

}  // namespace

const OrderedMap<DungeonOperationId, NetworkBridge::ActionGenerator>& NetworkBridge::OperationFactory() {
  // Built on the first call; the returned reference stays valid for every bridge.
  static const auto factory = BuildFactory();
  return factory;
}

// The body uses the member, since the parameter has been moved from; the dungeon must not be null.
NetworkBridge::NetworkBridge(std::shared_ptr<Common::Dungeon> d) : dungeon(std::move(d)) {
  dungeon->OnActionBroadcast.Add(this, &NetworkBridge::OnActionExecuted);
}

// The subscription holds a bare pointer to this bridge, so it has to go before the bridge does;
// the shared member keeps the dungeon alive until then.
NetworkBridge::~NetworkBridge() { dungeon->OnActionBroadcast.RemoveTarget(this); }

void NetworkBridge::HandleOperation(uint8_t id, const OperationData& data) {
  std::shared_ptr<SynchronizedAction> action;
  // Any byte may be cast, as the enum's underlying type is uint8_t: 126 finds DungeonStartWave,
  // while 250 finds nothing.
  if (auto* generator = OperationFactory().Find(static_cast<DungeonOperationId>(id))) action = (*generator)(dungeon);
  // Handlers are asked in the order they were added and the first non-null action wins; a code
  // found in the table never reaches them.
  for (size_t i = 0; !action && i < operationHandlers.size(); ++i)
    action = operationHandlers[i]->HandleOperation(id, data);
  if (!action) return;
  // This also runs on actions made by a handler, although the handler has already been given the
  // data. It comes before queuing so that a throw leaves the queue as it was.
  action->Deserialize(data);
  incomingOperations.push_back(std::move(action));
}

void NetworkBridge::ExecutePendingOperations() {
  processingIncomingOperations.clear();
  // Waiting actions can now be appended without disturbing the loop, and each is validated once
  // per pass. With A, B, C queued and only B waiting, the next pass starts with B, followed by
  // whatever arrived since.
  processingIncomingOperations.swap(incomingOperations);
  for (const auto& action : processingIncomingOperations) {
    // The try sits inside the loop so that a failure costs one action, not the rest of the pass.
    // Changes made before the throw are not rolled back.
    try {
      switch (action->Validate()) {
        case SynchronizedAction::ValidationStatus::Wait: incomingOperations.push_back(action); break;
        // Execute is called directly, not through Dungeon::ExecuteAction, which would report the
        // received action for sending again.
        case SynchronizedAction::ValidationStatus::Execute: action->Execute(); break;
        case SynchronizedAction::ValidationStatus::Dismiss: break;
      }
    } catch (const std::exception& error) {
      Log::Error("Dropped the received operation {}: {}", ToByte(action->Id()), error.what());
    }
  }
  // Releases the finished actions now instead of holding them until the next pass.
  processingIncomingOperations.clear();
}

void NetworkBridge::FlushOutgoingOperations() {
  processingOutgoingOperations.clear();
  // An operation queued by a subscriber while this batch is being sent goes out with the next
  // flush.
  processingOutgoingOperations.swap(outgoingOperations);
  for (const auto& operation : processingOutgoingOperations) SendOperation(operation);
  processingOutgoingOperations.clear();
}

// The payload must be taken here, not at the flush, because later actions in the same frame may
// change the state it describes.
void NetworkBridge::QueueOutgoingOperation(const SynchronizedAction& action) {
  outgoingOperations.push_back(OutgoingOperation{ToByte(action.Id()), action.Serialize()});
}

void NetworkBridge::SendOperation(const OutgoingOperation& operation) {
  if (OperationDispatch.Count() > 0) OperationDispatch(operation.opId, operation.data);
}

void NetworkBridge::OnActionExecuted(const std::shared_ptr<SynchronizedAction>& action) {
  QueueOutgoingOperation(*action);
}

void NetworkBridge::AddOperationHandler(const std::shared_ptr<NetworkOperationHandler>& handler) {
  operationHandlers.push_back(handler);
}

// Matches by pointer and removes the first match only, so a handler added twice stays registered
// once; an unknown handler is ignored.
void NetworkBridge::RemoveOperationHandler(const std::shared_ptr<NetworkOperationHandler>& handler) {
  auto found = std::find(operationHandlers.begin(), operationHandlers.end(), handler);
  if (found != operationHandlers.end()) operationHandlers.erase(found);
}

}  // namespace Orrindel::Common
