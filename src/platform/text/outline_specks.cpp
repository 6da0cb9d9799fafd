/*
 * Fills small enclosed gaps in a coverage bitmap with two passes of one flood fill. The first pass
 * marks the open pixels connected to the border, so whatever the second still finds open and
 * unmarked is enclosed. The border pass must therefore come first.
 */
#include "platform/text/outline_specks.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Orrindel::Platform {

using std::size_t;

void CloseOutlineSpecks(uint8_t* pixels, int width, int height, int pitch, int maxArea) {
  if (!pixels || width <= 0 || height <= 0 || maxArea <= 0) return;
  auto at = [&](int x, int y) -> uint8_t& { return pixels[static_cast<size_t>(y) * size_t(pitch) + size_t(x)]; };
  // Partly covered pixels count as open too, so the soft rim of a hole adds to its area.
  auto open = [&](int x, int y) { return at(x, y) < 255; };
  // 0: not reached yet; 1: reached from an edge, or part of a region too large to close.
  std::vector<uint8_t> seen(size_t(width) * size_t(height), 0);
  auto index = [&](int x, int y) { return size_t(y) * size_t(width) + size_t(x); };
  std::vector<std::pair<int, int>> region, stack;
  // Gathers the open pixels 4-connected to (x, y) into `region`, marking them seen.
  auto gather = [&](int x, int y) {
    region.clear();
    stack.assign(1, {x, y});
    // Pixels are marked when pushed, not when popped, so none enters the region twice and its size
    // is the true area.
    seen[index(x, y)] = 1;
    while (!stack.empty()) {
      auto [px, py] = stack.back();
      stack.pop_back();
      region.emplace_back(px, py);
      const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
      for (int i = 0; i < 4; ++i) {
        int nx = px + dx[i], ny = py + dy[i];
        if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[index(nx, ny)] || !open(nx, ny)) continue;
        seen[index(nx, ny)] = 1;
        stack.emplace_back(nx, ny);
      }
    }
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      if (edge && open(x, y) && !seen[index(x, y)]) gather(x, y);
    }
  for (int y = 1; y < height - 1; ++y)
    for (int x = 1; x < width - 1; ++x) {
      if (seen[index(x, y)] || !open(x, y)) continue;
      gather(x, y);
      // With maxArea 4, a region of 4 pixels is filled and one of 5 stays.
      if (static_cast<int>(region.size()) > maxArea) continue;
      for (auto [px, py] : region) at(px, py) = 255;
    }
}

}  // namespace Orrindel::Platform
