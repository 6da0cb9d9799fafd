/*
 * Records call stacks as raw return addresses and turns them into readable text on demand, and
 * builds the fixed messages of some exception kinds. An exception stores its frames when
 * constructed; StackTrace and CaptureStackTrace share the same symbolizing step.
 */
#include "base/error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Orrindel {
namespace {

// backtrace_symbols gives "binary(mangled+0x12) [0x...]"; keep the demangled function name where there is one.
std::string DescribeFrame(const char* symbol) {
  std::string line = symbol;
  auto open = line.find('(');
  // The search starts at the parenthesis, so a plus sign in the binary's path is not mistaken for
  // the offset. A frame without a name, as in "binary(+0x12)", is returned whole.
  auto plus = line.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
  std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  // Names that are not mangled C++, such as those of C functions, fail to demangle and are shown
  // as they are.
  return status == 0 && name ? std::string(name.get()) : mangled;
}

std::string Symbolize(void* const* frames, int count) {
  // The array and its strings share one malloc block, so a single free releases both. A failed
  // allocation gives an empty trace.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  if (!symbols) return {};
  std::string trace;
  for (int i = 0; i < count; ++i) {
    trace += "  at ";
    trace += DescribeFrame(symbols.get()[i]);
    trace += '\n';
  }
  return trace;
}

}  // namespace

// Frame 0 is this function, so a skip of 1 starts the trace at its caller.
std::string CaptureStackTrace(int skip) {
  constexpr int kMaxFrames = 48;
  void* frames[kMaxFrames];
  int count = backtrace(frames, kMaxFrames);
  return skip < count ? Symbolize(frames + skip, count - skip) : std::string();
}

VarnException::VarnException(const std::string& message) : std::runtime_error(message) {
  // Only addresses are stored here; symbol lookup and its allocations wait for StackTrace. Deeper
  // stacks lose their outermost frames.
  frameCount = backtrace(frames, kMaxFrames);
}

std::string VarnException::StackTrace() const {
  constexpr int kSkipped = 1;  // this constructor
  return frameCount > kSkipped ? Symbolize(frames + kSkipped, frameCount - kSkipped) : std::string();
}

KeyNotFoundError::KeyNotFoundError(std::string_view key)
    : VarnException("The given key '" + std::string(key) + "' was not present in the dictionary.") {}

ArgumentNullError::ArgumentNullError(std::string_view parameter)
    : VarnException("Value cannot be null. (Parameter '" + std::string(parameter) + "')") {}

// A given detail replaces the standard sentence, but the parameter name is appended either way.
ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string_view parameter, std::string_view detail)
    : VarnException((detail.empty() ? std::string("Specified argument was out of the range of valid values.")
                                    : std::string(detail)) +
                    " (Parameter '" + std::string(parameter) + "')") {}

}  // namespace Orrindel
