// A skill card the player owns (or one drawn from a definition for a shop or a trainer list). Cards stack by
// their base skill and are equipped into numbered skill slots. They are compared by server id and definition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "common/player/stackable_base.h"

namespace Orrindel::Common {

class SkillDefinition;

class SkillInstance : public StackableBase {
 public:
  uint32_t Id = 0;  // 0 for a card made from a definition
  std::optional<std::string> DefinitionId;
  std::optional<std::string> BaseDefinitionId;
  int EquippedSlot = 0;  // -1 when not equipped; a card read without a slot counts as equipped in slot 0

  SkillInstance() = default;
  SkillInstance(const SkillInstance&) = default;  // shallow: lists are shared

  // Null when the id is absent or not in the skill sheet.
  std::shared_ptr<SkillDefinition> Skill() const;
  // The base skill by its id, else the skill's base; throws when neither exists.
  std::shared_ptr<const SkillDefinition> BaseSkill() const;
  bool IsEquipped() const { return EquippedSlot != -1; }
  std::shared_ptr<Common::Rarity> Rarity() const override;
  bool CanEvolve() const;

  static std::shared_ptr<SkillInstance> CreateGenericSkillInstance(const SkillDefinition& definition);

  // Takes the server's copy of this card; false, and nothing changed, when it is another card.
  bool UpdateSkill(const SkillInstance& newSkill);
  std::shared_ptr<SkillInstance> GetCloneAtLevel(int newLevel) const;
  std::string ToString() const;

  bool operator==(const SkillInstance& other) const;
  static bool Equals(const std::shared_ptr<SkillInstance>& a, const std::shared_ptr<SkillInstance>& b);
  size_t Hash() const;

  // "quantity" and the server's "Quantity" both store the count directly: parsing runs before any tuning
  // exists, so it must not run the setter, which reads the stacking table.
  static constexpr auto Fields() {
    using T = SkillInstance;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"DefinitionId", &T::DefinitionId},
                      Field{"baseId", &T::BaseDefinitionId},
                      Field{"EquippedSlot", &T::EquippedSlot},
                      Field{"Level", &T::Level},
                      Field{"quantity", &T::quantity},
                      Field{"QuantityTotal", &T::QuantityTotal},
                      Field{"CreatedAt", &T::CreatedAt},
                      Field{"UpgradableAt", &T::UpgradableAt}};
  }
};

}  // namespace Orrindel::Common
