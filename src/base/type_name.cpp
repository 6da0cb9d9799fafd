#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace Orrindel {

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
  std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  return ReplaceAll(text, "::", ".");
}

std::string SimpleTypeName(const std::type_info& type) {
  std::string qualified = QualifiedTypeName(type);
  // The last '.' outside template arguments starts the simple name.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < qualified.size(); ++i) {
    char c = qualified[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == '.' && depth == 0) start = i + 1;
  }
  return qualified.substr(start);
}

}  // namespace Orrindel
