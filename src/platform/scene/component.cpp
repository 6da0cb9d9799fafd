/*
 * Carries out a component's requests by passing them on: enabling goes to Lifecycle, routines and
 * destruction to the scene reached through the owning node. It also names component types and
 * turns an exception from a hook into a log line. The calls that reach the scene need node to be
 * set.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/log.h"
#include "platform/scene/component_types.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {

Scene& Component::GetScene() const { return node->GetScene(); }
const Clock& Component::GetClock() const { return node->GetScene().GetClock(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  value ? Lifecycle::Enable(*this) : Lifecycle::Disable(*this);
}

bool Component::IsLive() const { return enabled && created && !IsDestroyed() && node->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !node->ActiveInHierarchy()) {
    Log::Error("A routine of {} cannot start because its node '{}' is inactive", TypeName(), node->Path());
    return 0;
  }
  // The component is passed as the owner, the key by which StopAllRoutines later finds the
  // routine.
  return GetScene().Routines().Start(this, routine.Release());
}

void Component::StopRoutine(RoutineId id) { GetScene().Routines().Stop(id); }
void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

std::string Component::TypeName() const {
  // An unregistered type gets the name of a registered base if it has one; the C++ name is the
  // last resort.
  if (const ComponentType* type = ComponentTypes::Of(*this)) return type->Name;
  int status = 0;
  // The demangler returns memory from malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? name.get() : typeid(*this).name();
}

void Component::Destroy() { GetScene().Destroy(*this); }

// The error must hold an exception, as it is rethrown to learn its type; component may be null,
// which leaves type and node out of the message.
void LogHookFailure(std::string_view what, const Component* component, std::exception_ptr error) {
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const VarnException& e) {
    message = std::string(e.what()) + "\n" + e.StackTrace();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "an exception of unknown type";
  }
  if (component)
    Log::Error("{} of {} on '{}' threw: {}", what, component->TypeName(), component->GetNode().Path(), message);
  else
    Log::Error("{} threw: {}", what, message);
}

}  // namespace Orrindel::Platform
