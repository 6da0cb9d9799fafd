/*
 * Both methods set the enabled state of the event system's current input module through one
 * helper, which looks the application up on each call.
 */
#include "client/framework/ui/input_manager.h"

#include "platform/app/application.h"
#include "platform/ui/event_system.h"

namespace Orrindel::Client {
namespace {

void SetModuleEnabled(bool enabled) {
  if (auto* app = Platform::Application::Current()) app->Events().CurrentInputModule().SetEnabled(enabled);
}

}  // namespace

void InputManager::EnableInput() { SetModuleEnabled(true); }

void InputManager::DisableInput() { SetModuleEnabled(false); }

}  // namespace Orrindel::Client
