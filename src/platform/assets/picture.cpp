#include "platform/assets/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <charconv>
#include <cstring>
#include <optional>
#include <regex>
#include <string_view>
#include <tuple>

#include "platform/assets/asset_error.h"

namespace Orrindel::Platform {
namespace {

std::atomic<uint64_t> nextPictureId{1};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Makes the surface's pixels RGBA bytes in memory order, premultiplied, in place: a large raster's copies add up
// (a backdrop drawn across the page is 9 MiB each), so a surface already in that order is used as it is, and
// one converted is let go first. Null when it cannot be converted.
Surface ToPremultipliedRgba(Surface surface) {
  Surface rgba = std::move(surface);
  if (rgba->format->format != SDL_PIXELFORMAT_ABGR8888) {
    Surface converted(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    rgba = std::move(converted);
    if (!rgba) return nullptr;
  }
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      uint8_t a = row[x * 4 + 3];
      for (int c = 0; c < 3; ++c) row[x * 4 + c] = uint8_t((row[x * 4 + c] * a + 127) / 255);
    }
  }
  SDL_UnlockSurface(rgba.get());
  return rgba;
}

// The pixels of a surface, tightly packed.
std::vector<uint8_t> PackedPixels(const SDL_Surface& surface) {
  std::vector<uint8_t> out(size_t(surface.w) * size_t(surface.h) * 4);
  for (int y = 0; y < surface.h; ++y)
    std::memcpy(out.data() + size_t(y) * size_t(surface.w) * 4,
                static_cast<const uint8_t*>(surface.pixels) + size_t(y) * size_t(surface.pitch), size_t(surface.w) * 4);
  return out;
}

bool LooksLikeSvg(const std::string& bytes) {
  size_t probe = std::min<size_t>(bytes.size(), 512);
  return bytes.compare(0, 5, "<?xml") == 0 || bytes.find("<svg", 0) < probe;
}

// A whole positive number of pixels ("96" or "96px"); 0 for anything else.
int WholePixels(std::string_view value) {
  if (value.ends_with("px")) value.remove_suffix(2);
  int pixels = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pixels);
  return error == std::errc() && end == value.data() + value.size() && pixels > 0 ? pixels : 0;
}

// The size an SVG declares on its root, read without rasterising it: both width and height as whole pixels,
// which is what rasterising at its own size gives. Absent for any other form (units, fractions, a view box
// alone), which is then rasterised once to learn it.
std::optional<std::pair<int, int>> DeclaredSvgSize(const std::string& text) {
  size_t open = text.find("<svg");
  size_t close = open == std::string::npos ? open : text.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  std::string root = text.substr(open, close - open);
  static const std::regex attribute(R"re(\s(width|height)\s*=\s*["']([^"']*)["'])re");
  int width = 0, height = 0;
  for (std::sregex_iterator at(root.begin(), root.end(), attribute), end; at != end; ++at)
    ((*at)[1] == "width" ? width : height) = WholePixels((*at)[2].str());
  if (width <= 0 || height <= 0) return std::nullopt;
  return std::pair{width, height};
}

}  // namespace

std::shared_ptr<const Picture> Picture::Decode(std::string name, std::string bytes) {
  auto picture = std::shared_ptr<Picture>(new Picture());
  picture->name = std::move(name);
  picture->id = nextPictureId++;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (LooksLikeSvg(bytes)) {
    // Knowing the size is all a picture needs until it is drawn; the atlas rasterises it then.
    if (auto size = DeclaredSvgSize(bytes)) {
      SDL_RWclose(rw);
      std::tie(picture->width, picture->height) = *size;
      picture->vector = true;
      picture->source = std::move(bytes);
      return picture;
    }
    Surface surface(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0)
      throw AssetError("The picture \"" + picture->name + "\" is not a drawable SVG");
    picture->width = surface->w;
    picture->height = surface->h;
    picture->vector = true;
    picture->source = std::move(bytes);
  } else {
    Surface surface(IMG_LoadPNG_RW(rw));
    SDL_RWclose(rw);
    if (!surface) throw AssetError("The picture \"" + picture->name + "\" is neither an SVG nor a PNG");
    Surface rgba = ToPremultipliedRgba(std::move(surface));
    if (!rgba) throw AssetError("The picture \"" + picture->name + "\" cannot be converted");
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->pixels = PackedPixels(*rgba);
  }
  return picture;
}

std::shared_ptr<const Picture> Picture::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba) {
  auto picture = std::shared_ptr<Picture>(new Picture());
  picture->name = std::move(name);
  picture->id = nextPictureId++;
  picture->width = width;
  picture->height = height;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c) rgba[i + size_t(c)] = uint8_t((rgba[i + size_t(c)] * rgba[i + 3] + 127) / 255);
  picture->pixels = std::move(rgba);
  return picture;
}

Raster Picture::Rasterise(int pixelWidth, int pixelHeight) const {
  if (!vector) return Raster{width, height, width, pixels.empty() ? nullptr : pixels.data(), nullptr};
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
  Surface surface(IMG_LoadSizedSVG_RW(rw, std::max(1, pixelWidth), std::max(1, pixelHeight)));
  SDL_RWclose(rw);
  if (!surface) return {};
  Surface rgba = ToPremultipliedRgba(std::move(surface));
  if (!rgba) return {};
  // The surface's own rows are uploaded, with no packed copy beside them.
  std::shared_ptr<const SDL_Surface> owner(rgba.release(), SurfaceDeleter());
  return Raster{owner->w, owner->h, owner->pitch / 4, static_cast<const uint8_t*>(owner->pixels), owner};
}

std::shared_ptr<const Sprite> Sprite::Of(std::shared_ptr<const Picture> picture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->Size = {double(picture->Width()), double(picture->Height())};
  sprite->Source = std::move(picture);
  return sprite;
}

}  // namespace Orrindel::Platform
