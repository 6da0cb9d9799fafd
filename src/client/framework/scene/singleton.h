// The base of the client's managers that live as exactly one scene component for the whole run: the first
// Instance finds the component in the scene or makes a node "(singleton) Name" for it, and keeps that node
// across place loads. Once a manager of a type has been destroyed (the application is shutting down),
// Instance gives null for the rest of that application's run and after it, so late calls during teardown make
// no new manager; an application made later (a test binary makes one after another) gets managers of its own.
//
//   class InputManager : public Singleton<InputManager> { ... };
//   InputManager::Instance()->DisableInput();
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "base/log.h"
#include "base/type_name.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client {

namespace SingletonSupport {
// The scene of the running application; throws when there is none.
Platform::Scene& CurrentScene();
// The number of the running application; 0 when there is none.
uint64_t CurrentRun();
bool IsDevelopmentBuild();
void LogMoreThanOne();
}  // namespace SingletonSupport

template <class T>
class Singleton : public Platform::Component {
 public:
  static T* Instance() {
    if (quitRun) {
      uint64_t run = SingletonSupport::CurrentRun();
      if (run == 0 || run == *quitRun) return nullptr;
    }
    if (T* live = instance.Get()) return live;
    std::lock_guard lock(syncRoot);
    Platform::Scene& scene = SingletonSupport::CurrentScene();
    if (!instance) instance = Platform::HandleOf(scene.FindFirst<T>());
    if (scene.FindAll<T>(true).size() > 1) {
      SingletonSupport::LogMoreThanOne();
      return instance.Get();
    }
    if (!instance) {
      Platform::Node& node = scene.CreateNode(fmt::format("(singleton) {}", SimpleTypeName<T>()));
      T& created = node.AddComponent<T>();
      // Creation hooks may have read Instance already and found this one.
      instance = Platform::HandleOf(&created);
      node.SetPersistent(true);
    } else {
      instance->GetNode().SetPersistent(true);
    }
    return instance.Get();
  }

  // Makes sure the manager exists and has run its creation hooks.
  void Init() {}

  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (!SingletonSupport::IsDevelopmentBuild()) return;
    ::Orrindel::Log::Info("{}", FormattedLog(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static std::string FormattedLog(fmt::format_string<Args...> format, Args&&... args) {
    return fmt::format("[{}] {}", SimpleTypeName<T>(), fmt::format(format, std::forward<Args>(args)...));
  }

 protected:
  // A manager that overrides this calls it too.
  void OnDestroyed() override { quitRun = SingletonSupport::CurrentRun(); }

 private:
  static inline Platform::Handle<T> instance;
  static inline std::recursive_mutex syncRoot;
  static inline std::optional<uint64_t> quitRun;  // the run whose manager of this type was destroyed
};

}  // namespace Orrindel::Client
