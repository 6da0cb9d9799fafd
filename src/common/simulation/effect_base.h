// A timed effect on a character: a status held for a while, damage over time or healing over time. The holder
// owns its effects through its effect list and drives them once per frame; an effect points back at its holder
// weakly while applied. An effect runs out after a time, or after a counted number of named events on its
// holder's own bus, and each kind may also end early under conditions of its own.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"
#include "base/json.h"
#include "base/object.h"

namespace Orrindel::Common {

class Character;
class VisualEffectDefinition;

// The kind of an effect; it selects the class when an effect is read from JSON.
enum class EffectType : int32_t { Status = 0, Poison = 1, Regen = 2 };
constexpr auto EnumEntries(EffectType) {
  using E = EffectType;
  return std::array{EnumEntry{E::Status, "Status"}, EnumEntry{E::Poison, "Poison"}, EnumEntry{E::Regen, "Regen"}};
}

class EffectBase : public std::enable_shared_from_this<EffectBase> {
 public:
  EffectType Type = EffectType::Status;
  double Duration = 0;  // seconds left of a timed effect
  // When set the effect is counted: it runs out after ExpireCounter more events of this name on its holder's
  // bus, and Duration does not end it.
  std::optional<std::string> ExpireEvent;
  int ExpireCounter = 0;
  std::shared_ptr<VisualEffectDefinition> Animation;  // shown on the holder while the effect lasts

  explicit EffectBase(EffectType type) : Type(type) {}
  EffectBase(EffectType type, double duration, std::shared_ptr<VisualEffectDefinition> animation);
  EffectBase(EffectType type, std::string expireEvent, int expireCount,
             std::shared_ptr<VisualEffectDefinition> animation);
  virtual ~EffectBase() = default;
  EffectBase(const EffectBase&) = delete;
  EffectBase& operator=(const EffectBase&) = delete;

  virtual void OnApply() {}
  virtual void OnRemove() {}
  virtual void Update(double dt) { Duration -= dt; }
  virtual bool HasExpired() const;

  void Apply(const std::shared_ptr<Character>& c);
  void Remove(const std::shared_ptr<Character>& c);
  // The listener on the holder's bus: one counted event, whatever its sender and argument. No lower bound.
  void HandleEvent(std::string_view eventName, Object* sender, const std::any& argument);

  // The holder while applied; null before Apply, after Remove, and once the holder is gone.
  std::shared_ptr<Character> Holder() const { return target.lock(); }

  // Every member with a key, in the order of the tables: the base's, then the kind's own.
  virtual Json ToJson() const = 0;
  // Fills the members with keys from an effect's JSON (the kind's own included).
  virtual void ReadJson(const Json& json) = 0;

  static constexpr auto Fields() {
    using T = EffectBase;
    return std::tuple{Field{"Type", &T::Type}, Field{"Duration", &T::Duration}, Field{"ExpireEvent", &T::ExpireEvent},
                      Field{"ExpireCounter", &T::ExpireCounter}, Field{"Animation", &T::Animation}};
  }

 protected:
  std::weak_ptr<Character> target;
};

}  // namespace Orrindel::Common
