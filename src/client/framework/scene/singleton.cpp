/*
 * Gives the Singleton template its access to the running application and the configuration, so
 * that its header includes neither.
 */
#include "client/framework/scene/singleton.h"

#include "base/error.h"
#include "client/framework/config/configuration_manager.h"
#include "platform/app/application.h"

namespace Orrindel::Client::SingletonSupport {

Platform::Scene& CurrentScene() {
  auto* app = Platform::Application::Current();
  if (!app) throw InvalidOperationError("A scene manager was asked for with no application running.");
  return app->GetScene();
}

uint64_t CurrentRun() {
  auto* app = Platform::Application::Current();
  // Instance reads 0 as no application and returns null for a destroyed manager's type, before
  // reaching CurrentScene, which would throw.
  return app ? app->Number() : 0;
}

bool IsDevelopmentBuild() { return ConfigurationManager::Instance().IsDevelopmentBuild(); }

void LogMoreThanOne() {
  Log::Error(
      "Something went really wrong - there should never be more than 1 singleton! Reopening the scene might fix it.");
}

}  // namespace Orrindel::Client::SingletonSupport
