// How long one frame of many sprites takes through the whole platform: the scene's step, sorting, the atlas and
// the batcher, drawn with no display on SDL's offscreen driver, read back so the GPU has really finished.
// With --figures prints "sprite_frame_600_ms VALUE" and "sprite_frame_draw_calls VALUE".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/app/application.h"
#include "platform/assets/picture.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"

using namespace Orrindel::Platform;

int main(int argc, char** argv) {
  bool figures = argc > 1 && std::strcmp(argv[1], "--figures") == 0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ApplicationOptions options;
  options.Window.Hidden = true;
  Application app(options);
  Scene& scene = app.GetScene();
  scene.CreateNode("Camera").AddComponent<Camera>();

  // Eight pictures, so the batcher works from shared atlas pages rather than one texture.
  std::vector<std::shared_ptr<const Sprite>> pictures;
  for (int i = 0; i < 8; ++i) {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><circle cx=\"32\" cy=\"32\" r=\"28\" "
        "fill=\"#" +
        std::string(1, char('2' + i)) + "0A0C0\" stroke=\"#2B1A10\" stroke-width=\"4\"/></svg>";
    pictures.push_back(Sprite::Of(Picture::Decode("bench" + std::to_string(i), svg)));
  }
  constexpr int kSprites = 600;
  for (int i = 0; i < kSprites; ++i) {
    auto& view = scene.CreateNode("Sprite").AddComponent<SpriteView>();
    view.Picture = pictures[size_t(i) % pictures.size()];
    view.GetNode().SetLocalPosition({double(i % 30) * 40 - 600, double(i / 30) * 30 - 300, double(i % 7)});
  }
  for (int i = 0; i < 5; ++i) app.Frame(1.0 / 60);  // rasterise and warm up

  constexpr int kFrames = 60;
  double best = 1e9;
  for (int i = 0; i < kFrames; ++i) {
    auto start = std::chrono::steady_clock::now();
    app.Frame(1.0 / 60);
    app.GetDisplay().ReadPixels();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (!figures) std::printf("%d sprites, best of %d frames\n", kSprites, kFrames);
  std::printf("sprite_frame_600_ms %.2f\n", best * 1e3);
  std::printf("sprite_frame_draw_calls %d\n", app.GetRenderer().DrawCalls());
  return 0;
}
