// The character's calls into its timed effects.
#include "common/simulation/effect_base.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common::Links {

void ApplyEffect(EffectBase& effect, const std::shared_ptr<Character>& holder) { effect.Apply(holder); }
void RemoveEffect(EffectBase& effect, const std::shared_ptr<Character>& holder) { effect.Remove(holder); }
// Update is virtual, so a kind that overrides it replaces the base countdown of Duration unless
// its override also calls the base or lowers Duration itself.
void UpdateEffect(EffectBase& effect, double dt) { effect.Update(dt); }
bool HasExpired(const EffectBase& effect) { return effect.HasExpired(); }

}  // namespace Orrindel::Common::Links
