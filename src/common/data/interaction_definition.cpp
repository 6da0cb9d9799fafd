/*
 * Resolves the start and finish animation ids through one shared helper, against the tuning
 * document current at the call.
 */
#include "common/data/interaction_definition.h"

#include "common/data/animation_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {
namespace {

std::shared_ptr<AnimationDefinition> Index(const std::optional<std::string>& id) {
  // Either animation may be left out; the test keeps an absent id from reaching the lookup.
  if (!id) return nullptr;
  return Tuning::IndexDefById(Tuning::Current()->AnimationDefinitions, id);
}

}  // namespace

std::shared_ptr<AnimationDefinition> InteractionDefinition::StartAnimation() const { return Index(startAnimationId); }
std::shared_ptr<AnimationDefinition> InteractionDefinition::FinishAnimation() const { return Index(finishAnimationId); }

}  // namespace Orrindel::Common
