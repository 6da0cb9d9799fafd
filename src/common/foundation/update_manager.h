// The tick list that a dungeon runs once per frame: everything added is updated in order of addition. Each
// tick walks a snapshot that holds its members, so a member may add or remove others, or be removed, during
// the tick: an added one is first updated next tick, a removed one later in the snapshot still this tick.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Orrindel::Common {

enum class UpdatePriority : uint8_t { High = 0, Normal = 1, Low = 2 };

class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  // dt: the time since the previous tick, in seconds.
  virtual void Update(double dt) = 0;
  // Reported but not consulted by the tick.
  virtual UpdatePriority GetPriority() const = 0;
};

class UpdateManager {
 public:
  // Appends without a duplicate check: an object added twice is updated twice.
  void AddUpdateable(std::shared_ptr<IUpdateable> updateable);
  // Removes the first occurrence; nothing when absent.
  void RemoveUpdateable(const IUpdateable* updateable);
  void ExecuteUpdate(double dt);

  size_t Count() const { return updateables.size(); }

 private:
  std::vector<std::shared_ptr<IUpdateable>> updateables;
};

}  // namespace Orrindel::Common
