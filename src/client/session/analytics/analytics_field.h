// The names of analytics events and properties: a field has a name and may hang in a tree of namespaces.
// Events and properties carry a field; the delivery turns it into the text sent to the server. Fields and
// namespaces are values that share their namespaces, so a catalogue built once can be copied freely.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Orrindel::Client {

struct AnalyticsNamespace {
  std::string Name;
  std::shared_ptr<const AnalyticsNamespace> Parent;  // null at the top

  static std::shared_ptr<const AnalyticsNamespace> Make(std::string name,
                                                        std::shared_ptr<const AnalyticsNamespace> parent = nullptr) {
    return std::make_shared<const AnalyticsNamespace>(AnalyticsNamespace{std::move(name), std::move(parent)});
  }
};

struct AnalyticsField {
  std::string Name;
  std::shared_ptr<const AnalyticsNamespace> Parent;  // null: outside any namespace

  // Equal names in the same tree of namespace names.
  bool operator==(const AnalyticsField& other) const;
};

class IAnalyticsTrackable {
 public:
  virtual ~IAnalyticsTrackable() = default;
  virtual const AnalyticsField& Field() const = 0;
};

// A property's value: one of the four kinds the analytics service takes, or missing (which delivery rejects).
using AnalyticsValue = std::variant<std::monostate, int32_t, std::string, float, bool>;

class AnalyticsProperty : public IAnalyticsTrackable {
 public:
  AnalyticsProperty(AnalyticsField field, AnalyticsValue value) : Value(std::move(value)), field(std::move(field)) {}
  const AnalyticsField& Field() const override { return field; }

  AnalyticsValue Value;

 private:
  AnalyticsField field;
};

class AnalyticsEvent : public IAnalyticsTrackable {
 public:
  explicit AnalyticsEvent(AnalyticsField field) : field(std::move(field)) {}
  // An absent property, or an absent list, gives an empty list.
  AnalyticsEvent(AnalyticsField field, std::optional<AnalyticsProperty> property);
  AnalyticsEvent(AnalyticsField field, std::optional<std::vector<AnalyticsProperty>> properties)
      : Properties(properties ? std::move(*properties) : std::vector<AnalyticsProperty>{}), field(std::move(field)) {}
  const AnalyticsField& Field() const override { return field; }

  std::vector<AnalyticsProperty> Properties;

 private:
  AnalyticsField field;
};

// A store purchase as the analytics service would record it. Nothing sends these yet; the store may.
class IAnalyticsIAPReward {
 public:
  virtual ~IAnalyticsIAPReward() = default;
  virtual std::string Name() const = 0;
  virtual int64_t Quantity() const = 0;
};

class AnalyticsGemsIAPReward : public IAnalyticsIAPReward {
 public:
  explicit AnalyticsGemsIAPReward(int64_t quantity) : quantity(quantity) {}
  std::string Name() const override { return "gems"; }
  int64_t Quantity() const override { return quantity; }

 private:
  int64_t quantity;
};

struct AnalyticsIAPEvent {
  AnalyticsIAPEvent(std::string productId, double price, std::shared_ptr<const IAnalyticsIAPReward> reward)
      : ProductId(std::move(productId)), Price(price), Reward(std::move(reward)) {}
  std::string Currency = "USD";
  int32_t Quantity = 1;
  std::string ProductId;
  double Price = 0;
  std::shared_ptr<const IAnalyticsIAPReward> Reward;
};

}  // namespace Orrindel::Client
