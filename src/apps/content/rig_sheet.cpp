/*
 * Poses a rig at evenly spaced times of each chosen clip and draws the frames as a grid on one
 * surface, which is saved as a PNG. WriteRigSheet settles the looks and clips, takes a single
 * scale from the first look's setup pose and then walks the cells. For each row Compose builds the
 * skin; for each cell DrawFrame poses the rig and maps its draw items to sheet pixels, and
 * DrawAffine blends their pictures in. One RigPose serves the whole sheet, so the skin has to be
 * set before a row and the pose reset before a frame. Sheet and pictures share the RGBA32 format,
 * which DrawAffine's byte access relies on.
 */
#include "apps/content/rig_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/animation/rig_tracks.h"

namespace Orrindel::ContentTool {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kLabelHeight = 16;

// Pictures rasterised once for each drawn size.
class PictureCache {
 public:
  // The size is part of the key, so one file drawn at 40x60 and at 41x60 is rasterised twice
  // instead of being resampled. The cache owns the surface: callers must not free it, and the
  // pointer lasts as long as the cache, since a map does not move its entries.
  SDL_Surface* Get(const std::filesystem::path& file, int width, int height) {
    auto key = fmt::format("{}@{}x{}", file.string(), width, height);
    auto found = surfaces.find(key);
    if (found != surfaces.end()) return found->second.get();
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!loaded) throw std::runtime_error(file.string() + ": " + IMG_GetError());
    // DrawAffine reads the bytes as R, G, B, A, whatever format the loader chose.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return surfaces.emplace(key, Surface(converted, SDL_FreeSurface)).first->second.get();
  }

 private:
  std::map<std::string, Surface> surfaces;
};

// Draws `picture` into `sheet` so that its upper left, upper right and lower left corners land on the given
// points, tinted by `tint`, blending over what is there.
void DrawAffine(SDL_Surface* sheet, const SDL_Surface* picture, const float ul[2], const float ur[2], const float ll[2],
                const Platform::TextColor& tint, SDL_Rect clip) {
  const auto width = static_cast<float>(picture->w), height = static_cast<float>(picture->h);
  float ux = (ur[0] - ul[0]) / width, uy = (ur[1] - ul[1]) / width;    // one source column
  float vx = (ll[0] - ul[0]) / height, vy = (ll[1] - ul[1]) / height;  // one source row
  // Signed area that one source pixel covers on the sheet, negative for a mirrored picture. Near
  // zero the picture has collapsed to a line, and the divisions by `det` below would blow up.
  float det = ux * vy - uy * vx;
  if (std::abs(det) < 1e-6f) return;
  // The fourth corner follows from the other three. It belongs in the bounding box because on a
  // rotated picture it can be the outermost one.
  float lr[2] = {ur[0] + ll[0] - ul[0], ur[1] + ll[1] - ul[1]};
  int x0 = std::max(clip.x, static_cast<int>(std::floor(std::min({ul[0], ur[0], ll[0], lr[0]}))));
  int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(std::max({ul[0], ur[0], ll[0], lr[0]}))));
  int y0 = std::max(clip.y, static_cast<int>(std::floor(std::min({ul[1], ur[1], ll[1], lr[1]}))));
  int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(std::max({ul[1], ur[1], ll[1], lr[1]}))));
  auto* target = static_cast<Uint8*>(sheet->pixels);
  const auto* source = static_cast<const Uint8*>(picture->pixels);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Works backwards from the centre of each sheet pixel to a source pixel, so no holes appear
      // in the drawn area. With `ul` (10, 20) and steps of 0.5 along both axes, `det` is 0.25;
      // pixel (12, 20) gives dx 2.5 and dy 0.5, hence column 5 and row 1.
      float dx = static_cast<float>(x) + 0.5f - ul[0], dy = static_cast<float>(y) + 0.5f - ul[1];
      int col = static_cast<int>(std::floor((dx * vy - dy * vx) / det));
      int row = static_cast<int>(std::floor((ux * dy - uy * dx) / det));
      // The bounding box of a rotated picture also holds pixels beside it; they map outside the
      // source and are skipped.
      if (col < 0 || row < 0 || col >= picture->w || row >= picture->h) continue;
      const Uint8* s = source + static_cast<ptrdiff_t>(row) * picture->pitch + static_cast<ptrdiff_t>(col) * 4;
      float alpha = static_cast<float>(s[3]) / 255.0f * tint.A;
      if (alpha <= 0) continue;
      Uint8* d = target + static_cast<ptrdiff_t>(y) * sheet->pitch + static_cast<ptrdiff_t>(x) * 4;
      const float channels[3] = {tint.R, tint.G, tint.B};
      // Alpha is applied to the colours here, so the source is taken as not premultiplied. White
      // over a value of 100 at alpha 0.5 gives 177. The target's own alpha byte is left as the
      // opaque fills set it.
      for (int c = 0; c < 3; ++c)
        d[c] =
            static_cast<Uint8>(static_cast<float>(s[c]) * channels[c] * alpha + static_cast<float>(d[c]) * (1 - alpha));
    }
}

// `y` is the top of the text. Without a font, or when the text cannot be rendered, the cell simply
// goes unlabelled.
void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
  if (!font) return;
  Surface label(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{235, 235, 235, 255}), SDL_FreeSurface);
  if (!label) return;
  SDL_Rect at{x + 4, y, label->w, label->h};
  SDL_BlitSurface(label.get(), nullptr, sheet, &at);
}

}  // namespace

namespace {

// Skins are appended in list order, and an unknown name throws. An empty list yields an empty
// skin.
Platform::RigSkin Compose(const Platform::RigData& data, const std::filesystem::path& rig, const RigLook& look) {
  Platform::RigSkin worn(look.Label);
  for (const auto& name : look.Skins) {
    const auto* skin = data.FindSkin(name);
    if (!skin) throw std::runtime_error(fmt::format("{}: no skin \"{}\"", rig.string(), name));
    worn.Append(*skin);
  }
  return worn;
}

// One frame: the rig posed at `time` of `clip`, drawn into `cell` around the rig's origin.
void DrawFrame(SDL_Surface* sheet, Platform::RigPose& pose, const std::string& clip, float time, SDL_Rect cell,
               float scale, float middle, PictureCache& cache) {
  const auto& data = pose.DataPointer();
  float originX = static_cast<float>(cell.x) + static_cast<float>(cell.w) / 2.0f;
  // Sheet y grows downwards and rig y upwards, so adding `middle` lowers the origin. For a setup
  // pose reaching from 0 to 200 at scale 0.62, `middle` is 62: in a cell of 200 the origin sits at
  // 162, and the pose's centre, 62 pixels above it, at 100.
  float originY = static_cast<float>(cell.y) + static_cast<float>(cell.h) / 2.0f + middle;
  // Marks the height of the rig's origin; drawn before the rig so that the rig covers it.
  SDL_Rect ground{cell.x, static_cast<int>(originY), cell.w, 1};
  SDL_FillRect(sheet, &ground, SDL_MapRGB(sheet->format, 0x60, 0x70, 0x60));
  // Fresh tracks for each frame: the pose depends on `time` alone and not on the frame drawn
  // before.
  Platform::RigTracks tracks(data);
  tracks.Set(0, clip, false);
  tracks.Update(time);
  // The pose still holds the previous frame, so it is reset before the clip is applied. The world
  // update has to follow Apply and precede DrawItems, or the corners would not reflect this clip's
  // time.
  pose.ResetForClips();
  tracks.Apply(pose);
  pose.UpdateWorld();
  for (const auto& item : pose.DrawItems()) {
    auto toSheet = [&](int corner, float out[2]) {
      out[0] = originX + item.Corners[corner][0] * scale;
      out[1] = originY - item.Corners[corner][1] * scale;
    };
    float ll[2], ur[2], ul[2];
    // Corner 1 is not needed: DrawAffine derives the lower right from these three.
    toSheet(0, ll), toSheet(2, ur), toSheet(3, ul);
    // Lengths are measured along the picture's edges, so rotation does not alter them: an edge of
    // (30, 40) gives 50 pixels. The minimum of 1 keeps DrawAffine from dividing by a zero width or
    // height.
    int w = std::max(1, static_cast<int>(std::lround(std::hypot(ur[0] - ul[0], ur[1] - ul[1]))));
    int h = std::max(1, static_cast<int>(std::lround(std::hypot(ll[0] - ul[0], ll[1] - ul[1]))));
    auto* picture = cache.Get(data->Folder() / item.Picture->Image, w, h);
    DrawAffine(sheet, picture, ul, ur, ll, item.Color, cell);
  }
}

}  // namespace

int WriteRigSheet(const std::filesystem::path& rig, const std::filesystem::path& png, const RigSheetOptions& options) {
  auto data = Platform::RigData::Load(rig);
  std::vector<RigLook> looks = options.Looks;
  bool rowPerLook = !looks.empty();
  // The plain skin list becomes a single unlabelled look, so the code below deals with one list in
  // both layouts.
  if (!rowPerLook) looks.push_back({"", options.Skins});
  std::vector<std::string> clips = options.Clips;
  if (clips.empty())
    for (const auto& [name, clip] : data->Clips()) clips.push_back(name);
  for (const auto& clip : clips)
    if (!data->FindClip(clip)) throw std::runtime_error(fmt::format("{}: no clip \"{}\"", rig.string(), clip));
  if (clips.empty()) throw std::runtime_error(rig.string() + ": no clips");

  // Just the first look is measured. A later look with larger pictures keeps this scale and fills
  // more of its cell.
  Platform::RigPose pose(data);
  // One scale for every frame: the setup pose fills about two thirds of a cell.
  auto first = Compose(*data, rig, looks.front());
  pose.SetSkin(&first);
  pose.SetBonesToSetupPose();
  pose.UpdateWorld();
  auto bounds = pose.Bounds();
  // The larger side decides: a pose 300 high and 120 wide in a cell of 200 gets a scale of 200 *
  // 0.62 / 300, about 0.41. A pose without bounds is treated as 100 units large.
  float extent = bounds ? std::max(bounds->MaxY - bounds->MinY, bounds->MaxX - bounds->MinX) : 100.0f;
  float scale = static_cast<float>(options.Cell) * 0.62f / extent;
  // The setup pose sits in the middle of a cell, so that fliers and tall bosses fit as well as walkers.
  float middle = bounds ? (bounds->MinY + bounds->MaxY) / 2 * scale : 0;

  int frames = options.Frames;
  // Three clips of 5 frames make 5 columns and 3 rows; with two looks they make 15 columns and 2
  // rows.
  int columns = rowPerLook ? static_cast<int>(clips.size()) * frames : frames;
  int rows = rowPerLook ? static_cast<int>(looks.size()) : static_cast<int>(clips.size());
  // Each row is a cell with a label strip beneath it, 216 pixels for the default cell.
  int pitch = options.Cell + kLabelHeight;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * options.Cell, rows * pitch, 32, SDL_PIXELFORMAT_RGBA32),
                SDL_FreeSurface);
  if (!sheet) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x2a, 0x2c, 0x34));
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  TTF_Font* font = options.Font.empty() ? nullptr : TTF_OpenFont(options.Font.c_str(), 11);
  PictureCache cache;
  int drawn = 0;
  for (int row = 0; row < rows; ++row) {
    const auto& look = looks[rowPerLook ? row : 0];
    // Composed once a row, since the skin is the same in all of its cells. An unknown skin in a
    // later look throws here, before any PNG is written.
    auto worn = Compose(*data, rig, look);
    pose.SetSkin(&worn);
    for (int column = 0; column < columns; ++column) {
      // With looks, the clips follow each other along the row: at 5 frames a clip, column 7 is
      // frame 2 of the second clip.
      const auto& clip = clips[rowPerLook ? column / frames : row];
      int frame = column % frames;
      float duration = data->FindClip(clip)->Duration;
      // Both ends of the clip are included: 5 frames of a 2 second clip fall at 0, 0.5, 1, 1.5 and
      // 2. A single frame shows the start, which also avoids dividing by zero.
      float time = frames > 1 ? duration * static_cast<float>(frame) / static_cast<float>(frames - 1) : 0;
      SDL_Rect cell{column * options.Cell, row * pitch, options.Cell, options.Cell};
      // Neighbouring cells alternate in shade, so that their borders show without lines.
      Uint8 shade = (row + column) % 2 ? 0xa8 : 0xb8;
      SDL_FillRect(sheet.get(), &cell, SDL_MapRGB(sheet->format, shade, static_cast<Uint8>(shade + 6), 0xc8));
      DrawFrame(sheet.get(), pose, clip, time, cell, scale, middle, cache);
      auto label = fmt::format("{}{}{} {:.2f}s", look.Label, look.Label.empty() ? "" : " ", clip, time);
      DrawLabel(sheet.get(), font, label, cell.x, cell.y + cell.h);
      ++drawn;
    }
  }
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  // A bare file name has an empty parent path, which stands for the current folder here.
  std::filesystem::create_directories(png.parent_path().empty() ? "." : png.parent_path());
  if (IMG_SavePNG(sheet.get(), png.c_str()) != 0) throw std::runtime_error(png.string() + ": " + IMG_GetError());
  return drawn;
}

}  // namespace Orrindel::ContentTool
