// Reports an error that the server's operators should see, as an error text and a stack trace, to the game
// server. Each report is a promise that resolves when the server has acknowledged it; it never rejects (a
// failed request shows the request layer's alert and the promise stays pending).
#pragma once

#include <exception>
#include <string>

#include "base/promise.h"

namespace Orrindel::Client {

struct DebugUtils {
  // The trace is the stack that a VarnException captured when it was made. C++ keeps no stack of where an
  // exception was thrown, so another kind sends an empty trace.
  static Promise<void> LogClientError(std::exception_ptr error);
  static Promise<void> LogClientError(const std::string& error, const std::string& trace);
};

}  // namespace Orrindel::Client
