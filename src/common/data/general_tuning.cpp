/*
 * Resolves the ids held by the general constants into definitions of the current tuning document.
 * The buff and the animation set are looked up again on each call, while the polymorph list is
 * built once and then reused.
 */
#include "common/data/general_tuning.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

const std::vector<std::shared_ptr<CharacterDefinition>>& GeneralTuning::PolymorphDefinitions() const {
  if (!polymorphs) {
    // Built whole before it is kept, so a failed lookup fails again on the next call.
    std::vector<std::shared_ptr<CharacterDefinition>> list;
    // Without ids an empty list is kept too, so a first call made before SetPolymorphIds fixes the
    // result as empty.
    if (polymorphIds) {
      auto tuning = Tuning::Current();
      for (const std::string& id : *polymorphIds)
        if (auto definition = Tuning::TryGetDefById(tuning->AllyDefinitions, id)) list.push_back(definition);
    }
    polymorphs = std::move(list);
  }
  return *polymorphs;
}

std::shared_ptr<StatusEffectDefinition> GeneralTuning::DefenderBuff() const {
  if (!DefenderBuffId) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->StatusEffects, DefenderBuffId);
}

std::shared_ptr<AnimationSet> GeneralTuning::DefaultAnimations() const {
  if (!DefaultAnimationSetId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->AnimationSets, DefaultAnimationSetId);
}

}  // namespace Orrindel::Common
