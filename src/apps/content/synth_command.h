// `orrindel-content synth`: renders every sound recipe under a folder into WAV files under another, keeping the
// relative paths. The output folder is the build's; content/ only ever holds the recipes.
#pragma once

#include <filesystem>

namespace Orrindel::ContentTool {

// Returns the number of sounds written. Throws, naming the recipe file and the member path, on a bad recipe.
int SynthesizeFolder(const std::filesystem::path& recipes, const std::filesystem::path& output);

}  // namespace Orrindel::ContentTool
