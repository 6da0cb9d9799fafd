/*
 * Finds the recipes in a folder tree and parses, synthesises and writes them one after the other.
 * A bad recipe ends the run, leaving the sounds before it written.
 */
#include "apps/content/synth_command.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "apps/content/sound_recipe.h"
#include "apps/content/synthesizer.h"
#include "apps/content/wav_file.h"
#include "base/file_io.h"
#include "base/json.h"

namespace Orrindel::ContentTool {
int SynthesizeFolder(const std::filesystem::path& recipes, const std::filesystem::path& output) {
  if (!std::filesystem::is_directory(recipes)) throw std::runtime_error("No folder " + recipes.string());
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(recipes))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no set order; sorting makes the order of work, and which bad recipe is
  // reported first, repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto relative = std::filesystem::relative(file, recipes);
    SoundRecipe recipe;
    try {
      recipe = ReadSoundRecipe(Json::Parse(ReadFile(file, "sound recipe")));
    } catch (const JsonError& error) {
      // The JsonError knows the member path but not the file, so the file is named here.
      throw std::runtime_error(fmt::format("{}: {}", relative.string(), error.what()));
    }
    // A recipe at ui/click.json is written to ui/click.wav under `output`.
    auto target = output / relative;
    target.replace_extension(".wav");
    std::filesystem::create_directories(target.parent_path());
    WriteFileAtomically(target, EncodeWav(Synthesize(recipe), kSampleRate));
  }
  return static_cast<int>(files.size());
}

}  // namespace Orrindel::ContentTool
