#include "platform/graphics/atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "base/log.h"

namespace Orrindel::Platform {
namespace {

constexpr int kGap = 2;  // keeps neighbours out of each other's filtering

// Clears the texel around the raster at x, y: filtering at its edge reads it, and its room may have held another.
void ClearMargin(Texture& page, int x, int y, int width, int height) {
  static const std::vector<uint8_t> clear(size_t(SpriteAtlas::kPageSize) * 4);
  int left = x - 1, top = y - 1, right = x + width, bottom = y + height;
  page.Update(left, top, right - left + 1, 1, clear.data());
  page.Update(left, bottom, right - left + 1, 1, clear.data());
  page.Update(left, y, 1, height, clear.data());
  page.Update(right, y, 1, height, clear.data());
}

}  // namespace

SpriteAtlas::~SpriteAtlas() {
  if (copyFramebuffer) glDeleteFramebuffers(1, &copyFramebuffer);
}

int SpriteAtlas::Quantise(double pixels) {
  int size = int(std::ceil(std::clamp(pixels, 1.0, double(kPageSize - 4))));
  if (size <= 16) return size;
  int step = 1 << (int(std::log2(size)) - 3);
  return std::min(kPageSize - 4, (size + step - 1) / step * step);
}

SpriteAtlas::Key SpriteAtlas::KeyOf(const Picture& picture, int width, int height) {
  if (!picture.IsVector()) return {picture.Id(), 0, 0};
  if (picture.Width() <= 0 || picture.Height() <= 0) return {picture.Id(), width, height};
  // A vector picture is rasterised whole and in its proportions within the size asked, so sizes that differ
  // only across its free side (a wide layer held to the page's width, drawn at several heights) give one raster.
  double scale = std::min(double(width) / picture.Width(), double(height) / picture.Height());
  auto side = [scale](int natural) { return std::max(1, int(std::ceil(natural * scale - 1e-6))); };
  return {picture.Id(), side(picture.Width()), side(picture.Height())};
}

std::optional<SpriteAtlas::Spot> SpriteAtlas::Pack(std::vector<Shelf>& shelves, int width, int height) {
  int w = width + kGap, h = height + kGap;
  if (w > kPageSize) return std::nullopt;
  // The lowest shelf that takes it without wasting more than its own height; else the top of the smallest empty
  // shelf that it fits, the rest of which stays an empty shelf below it; else a new shelf below the others.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves)
    if (h <= shelf.Height && shelf.Height <= h * 2 && shelf.X + w <= kPageSize &&
        (!best || shelf.Height < best->Height))
      best = &shelf;
  if (!best) {
    auto band = shelves.end();
    for (auto it = shelves.begin(); it != shelves.end(); ++it)
      if (it->X == 0 && it->Height >= h && (band == shelves.end() || it->Height < band->Height)) band = it;
    if (band != shelves.end()) {
      Shelf rest{band->Y + h, band->Height - h, 0};
      band->Height = h;
      best = &*band;
      if (rest.Height > 0) best = &*std::prev(shelves.insert(std::next(band), rest));
    } else {
      int top = shelves.empty() ? 0 : shelves.back().Y + shelves.back().Height;
      if (top + h > kPageSize) return std::nullopt;
      best = &shelves.emplace_back(Shelf{top, h, 0});
    }
  }
  Spot spot{best->X + 1, best->Y + 1};
  best->X += w;
  return spot;
}

SpriteAtlas::Entry SpriteAtlas::Place(int width, int height) {
  // Rasters made together are drawn together: a place's pictures as it first shows, the parts of a character
  // and its health bar. So the page that took the last raster takes the next while it has room, rather than
  // whichever older page has a gap of its size; a frame whose quads interleave pictures split among pages
  // draws in a batch for every change of page.
  if (open)
    if (auto spot = Pack(open->Shelves, width, height)) return Entry{open, *spot, width, height, frame, 0};
  for (const auto& page : pages)
    if (auto spot = Pack(page->Shelves, width, height)) return Entry{open = page.get(), *spot, width, height, frame, 0};
  // Before a page is added, the room of rasters let go since the last tidy is made good: rasters idle that
  // long are queued by no frame, this one included.
  ReclaimShelves(kIdleFrames);
  for (const auto& page : pages)
    if (auto spot = Pack(page->Shelves, width, height)) return Entry{open = page.get(), *spot, width, height, frame, 0};
  auto& page = *pages.emplace_back(std::make_unique<Page>());
  if (kept.empty()) {
    page.Pixels = std::make_unique<Texture>(kPageSize, kPageSize);
  } else {
    page.Pixels = std::move(kept.back());
    kept.pop_back();
  }
  open = &page;
  return Entry{&page, *Pack(page.Shelves, width, height), width, height, frame, 0};
}

AtlasRegion SpriteAtlas::RegionOf(const Entry& entry) {
  if (!entry.Holder) return AtlasRegion{&White(), 0, 0, 0, 0};
  double s = 1.0 / kPageSize;
  return AtlasRegion{entry.Holder->Pixels.get(), entry.At.X * s, entry.At.Y * s, (entry.At.X + entry.Width) * s,
                     (entry.At.Y + entry.Height) * s};
}

AtlasRegion SpriteAtlas::Find(const Picture& picture, double pixelWidth, double pixelHeight) {
  Entry& entry = FindEntry(picture, pixelWidth, pixelHeight, false);
  // Drawn, a preloaded raster is held by its draws: once its place is left it may go with the rest.
  entry.KeepUntil = 0;
  return RegionOf(entry);
}

AtlasRegion SpriteAtlas::Preload(const Picture& picture, double pixelWidth, double pixelHeight) {
  Entry& entry = FindEntry(picture, pixelWidth, pixelHeight, true);
  entry.KeepUntil = std::max(entry.KeepUntil, frame + kIdleFrames);
  return RegionOf(entry);
}

SpriteAtlas::Entry& SpriteAtlas::FindEntry(const Picture& picture, double pixelWidth, double pixelHeight,
                                           bool preloading) {
  int w = picture.IsVector() ? Quantise(pixelWidth) : 0;
  int h = picture.IsVector() ? Quantise(pixelHeight) : 0;
  Key key = KeyOf(picture, w, h);
  if (auto found = entries.find(key); found != entries.end()) {
    found->second.LastUsed = frame;
    return found->second;
  }

  // The other rasters of a vector picture: a preload is glad of any, as the picture is ready to draw, and a
  // draw takes one a little larger than it asks, so that a sprite that grows and shrinks a little as it moves
  // settles on its largest raster rather than making one for every step.
  auto [first, last] = RastersOf(picture.Id());
  Entry* nearest = nullptr;
  for (auto it = first; it != last; ++it) {
    if (!it->second.Holder) continue;
    auto [id, width, height] = it->first;
    bool fits = width >= std::get<1>(key) && height >= std::get<2>(key) && width * 4 <= std::get<1>(key) * 5 &&
                height * 4 <= std::get<2>(key) * 5;
    if ((preloading || fits) && (!nearest || it->second.Width < nearest->Width)) nearest = &it->second;
  }
  if (nearest) {
    nearest->LastUsed = frame;
    return *nearest;
  }
  // Drawn at a size of its own, the picture no longer needs the rasters preloaded for it and not drawn: they go
  // now (no frame has queued them), so that their shelves may be emptied and their pages released.
  if (!preloading)
    for (auto it = first; it != last;) it = it->second.KeepUntil != 0 ? entries.erase(it) : std::next(it);

  Raster raster = picture.Rasterise(w, h);
  if (raster.Empty() || raster.Width > kPageSize - 4 || raster.Height > kPageSize - 4) {
    Log::Warning("The picture \"{}\" could not be rasterised at {}x{}", picture.Name(), w, h);
    return entries[key] = Entry{nullptr, {}, 0, 0, frame, 0};
  }
  Entry& entry = entries[key] = Place(raster.Width, raster.Height);
  entry.Holder->Pixels->Update(entry.At.X, entry.At.Y, raster.Width, raster.Height, raster.Pixels, raster.RowLength);
  ClearMargin(*entry.Holder->Pixels, entry.At.X, entry.At.Y, raster.Width, raster.Height);
  return entry;
}

std::pair<SpriteAtlas::Entries::iterator, SpriteAtlas::Entries::iterator> SpriteAtlas::RastersOf(uint64_t picture) {
  return {entries.lower_bound(Key{picture, 0, 0}), entries.upper_bound(Key{picture, INT_MAX, INT_MAX})};
}

const Texture& SpriteAtlas::White() {
  static const uint8_t pixel[4] = {255, 255, 255, 255};
  if (!white) white = std::make_unique<Texture>(1, 1, pixel);
  return *white;
}

void SpriteAtlas::BeginFrame() { ++frame; }

void SpriteAtlas::EndFrame() {
  // The frame's regions have been drawn, and the next frame's are not queued yet: rasters may go now.
  if (pages.size() > size_t(kMaxPages))
    Clear();
  else if (bool requested = releaseAt != 0 && frame >= releaseAt; requested || frame % kTidyFrames == 0) {
    uint64_t idleFrames = requested ? kRecentFrames : kIdleFrames;
    ReclaimShelves(idleFrames);
    // After a request, every page that can go goes; otherwise one at a time, so that no frame copies much.
    while (pages.size() > 1 && ReleaseOnePage(idleFrames) && requested) {
    }
    if (requested) releaseAt = 0;
  }
}

void SpriteAtlas::ReleaseUnused() {
  // Asked between frames (this frame's number is the last drawn), so the next frame is drawn in full first.
  releaseAt = frame + 1;
}

bool SpriteAtlas::Idle(const Entry& entry, uint64_t idleFrames) const {
  return entry.LastUsed + idleFrames < frame && entry.KeepUntil < frame;
}

void SpriteAtlas::ReclaimShelves(uint64_t idleFrames) {
  // A shelf is known by its page and its top, a texel above the rasters on it.
  std::set<std::pair<const Page*, int>> inUse;
  for (const auto& [key, entry] : entries)
    if (entry.Holder && !Idle(entry, idleFrames)) inUse.emplace(entry.Holder, entry.At.Y - 1);
  std::erase_if(entries, [&inUse](const auto& item) {
    const Entry& entry = item.second;
    return entry.Holder && !inUse.contains({entry.Holder, entry.At.Y - 1});
  });
  for (const auto& page : pages) {
    auto& shelves = page->Shelves;
    for (Shelf& shelf : shelves)
      if (!inUse.contains({page.get(), shelf.Y})) shelf.X = 0;
    // Empty shelves next to each other become one, which a taller raster may take; an empty shelf at the page's
    // foot goes, so that what comes next may take its height or another.
    for (size_t i = 1; i < shelves.size();) {
      if (shelves[i - 1].X == 0 && shelves[i].X == 0) {
        shelves[i - 1].Height += shelves[i].Height;
        shelves.erase(shelves.begin() + long(i));
      } else {
        ++i;
      }
    }
    if (!shelves.empty() && shelves.back().X == 0) shelves.pop_back();
  }
}

bool SpriteAtlas::ReleaseOnePage(uint64_t idleFrames) {
  // Any page whose rasters in use fit on the others may go, the one with the least in use first.
  std::map<const Page*, long> inUse;
  for (const auto& [key, entry] : entries)
    if (entry.Holder && !Idle(entry, idleFrames)) inUse[entry.Holder] += long(entry.Width) * entry.Height;
  std::vector<Page*> candidates;
  for (const auto& page : pages) candidates.push_back(page.get());
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&inUse](const Page* a, const Page* b) { return inUse[a] < inUse[b]; });
  for (Page* leaving : candidates)
    if (MoveOffAndRelease(leaving, idleFrames)) return true;
  return false;
}

bool SpriteAtlas::MoveOffAndRelease(Page* leaving, uint64_t idleFrames) {
  // Its rasters in use, tallest first, must all fit on the other pages as they are.
  std::vector<Entry*> moving;
  for (auto& [key, entry] : entries)
    if (entry.Holder == leaving && !Idle(entry, idleFrames)) moving.push_back(&entry);
  std::stable_sort(moving.begin(), moving.end(), [](Entry* a, Entry* b) { return a->Height > b->Height; });
  std::vector<std::vector<Shelf>> shelves;
  for (const auto& page : pages) shelves.push_back(page->Shelves);
  std::vector<Entry> moved;
  for (Entry* entry : moving) {
    std::optional<Entry> there;
    for (size_t i = 0; i < pages.size() && !there; ++i)
      if (pages[i].get() != leaving)
        if (auto spot = Pack(shelves[i], entry->Width, entry->Height))
          there = Entry{pages[i].get(), *spot, entry->Width, entry->Height, entry->LastUsed, entry->KeepUntil};
    if (!there) return false;
    moved.push_back(*there);
  }

  for (size_t i = 0; i < pages.size(); ++i) pages[i]->Shelves = std::move(shelves[i]);
  for (size_t i = 0; i < moving.size(); ++i) {
    Copy(*moving[i], moved[i], copyFramebuffer);
    ClearMargin(*moved[i].Holder->Pixels, moved[i].At.X, moved[i].At.Y, moved[i].Width, moved[i].Height);
    *moving[i] = moved[i];
  }
  std::erase_if(entries, [leaving](const auto& item) { return item.second.Holder == leaving; });
  if (pages.size() + kept.size() <= kKeptTextures) kept.push_back(std::move(leaving->Pixels));
  std::erase_if(pages, [leaving](const std::unique_ptr<Page>& page) { return page.get() == leaving; });
  if (open == leaving) open = nullptr;
  return true;
}

void SpriteAtlas::Copy(const Entry& from, const Entry& to, unsigned& framebuffer) {
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.Holder->Pixels->GlId(), 0);
  glBindTexture(GL_TEXTURE_2D, to.Holder->Pixels->GlId());
  // Both are texel rows of a page, so the copy keeps the raster's rows as they were uploaded.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.At.X, to.At.Y, from.At.X, from.At.Y, from.Width, from.Height);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void SpriteAtlas::Clear() {
  entries.clear();
  pages.clear();
  kept.clear();
  open = nullptr;
}

}  // namespace Orrindel::Platform
