/*
 * Draws the SVG files of a folder as a grid of labelled cells and saves it as one PNG.
 * WriteContactSheet gathers and sorts the paths, sizes the sheet from their number, then for each
 * file paints the checkerboard, the picture over it and the name below. Surfaces belong to
 * unique_ptrs, so they are freed on exceptions too. A picture that fails to load ends the run
 * before the PNG is written; otherwise the number of files is returned.
 */
#include "apps/content/contact_sheet.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Orrindel::ContentTool {
namespace {

constexpr int kLabelHeight = 16;
constexpr int kPadding = 6;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Loads the file twice: once for its natural size, then drawn afresh at the fitted size, which
// stays sharper than stretching pixels. A 200x100 picture in a 100x100 cell gets scale 0.5 and
// becomes 100x50.
Surface LoadSvg(const std::filesystem::path& file, int width, int height) {
  Surface native(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!native) throw std::runtime_error(file.string() + ": " + IMG_GetError());
  // Fit inside the cell, keeping the picture's proportions.
  double scale = std::min(static_cast<double>(width) / native->w, static_cast<double>(height) / native->h);
  // The cast drops fractions, so a very thin picture could reach 0 pixels; 1 is the least.
  int w = std::max(1, static_cast<int>(native->w * scale)), h = std::max(1, static_cast<int>(native->h * scale));
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  Surface sized(source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr, SDL_FreeSurface);
  if (source) SDL_RWclose(source);
  if (!sized) throw std::runtime_error(file.string() + ": " + IMG_GetError());
  return sized;
}

// A light checkerboard, so that both dark outlines and transparent edges show.
void FillCell(SDL_Surface* sheet, SDL_Rect cell) {
  constexpr int kSquare = 8;
  for (int y = cell.y; y < cell.y + cell.h; y += kSquare)
    for (int x = cell.x; x < cell.x + cell.w; x += kSquare) {
      // Counted from the cell's own corner, so the pattern starts with a dark square in every
      // cell.
      bool dark = ((x - cell.x) / kSquare + (y - cell.y) / kSquare) % 2 == 0;
      // Squares at the right and bottom edges are cut to the cell: in one 100 wide, the last
      // starts at 96 and is 4 wide.
      SDL_Rect square{x, y, std::min(kSquare, cell.x + cell.w - x), std::min(kSquare, cell.y + cell.h - y)};
      Uint8 shade = dark ? 0x9a : 0xb4;
      SDL_FillRect(sheet, &square, SDL_MapRGB(sheet->format, shade, shade, static_cast<Uint8>(shade + 0x10)));
    }
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, SDL_Rect area) {
  if (!font) return;
  Surface label(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{235, 235, 235, 255}), SDL_FreeSurface);
  if (!label) return;
  // A label too wide for the area shows its middle: at 140 in 100, 20 pixels go from each side. A
  // narrower one is centred by the target instead.
  SDL_Rect source{std::max(0, (label->w - area.w) / 2), 0, std::min(label->w, area.w), label->h};
  SDL_Rect target{area.x + std::max(0, (area.w - label->w) / 2), area.y, source.w, source.h};
  SDL_BlitSurface(label.get(), &source, sheet, &target);
}

}  // namespace

int WriteContactSheet(const std::filesystem::path& folder, const std::filesystem::path& png,
                      const ContactSheetOptions& options) {
  std::vector<std::filesystem::path> files;
  auto collect = [&](const std::filesystem::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  };
  if (options.Recursive)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) collect(entry);
  else
    for (const auto& entry : std::filesystem::directory_iterator(folder)) collect(entry);
  // Directory iteration has no set order; sorting keeps the sheet the same from run to run.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw std::runtime_error("No SVG files in " + folder.string());

  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  // A font that does not open gives null, as no font does, and the sheet is made without labels.
  TTF_Font* font = options.Font.empty() ? nullptr : TTF_OpenFont(options.Font.c_str(), 11);
  int columns = std::min<int>(options.Columns, static_cast<int>(files.size()));
  // Rounds up: 10 files in 4 columns take (10 + 3) / 4 = 3 rows. The column count must be at least
  // 1.
  int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  int pitchX = options.CellWidth + kPadding, pitchY = options.CellHeight + kLabelHeight + kPadding;
  // Each pitch holds one padding, and the extra one closes the far edge: 3 cells of 100 need 3 *
  // 106 + 6 = 324 pixels.
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * pitchX + kPadding, rows * pitchY + kPadding, 32,
                                               SDL_PIXELFORMAT_RGBA32),
                SDL_FreeSurface);
  if (!sheet) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x2a, 0x2c, 0x34));
  for (size_t i = 0; i < files.size(); ++i) {
    // With 4 columns, index 5 lands in column 1 of row 1, both counted from 0.
    int x = kPadding + static_cast<int>(i) % columns * pitchX, y = kPadding + static_cast<int>(i) / columns * pitchY;
    SDL_Rect cell{x, y, options.CellWidth, options.CellHeight};
    FillCell(sheet.get(), cell);
    auto picture = LoadSvg(files[i], options.CellWidth, options.CellHeight);
    SDL_Rect at{x + (cell.w - picture->w) / 2, y + (cell.h - picture->h) / 2, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture.get(), nullptr, sheet.get(), &at);
    // The relative path tells apart files of the same name in different subfolders.
    auto name = options.Recursive ? std::filesystem::relative(files[i], folder).replace_extension().string()
                                  : files[i].stem().string();
    DrawLabel(sheet.get(), font, name, SDL_Rect{x, y + cell.h + 1, cell.w, kLabelHeight});
  }
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  // A bare file name has an empty parent path, for which the current folder stands in.
  std::filesystem::create_directories(png.parent_path().empty() ? "." : png.parent_path());
  if (IMG_SavePNG(sheet.get(), png.c_str()) != 0) throw std::runtime_error(png.string() + ": " + IMG_GetError());
  return static_cast<int>(files.size());
}

}  // namespace Orrindel::ContentTool
