// The sprite atlas: pictures rasterised at the size they are drawn, packed into shared pages so that many
// sprites draw in one batch. A vector picture is rasterised again when it is drawn much larger or smaller,
// in steps of about an eighth, so it stays sharp without a new raster every frame of a zoom; sizes that give
// the same raster (a picture keeps its proportions) share it, and a draw takes a raster up to a quarter larger
// than it asks. Rasters that no frame has drawn for a while are let go: a shelf of them is emptied for new
// rasters, and a page whose rasters still in use fit on the other pages has them copied there and is released,
// so the pictures of a place left behind give their room back. A released page's texture is kept for the next
// page wanted, up to a bound on the page textures in all: a driver may hold a deleted texture's storage until
// the work that last drew it is retired, which can be many frames later, so deleting a page as a place is left
// and making one as the next loads would hold more memory than keeping it. A picture drawn again later is
// rasterised again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/graphics/texture.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

struct AtlasRegion {
  const Texture* Page = nullptr;
  double U0 = 0, V0 = 0, U1 = 1, V1 = 1;  // v = 0 at the top
};

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 12;
  // Frames without a draw after which a raster counts as unused: a few seconds at the target rate, so that a
  // screen shown again soon, or a place's pictures preloaded before it shows, keep their rasters.
  static constexpr uint64_t kIdleFrames = 240;
  // Frames between two looks for a page to release; each look releases one page at most.
  static constexpr uint64_t kTidyFrames = 30;
  // ReleaseUnused lets go once the next frame is drawn, of what that frame did not draw: the place left behind
  // is destroyed in the frame that asks, and has stopped drawing by then. That is before the next update, so
  // the next place's preloads take the room the last one gave back rather than pages of their own.
  static constexpr uint64_t kRecentFrames = 0;
  // Page textures kept in all, in pages and for the next: a released page's texture beyond these is deleted.
  // Enough for the place with the most pictures, with the loading screen and what the place before it still
  // draws as it loads.
  static constexpr size_t kKeptTextures = 3;

  SpriteAtlas() = default;
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // The region holding `picture` rasterised at about pixelWidth x pixelHeight; a blank one when it fails.
  AtlasRegion Find(const Picture& picture, double pixelWidth, double pixelHeight);
  // Find, for a raster wanted before it is drawn: it counts as in use for kIdleFrames from now, or until it is
  // drawn, after which its draws keep it.
  AtlasRegion Preload(const Picture& picture, double pixelWidth, double pixelHeight);
  // Asks that every raster not drawn in the next frame, and not preloaded and still undrawn, be let go once
  // that frame is drawn, as far as pages can be released for it: for when a place is left and the next one
  // loads.
  void ReleaseUnused();
  size_t PageCount() const { return pages.size(); }
  // Page textures kept for the next page wanted.
  size_t KeptTextureCount() const { return kept.size(); }
  // One white pixel, for shapes drawn without a picture. Like every texture it belongs to one GL context,
  // so it lives here and not in a static.
  const Texture& White();
  // Counts a frame; call before it is drawn.
  void BeginFrame();
  // Releases a page whose rasters in use fit elsewhere, or every raster when the pages have grown past their
  // bound; call once a frame is drawn and before the next update, as the regions a frame has queued point
  // into the pages.
  void EndFrame();
  void Clear();

 private:
  struct Shelf {
    int Y = 0, Height = 0, X = 0;
  };
  struct Page {
    std::unique_ptr<Texture> Pixels;
    std::vector<Shelf> Shelves;
  };
  struct Spot {
    int X = 0, Y = 0;
  };
  struct Entry {
    Page* Holder = nullptr;  // null for the blank region of a picture that failed
    Spot At;
    int Width = 0, Height = 0;
    uint64_t LastUsed = 0;   // the frame that last drew it
    uint64_t KeepUntil = 0;  // in use until this frame, drawn or not (a preloaded raster not drawn yet)
  };
  using Key = std::tuple<uint64_t, int, int>;  // picture, and the size of its raster (0 x 0 for a raster picture)

  static int Quantise(double pixels);
  static Key KeyOf(const Picture& picture, int width, int height);
  static std::optional<Spot> Pack(std::vector<Shelf>& shelves, int width, int height);
  using Entries = std::map<Key, Entry>;
  Entry& FindEntry(const Picture& picture, double pixelWidth, double pixelHeight, bool preloading);
  std::pair<Entries::iterator, Entries::iterator> RastersOf(uint64_t picture);
  Entry Place(int width, int height);
  AtlasRegion RegionOf(const Entry& entry);
  bool Idle(const Entry& entry, uint64_t idleFrames) const;
  // Empties every shelf whose rasters have all been idle for `idleFrames`, so that new rasters take its room.
  void ReclaimShelves(uint64_t idleFrames);
  // Releases the page with the least in use of those whose rasters in use (drawn within `idleFrames`) fit on
  // the other pages, where they are copied. False when no page could go.
  bool ReleaseOnePage(uint64_t idleFrames);
  bool MoveOffAndRelease(Page* leaving, uint64_t idleFrames);
  static void Copy(const Entry& from, const Entry& to, unsigned& framebuffer);

  std::vector<std::unique_ptr<Page>> pages;
  Page* open = nullptr;  // the page that took the last raster, tried first for the next
  std::unique_ptr<Texture> white;
  Entries entries;
  uint64_t frame = 0;
  uint64_t releaseAt = 0;        // the frame that lets go of what ReleaseUnused asked for; 0 for none
  unsigned copyFramebuffer = 0;  // reads a page being released, made when first needed
  // Released pages' textures, for the next pages wanted.
  std::vector<std::unique_ptr<Texture>> kept;
};

}  // namespace Orrindel::Platform
