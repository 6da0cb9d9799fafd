// Renders a sound recipe to mono samples. Deterministic: the same recipe gives the same samples on every
// machine, so a rebuilt bundle only changes where a recipe did.
#pragma once

#include <vector>

#include "apps/content/sound_recipe.h"

namespace Orrindel::ContentTool {

inline constexpr int kSampleRate = 44100;

// Samples in -1..1 whose loudest is the recipe's peak. A loop is exactly its length, and the sound that runs
// past its end (releases, echoes) is folded onto its start so that it repeats without a seam.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace Orrindel::ContentTool
