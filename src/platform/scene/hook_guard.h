// The frame loop's safety net: a hook, routine or handler that throws is logged with its component and node,
// and the loop goes on with the next one.
#pragma once

#include <exception>
#include <string_view>

namespace Orrindel::Platform {

class Component;

void LogHookFailure(std::string_view what, const Component* component, std::exception_ptr error);

template <class Fn>
void GuardHook(std::string_view what, const Component* component, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    LogHookFailure(what, component, std::current_exception());
  }
}

}  // namespace Orrindel::Platform
