// How analytics names and values become the texts sent to the analytics service. An event's name is its field
// under its namespaces ("UI - Guild Roster Open": the top namespace ends in " - ", the others in a blank); a
// property's name is its field's bare name; a value is its text ("True", "-3", "1.5").
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "client/session/analytics/analytics_field.h"

namespace Orrindel::Client {

template <class From, class To>
class IAnalyticsFieldNameAdapter {
 public:
  virtual ~IAnalyticsFieldNameAdapter() = default;
  virtual To Adapt(const From& from) const = 0;
};

class MixpanelAnalyticsFieldNameAdapter : public IAnalyticsFieldNameAdapter<IAnalyticsTrackable, std::string> {
 public:
  std::string Adapt(const IAnalyticsTrackable& from) const override { return Adapt(from.Field()); }
  std::string Adapt(const AnalyticsField& field) const;
};

class MixpanelAnalyticsPropertyFieldNameAdapter : public IAnalyticsFieldNameAdapter<IAnalyticsTrackable, std::string> {
 public:
  std::string Adapt(const IAnalyticsTrackable& from) const override { return from.Field().Name; }
};

class MixpanelAnalyticsPropertyAdapter {
 public:
  explicit MixpanelAnalyticsPropertyAdapter(
      std::shared_ptr<const IAnalyticsFieldNameAdapter<IAnalyticsTrackable, std::string>> propertyNameAdapter)
      : propertyNameAdapter(std::move(propertyNameAdapter)) {}

  // An object of name to value text, in list order; two properties of one name throw ArgumentError.
  Json Adapt(const std::vector<AnalyticsProperty>& properties) const;
  // A missing value throws ArgumentNullError.
  std::string Adapt(const AnalyticsValue& value) const;

 private:
  std::shared_ptr<const IAnalyticsFieldNameAdapter<IAnalyticsTrackable, std::string>> propertyNameAdapter;
};

// Purchase records are not sent yet.
class MixpanelAnalyticsIAPRewardAdapter {
 public:
  void Adapt(const IAnalyticsIAPReward&) const {}
};

}  // namespace Orrindel::Client
