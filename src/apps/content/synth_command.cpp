#include "apps/content/synth_command.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "apps/content/sound_recipe.h"
#include "apps/content/synthesizer.h"
#include "apps/content/wav_file.h"
#include "base/json.h"

namespace Orrindel::ContentTool {
namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int SynthesizeFolder(const std::filesystem::path& recipes, const std::filesystem::path& output) {
  if (!std::filesystem::is_directory(recipes)) throw std::runtime_error("No folder " + recipes.string());
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(recipes))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto relative = std::filesystem::relative(file, recipes);
    SoundRecipe recipe;
    try {
      recipe = ReadSoundRecipe(Json::Parse(ReadText(file)));
    } catch (const JsonError& error) {
      throw std::runtime_error(fmt::format("{}: {}", relative.string(), error.what()));
    }
    auto target = output / relative;
    target.replace_extension(".wav");
    std::filesystem::create_directories(target.parent_path());
    WriteFileAtomically(target, EncodeWav(Synthesize(recipe), kSampleRate));
  }
  return static_cast<int>(files.size());
}

}  // namespace Orrindel::ContentTool
