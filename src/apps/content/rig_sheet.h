// `orrindel-content rig-sheet`: poses a rig in every clip, wearing a list of skins, and lays the frames out on
// one labelled PNG. The rig is posed by the game's own rig code and its pictures rasterised by
// the game's image loader, so the sheet shows what a battle will.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orrindel::ContentTool {

// A look: a label and the skins it composes, in order, over an empty skin; the default skin fills the rest.
struct RigLook {
  std::string Label;
  std::vector<std::string> Skins;
};

// Without looks, a row a clip in one look; with looks, a row a look and the clips side by side.
struct RigSheetOptions {
  std::vector<std::string> Skins;  // the one look when no looks are given
  std::vector<RigLook> Looks;
  std::vector<std::string> Clips;  // empty: every clip of the rig
  int Frames = 5;                  // a row: from the clip's start to its end
  int Cell = 200;                  // pixels
  std::filesystem::path Font;      // labels are left out when empty
};

// Returns the number of frames drawn. Throws, naming the rig, skin, clip or picture at fault.
int WriteRigSheet(const std::filesystem::path& rig, const std::filesystem::path& png, const RigSheetOptions& options);

}  // namespace Orrindel::ContentTool
