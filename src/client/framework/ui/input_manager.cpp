#include "client/framework/ui/input_manager.h"

#include "platform/app/application.h"

namespace Orrindel::Client {

void InputManager::EnableInput() {
  if (auto* app = Platform::Application::Current()) app->GetInput().SetSuspended(false);
}

void InputManager::DisableInput() {
  if (auto* app = Platform::Application::Current()) app->GetInput().SetSuspended(true);
}

}  // namespace Orrindel::Client
