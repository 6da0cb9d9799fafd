// The seam between one dungeon and the realtime room that carries it. Every action the dungeon executes is
// serialized at once into an outgoing operation and sent at the end of the frame; every operation the room
// delivers becomes an action that waits in the incoming queue until the dungeon is ready for it. The room client
// builds one bridge per dungeon, owns it, feeds it and drives its two per-frame steps; the bridge knows nothing
// of the transport.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "common/simulation/actions/synchronized_action.h"

namespace Orrindel::Common {

// A further producer of actions for codes the bridge does not know.
class NetworkOperationHandler {
 public:
  virtual ~NetworkOperationHandler() = default;
  // Null: not mine.
  virtual std::shared_ptr<SynchronizedAction> HandleOperation(uint8_t id, const OperationData& data) = 0;
};

class NetworkBridge {
 public:
  struct OutgoingOperation {
    uint8_t opId = 0;
    OperationData data;
  };
  // A routine that sends one operation.
  using OperationSendDelegate = Delegate<uint8_t, const OperationData&>;
  // Builds an empty action of one class, for a received operation.
  using ActionGenerator = std::shared_ptr<SynchronizedAction> (*)(const std::shared_ptr<Common::Dungeon>&);

  explicit NetworkBridge(std::shared_ptr<Common::Dungeon> dungeon);
  ~NetworkBridge();
  NetworkBridge(const NetworkBridge&) = delete;
  NetworkBridge& operator=(const NetworkBridge&) = delete;

  // The routines that send one operation; with none subscribed, flushed operations are dropped.
  Event<uint8_t, const OperationData&> OperationDispatch;

  // Rebuilds and queues a received operation. A code nobody knows is dropped silently; a payload that does not
  // read throws, and nothing is queued.
  void HandleOperation(uint8_t id, const OperationData& data);
  // One validation pass, at the start of a frame: waiting actions stay queued in their order, ahead of later
  // arrivals. An action whose validation or execution fails is logged and dropped; the pass goes on.
  void ExecutePendingOperations();
  // Sends everything queued this frame, in order of execution.
  void FlushOutgoingOperations();

  void QueueOutgoingOperation(const SynchronizedAction& action);
  void SendOperation(const OutgoingOperation& operation);
  // Subscribed to the dungeon's broadcast of every executed action.
  void OnActionExecuted(const std::shared_ptr<SynchronizedAction>& action);

  void AddOperationHandler(const std::shared_ptr<NetworkOperationHandler>& handler);
  void RemoveOperationHandler(const std::shared_ptr<NetworkOperationHandler>& handler);

  const std::shared_ptr<Common::Dungeon>& Dungeon() const { return dungeon; }
  size_t IncomingCount() const { return incomingOperations.size(); }
  size_t OutgoingCount() const { return outgoingOperations.size(); }
  // Which class each accepted code becomes, in order of registration; shared by all bridges.
  static const OrderedMap<DungeonOperationId, ActionGenerator>& OperationFactory();

 private:
  std::shared_ptr<Common::Dungeon> dungeon;
  std::vector<std::shared_ptr<NetworkOperationHandler>> operationHandlers;
  std::vector<std::shared_ptr<SynchronizedAction>> incomingOperations;
  std::vector<std::shared_ptr<SynchronizedAction>> processingIncomingOperations;
  std::vector<OutgoingOperation> outgoingOperations;
  std::vector<OutgoingOperation> processingOutgoingOperations;
};

}  // namespace Orrindel::Common
