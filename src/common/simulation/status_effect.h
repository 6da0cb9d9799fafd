// A status definition held on a character for a time or for a counted number of events: while the effect is
// applied it adds one count of its definition to the holder. Read back from a snapshot it knows only the
// status id and finds the definition in the current tuning when it is first needed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/simulation/effect_base.h"

namespace Orrindel::Common {

class StatusEffectDefinition;

class StatusEffect : public EffectBase {
 public:
  std::optional<std::string> StatusEffectId;

  // For reading JSON.
  StatusEffect() : EffectBase(EffectType::Status) {}
  StatusEffect(std::shared_ptr<StatusEffectDefinition> def, double duration);
  StatusEffect(std::shared_ptr<StatusEffectDefinition> def, std::string expireEvent, int expireCount);

  // The kept definition, else the one of StatusEffectId in the current tuning (kept once found). Throws the
  // tuning's lookup failure for an id that names no status: the effect cannot work without it.
  std::shared_ptr<StatusEffectDefinition> Definition() const;

  void OnApply() override;
  void OnRemove() override;
  bool HasExpired() const override;

  Json ToJson() const override;
  void ReadJson(const Json& json) override;

  static constexpr auto Fields() {
    using T = StatusEffect;
    return std::tuple_cat(EffectBase::Fields(), std::tuple{Field{"StatusEffectId", &T::StatusEffectId}});
  }

 private:
  mutable std::shared_ptr<StatusEffectDefinition> statusDefinition;
};

}  // namespace Orrindel::Common
