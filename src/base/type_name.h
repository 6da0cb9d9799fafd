// Names of C++ types for messages: the qualified name in dotted form ("Orrindel.Common.ResourceDefinition")
// and the simple name without namespaces ("ResourceDefinition"). Error texts that name a type use these. The
// templates work for types that are only declared, so a lookup can name a type it never sees defined.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Orrindel {

// From a run-time type, e.g. the dynamic type of an object.
std::string QualifiedTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);

namespace detail {
template <class T>
constexpr std::string_view SignatureNaming() {
  return __PRETTY_FUNCTION__;  // "... [with T = Orrindel::Common::Rarity; ...]"
}
std::string QualifiedNameFromSignature(std::string_view signature);
std::string SimpleName(const std::string& qualified);
}  // namespace detail

template <class T>
std::string QualifiedTypeName() {
  return detail::QualifiedNameFromSignature(detail::SignatureNaming<T>());
}
// Without namespaces and enclosing classes; template arguments are kept.
template <class T>
std::string SimpleTypeName() {
  return detail::SimpleName(QualifiedTypeName<T>());
}

}  // namespace Orrindel
