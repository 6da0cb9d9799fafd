#include "client/framework/tasks/progress_list.h"

namespace Orrindel::Client {

Platform::Routine ProgressList::Start() {
  // The count as it stands now; an operation added later is run but counted by nobody.
  const auto count = static_cast<float>(operations.size());
  for (size_t i = 0; i < operations.size(); ++i) {
    std::shared_ptr<ProgressOperation> operation = operations[i];
    if (Platform::Component* owner = caller.Get()) owner->StartRoutine(operation->Execute());
    while (!operation->IsDone) {
      Progress = operation->Progress / count;
      co_await Platform::NextFrame();
    }
  }
}

}  // namespace Orrindel::Client
