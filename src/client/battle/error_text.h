// The message of a caught failure, for the log lines of the battle flows.
#pragma once

#include <exception>
#include <string>

namespace Orrindel::Client {

inline std::string ErrorText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

}  // namespace Orrindel::Client
