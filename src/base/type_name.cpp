/*
 * Type names come from two sources, the text of a function signature or a demangled run-time type.
 * Both are brought to the same dotted form, from which SimpleName cuts the last part.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace Orrindel {
namespace detail {

std::string QualifiedNameFromSignature(std::string_view signature) {
  constexpr std::string_view kMarker = "T = ";
  size_t start = signature.find(kMarker);
  if (start == std::string_view::npos) return std::string(signature);
  start += kMarker.size();
  // Only a ';' or ']' outside brackets ends the type: "T = A::B<int>; U = C]" gives "A.B<int>".
  int depth = 0;
  size_t end = start;
  for (; end < signature.size(); ++end) {
    char c = signature[end];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && (c == ';' || c == ']')) break;
  }
  return ReplaceAll(signature.substr(start, end - start), "::", ".");
}

std::string SimpleName(const std::string& qualified) {
  // The last '.' outside template arguments starts the simple name.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < qualified.size(); ++i) {
    char c = qualified[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // For "A.B<C.D>" the dot inside the brackets is passed over, which leaves "B<C.D>".
    if (c == '.' && depth == 0) start = i + 1;
  }
  return qualified.substr(start);
}

}  // namespace detail

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  // A name that cannot be demangled is used in its mangled form.
  std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  return ReplaceAll(text, "::", ".");
}

std::string SimpleTypeName(const std::type_info& type) { return detail::SimpleName(QualifiedTypeName(type)); }

}  // namespace Orrindel
