/*
 * Checks the dotted names made from C++ types, using samples for nesting, templates and a class
 * without a definition.
 */
#include "base/type_name.h"

#include <gtest/gtest.h>

namespace Orrindel::Sample {
struct Outer {
  struct Inner {};
};
template <class T>
struct Box {};
// typeid needs a complete class, so this one can only be named through the template form.
struct OnlyDeclared;
}  // namespace Orrindel::Sample

namespace Orrindel {
namespace {

TEST(TypeName, GivesDottedQualifiedAndSimpleNames) {
  EXPECT_EQ(QualifiedTypeName<Sample::Outer>(), "Orrindel.Sample.Outer");
  EXPECT_EQ(QualifiedTypeName<Sample::Outer::Inner>(), "Orrindel.Sample.Outer.Inner");
  EXPECT_EQ(QualifiedTypeName<Sample::OnlyDeclared>(), "Orrindel.Sample.OnlyDeclared");
  EXPECT_EQ(SimpleTypeName<Sample::Outer::Inner>(), "Inner");
  // Only the outer name loses its namespace; the template argument keeps its own.
  EXPECT_EQ(SimpleTypeName<Sample::Box<Sample::Outer>>(), "Box<Orrindel.Sample.Outer>");
  EXPECT_EQ(QualifiedTypeName(typeid(Sample::Outer::Inner)), "Orrindel.Sample.Outer.Inner");
}

}  // namespace
}  // namespace Orrindel
