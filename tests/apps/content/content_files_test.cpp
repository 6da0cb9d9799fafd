// Checks over the authored content itself: every rig loads and shows only pictures that exist, the theme's
// frames are pictures that exist, and every picture stays within what the image loader draws.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "base/json.h"
#include "platform/animation/rig_data.h"
#include "platform/assets/theme.h"

namespace Orrindel {
namespace {

const std::filesystem::path kContent = ORRINDEL_CONTENT_DIR;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, const std::string& suffix) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ContentFiles, EveryRigLoadsAndItsPicturesExist) {
  auto rigs = FilesUnder(kContent / "rigs", ".rig.json");
  ASSERT_FALSE(rigs.empty());
  for (const auto& file : rigs) {
    std::shared_ptr<const Platform::RigData> rig;
    ASSERT_NO_THROW(rig = Platform::RigData::Load(file)) << file;
    EXPECT_NE(rig->DefaultSkin(), nullptr) << file;
    for (const char* clip : {"idle", "run", "attack", "hurt", "death"})
      EXPECT_NE(rig->FindClip(clip), nullptr) << file << " lacks " << clip;
    for (const auto& [name, skin] : rig->Skins())
      for (const auto& [key, picture] : skin.Pictures())
        EXPECT_TRUE(std::filesystem::exists(rig->Folder() / picture.Image))
            << file << ": skin " << name << " shows " << picture.Image;
  }
}

TEST(ContentFiles, TheThemeParsesAndItsFramesArePictures) {
  auto file = kContent / "themes" / "default.json";
  Platform::Theme theme;
  ASSERT_NO_THROW(theme = Platform::Theme::Parse(Json::Parse(ReadText(file)), file.string()));
  auto frames = Json::Parse(ReadText(file))["frames"];
  ASSERT_GT(frames.Size(), 0u);
  for (const auto& [name, frame] : frames.AsObject()) {
    auto picture = kContent / "art" / (frame["sprite"].AsString() + ".svg");
    EXPECT_TRUE(std::filesystem::exists(picture)) << "frame " << name << ": no " << picture;
  }
  for (const char* colour : {"common", "uncommon", "rare", "epic", "gold", "gems", "ink", "parchment", "wood"})
    EXPECT_NE(theme.FindColour(colour), nullptr) << colour;
}

// The loader draws shapes, paths, fills, strokes, gradients and opacity; anything else is silently dropped, so
// it must not be authored. Picture names under art/ are unique, as assets may be asked for by name alone.
TEST(ContentFiles, PicturesStayWithinWhatTheLoaderDraws) {
  const std::regex unsupported(R"(<(text|tspan|filter|mask|clipPath|style|use|image|pattern|symbol|foreignObject)\b|)"
                               R"(href=|style=|class=|@import)");
  std::map<std::string, std::filesystem::path> names;
  for (const auto& folder : {kContent / "art", kContent / "rigs"})
    for (const auto& file : FilesUnder(folder, ".svg")) {
      auto text = ReadText(file);
      std::smatch found;
      EXPECT_FALSE(std::regex_search(text, found, unsupported)) << file << " uses " << found.str();
      EXPECT_NE(text.find("viewBox="), std::string::npos) << file;
      if (folder == kContent / "art") {
        auto [at, fresh] = names.emplace(file.stem().string(), file);
        EXPECT_TRUE(fresh) << file << " has the name of " << at->second;
      }
    }
  EXPECT_GT(names.size(), 100u);
}

}  // namespace
}  // namespace Orrindel
