/*
 * Turns a caught exception into a message and a trace, then sends both through the session's REST
 * client. The exception overload only unpacks its argument and hands over to the text overload.
 */
#include "client/session/debug_utils.h"

#include "base/error.h"
#include "client/net/session_records.h"
#include "client/session/game_controller.h"

namespace Orrindel::Client {

Promise<void> DebugUtils::LogClientError(std::exception_ptr error) {
  std::string message, trace;
  try {
    // Rethrowing is the way to reach the object behind an exception_ptr, which must not be null.
    // Handlers are tried in order, so the one that can supply a trace stands first.
    std::rethrow_exception(error);
  } catch (const VarnException& e) {
    message = e.what();
    trace = e.StackTrace();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown error";
  }
  return LogClientError(message, trace);
}

Promise<void> DebugUtils::LogClientError(const std::string& error, const std::string& trace) {
  Promise<void> acknowledged;
  GameController::Server().LogClientError(error, trace,
                                          [acknowledged](const StatusResponse&) { acknowledged.Resolve(); });
  return acknowledged;
}

}  // namespace Orrindel::Client
