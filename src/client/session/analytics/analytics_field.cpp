/*
 * Compares fields by value along their namespace chains, and builds an event from at most one
 * property.
 */
#include "client/session/analytics/analytics_field.h"

namespace Orrindel::Client {

namespace {

bool SameNamespaces(const AnalyticsNamespace* a, const AnalyticsNamespace* b) {
  for (; a && b; a = a->Parent.get(), b = b->Parent.get())
    if (a->Name != b->Name) return false;
  // Both chains must end together: "UI" over "Player" differs from "Player" alone, though the
  // innermost names match.
  return !a && !b;
}

}  // namespace

bool AnalyticsField::operator==(const AnalyticsField& other) const {
  return Name == other.Name && SameNamespaces(Parent.get(), other.Parent.get());
}

AnalyticsEvent::AnalyticsEvent(AnalyticsField field, std::optional<AnalyticsProperty> property)
    : field(std::move(field)) {
  if (property) Properties.push_back(std::move(*property));
}

}  // namespace Orrindel::Client
