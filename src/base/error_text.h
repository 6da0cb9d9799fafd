// The message of a caught failure, for a log line: what a std::exception says, else "unknown error".
#pragma once

#include <exception>
#include <string>

namespace Orrindel {

inline std::string ErrorText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

}  // namespace Orrindel
