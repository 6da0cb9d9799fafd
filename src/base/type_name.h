// Names of C++ types for messages: the qualified name in dotted form ("Orrindel.Common.ResourceDefinition")
// and the simple name without namespaces ("ResourceDefinition"). Error texts that name a type use these.
#pragma once

#include <string>
#include <typeinfo>

namespace Orrindel {

// The demangled name with "::" written as ".".
std::string QualifiedTypeName(const std::type_info& type);
// The qualified name without its namespaces and enclosing classes (template arguments are kept).
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string QualifiedTypeName() {
  return QualifiedTypeName(typeid(T));
}
template <class T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace Orrindel
