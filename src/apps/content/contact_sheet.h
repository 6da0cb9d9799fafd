// `orrindel-content contact-sheet`: rasterises every SVG of a folder through the same image loader the game
// uses and lays them out on one labelled PNG, so that art can be judged as the game will show it.
#pragma once

#include <filesystem>
#include <string>

namespace Orrindel::ContentTool {

struct ContactSheetOptions {
  int CellWidth = 160;
  int CellHeight = 160;
  int Columns = 8;
  bool Recursive = false;
  std::filesystem::path Font;  // labels are left out when empty
};

// Returns the number of pictures drawn. Throws std::runtime_error naming the picture that failed to load.
int WriteContactSheet(const std::filesystem::path& folder, const std::filesystem::path& png,
                      const ContactSheetOptions& options);

}  // namespace Orrindel::ContentTool
