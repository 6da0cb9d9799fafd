// Routines run one after the other with a shared progress, for work that reports how far it has come (a
// sequence of loads, say). Whoever runs an operation's routine writes its Progress and IsDone. The list starts
// each routine on its caller, so they all end with the caller's object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Orrindel::Client {

class ProgressOperation {
 public:
  explicit ProgressOperation(std::function<Platform::Routine()> callback) : callback(std::move(callback)) {}

  float Progress = 0;  // 0 to 1
  bool IsDone = false;

  Platform::Routine Execute() const { return callback(); }

 private:
  std::function<Platform::Routine()> callback;
};

class ProgressList {
 public:
  explicit ProgressList(Platform::Component& caller) : caller(Platform::HandleOf(&caller)) {}

  void AddOperation(std::shared_ptr<ProgressOperation> operation) { operations.push_back(std::move(operation)); }
  // Runs the operations in the order added, each started on the caller; while one runs, Progress is its own
  // progress over the number of operations. Ends once the last has reported done. The list must outlive it.
  Platform::Routine Start();

  float Progress = 0;

 private:
  Platform::Handle<Platform::Component> caller;
  std::vector<std::shared_ptr<ProgressOperation>> operations;
};

}  // namespace Orrindel::Client
