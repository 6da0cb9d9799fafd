// An interaction of the tuning's "Interactions" sheet: something a character does with another character or at
// a place for a while (talking, resting, reviving), with the animations that frame it. The character AI turns
// it into the state that carries it out; the state keeps the definition, so it is always held in shared
// ownership (the tuning's sheet holds it so).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"

namespace Orrindel::Common {

class AnimationDefinition;
class Character;
class CharacterAIState;
struct Vector;

class InteractionDefinition : public std::enable_shared_from_this<InteractionDefinition> {
 public:
  enum class InteractionType : int {
    Social = 0,  // with a target
    Rest = 1,    // at a place, without a target
    Revive = 2,  // reviving a fainted character
  };

  std::string Id;
  double Duration = 0;  // seconds before the interaction finishes
  InteractionType Type = InteractionType::Social;
  std::string LoopAnimation;  // skeleton animation looped between the start and the finish animations

  const std::optional<std::string>& StartAnimationId() const { return startAnimationId; }
  const std::optional<std::string>& FinishAnimationId() const { return finishAnimationId; }

  // Null without an id; an id that is not in "Animations" throws the sheet's key-not-found error.
  std::shared_ptr<AnimationDefinition> StartAnimation() const;
  std::shared_ptr<AnimationDefinition> FinishAnimation() const;

  // The AI state that carries the interaction out: for Social one with the target at the location, for Rest one
  // at the location (no target), for Revive one on the target at the spot beside it (no location); null for any
  // other type. Defined with the AI's interaction states.
  std::shared_ptr<CharacterAIState> GenerateState(const std::shared_ptr<Character>& actor,
                                                  const std::shared_ptr<Character>& target, Vector location) const;

  static constexpr auto Fields() {
    using T = InteractionDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Duration", &T::Duration},
                      Field{"Type", &T::Type},
                      Field{"StartAnimation", &T::startAnimationId},
                      Field{"LoopAnimation", &T::LoopAnimation},
                      Field{"FinishAnimation", &T::finishAnimationId}};
  }

 private:
  std::optional<std::string> startAnimationId;
  std::optional<std::string> finishAnimationId;
};

constexpr auto EnumEntries(InteractionDefinition::InteractionType) {
  using I = InteractionDefinition::InteractionType;
  return std::array{EnumEntry{I::Social, "Social"}, EnumEntry{I::Rest, "Rest"}, EnumEntry{I::Revive, "Revive"}};
}

}  // namespace Orrindel::Common
