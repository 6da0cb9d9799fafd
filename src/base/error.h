// The program's exceptions. Bad data throws one of these; it is never undefined behaviour.
// Every kind carries the stack of where it was made, so that a log line can say where a fault began.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orrindel {

class VarnException : public std::runtime_error {
 public:
  explicit VarnException(const std::string& message);

  // The call stack at construction, one frame a line; empty where the platform cannot tell.
  // Frames are recorded cheaply when thrown and named only when asked for.
  std::string StackTrace() const;

 private:
  static constexpr int kMaxFrames = 32;
  void* frames[kMaxFrames];
  int frameCount = 0;
};

// A null reference was followed: an absent definition, card, sheet or object.
class NullReferenceError : public VarnException {
 public:
  explicit NullReferenceError(const std::string& message = "Object reference not set to an instance of an object.")
      : VarnException(message) {}
};

// A key that a dictionary does not hold was read.
class KeyNotFoundError : public VarnException {
 public:
  explicit KeyNotFoundError(std::string_view key);
  // A message of the caller's own, for lookups that can say more than the key.
  static KeyNotFoundError WithMessage(const std::string& message) { return KeyNotFoundError(Message{}, message); }

 private:
  struct Message {};
  KeyNotFoundError(Message, const std::string& message) : VarnException(message) {}
};

// A required argument was absent.
class ArgumentNullError : public VarnException {
 public:
  explicit ArgumentNullError(std::string_view parameter);
};

// An index or argument lies outside its allowed range.
class ArgumentOutOfRangeError : public VarnException {
 public:
  explicit ArgumentOutOfRangeError(std::string_view parameter, std::string_view detail = {});
};

// Text that should hold a number, date, enumeration or format did not.
class FormatError : public VarnException {
 public:
  using VarnException::VarnException;
};

// An operation was called in a state that does not allow it.
class InvalidOperationError : public VarnException {
 public:
  using VarnException::VarnException;
};

// An object was not of the kind that the code asked it to be.
class InvalidCastError : public VarnException {
 public:
  explicit InvalidCastError(const std::string& message = "The object is not of the expected type.")
      : VarnException(message) {}
};

class NotImplementedError : public VarnException {
 public:
  explicit NotImplementedError(const std::string& what = "The method or operation is not implemented.")
      : VarnException(what) {}
};

// The current stack, skipping `skip` innermost frames, one frame a line.
std::string CaptureStackTrace(int skip = 1);

}  // namespace Orrindel
