#include "platform/assets/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <charconv>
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

// RGBA bytes in memory order, premultiplied. A large raster's copies add up (a backdrop drawn across the page is
// 9 MiB each), so a surface already in that order is read as it is, and one converted is let go first.
std::vector<uint8_t> ToPremultipliedRgba(Surface surface, int& width, int& height) {
  Surface rgba = std::move(surface);
  if (rgba->format->format != SDL_PIXELFORMAT_ABGR8888) {
    Surface converted(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    rgba = std::move(converted);
    if (!rgba) return {};
  }
  width = rgba->w;
  height = rgba->h;
  std::vector<uint8_t> out(size_t(width) * size_t(height) * 4);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    uint8_t* dst = out.data() + size_t(y) * size_t(width) * 4;
    for (int x = 0; x < width; ++x) {
      uint8_t a = row[x * 4 + 3];
      for (int c = 0; c < 3; ++c) dst[x * 4 + c] = uint8_t((row[x * 4 + c] * a + 127) / 255);
      dst[x * 4 + 3] = a;
    }
  }
  SDL_UnlockSurface(rgba.get());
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
    picture->pixels = ToPremultipliedRgba(std::move(surface), picture->width, picture->height);
    if (picture->pixels.empty()) throw AssetError("The picture \"" + picture->name + "\" cannot be converted");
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

std::vector<uint8_t> Picture::Rasterise(int pixelWidth, int pixelHeight, int& outWidth, int& outHeight) const {
  if (!vector) {
    outWidth = width;
    outHeight = height;
    return pixels;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
  Surface surface(IMG_LoadSizedSVG_RW(rw, std::max(1, pixelWidth), std::max(1, pixelHeight)));
  SDL_RWclose(rw);
  if (!surface) return {};
  return ToPremultipliedRgba(std::move(surface), outWidth, outHeight);
}

std::shared_ptr<const Sprite> Sprite::Of(std::shared_ptr<const Picture> picture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->Size = {double(picture->Width()), double(picture->Height())};
  sprite->Source = std::move(picture);
  return sprite;
}

}  // namespace Orrindel::Platform
