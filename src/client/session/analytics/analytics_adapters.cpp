/*
 * Turns analytics fields into flat names and property lists into a JSON object of strings, with
 * the property names coming from the adapter given at construction.
 */
#include "client/session/analytics/analytics_adapters.h"

#include <fmt/format.h>

#include "base/error.h"

namespace Orrindel::Client {

std::string MixpanelAnalyticsFieldNameAdapter::Adapt(const AnalyticsField& field) const {
  std::string text = field.Name;
  // Walks from the innermost namespace outwards, putting each name in front: "Open", "Guild Roster
  // Open", "UI - Guild Roster Open".
  for (const AnalyticsNamespace* space = field.Parent.get(); space; space = space->Parent.get())
    text = fmt::format("{}{}{}", space->Name, space->Parent ? " " : " - ", text);
  return text;
}

Json MixpanelAnalyticsPropertyAdapter::Adapt(const std::vector<AnalyticsProperty>& properties) const {
  Json adapted = Json::MakeObject();
  for (const AnalyticsProperty& property : properties) {
    std::string name = propertyNameAdapter->Adapt(property);
    // Checked before Set, so a repeated name fails the whole list. With bare names, equal field
    // names collide even when their namespaces differ.
    if (adapted.Find(name))
      throw ArgumentOutOfRangeError("properties", "An item with the same key has already been added. Key: " + name);
    adapted.Set(std::move(name), Adapt(property.Value));
  }
  return adapted;
}

std::string MixpanelAnalyticsPropertyAdapter::Adapt(const AnalyticsValue& value) const {
  // One overload per alternative of AnalyticsValue; a new alternative needs its own here.
  struct Text {
    std::string operator()(std::monostate) const { throw ArgumentNullError("value"); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
  };
  return std::visit(Text{}, value);
}

}  // namespace Orrindel::Client
