// The running program on the platform: the display, the scene, the assets, input and drawing, and the frame
// loop that ties them together. main() makes one and runs it; the test fixture makes one with no display and
// steps it. One frame (Frame) runs, in order:
//   window and input events; presses, drags and taps; the scene's step (first frames, frames, routines, late
//   frames, destruction); queued loads; drawing; presenting.
// Pausing follows the window being minimised or the app being sent to the background, not a loss of focus.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/graphics/display.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

namespace Orrindel::Platform {

struct ApplicationOptions {
  Display::Options Window;
  std::vector<std::filesystem::path> Resources;  // the built-in resources folders, searched in order
  std::filesystem::path Bundles;                 // where bundles are found by name
};

class Application {
 public:
  // Registers the platform's component types, opens the display (throws when it cannot) and an empty scene.
  explicit Application(const ApplicationOptions& options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one application of the process, for code that has no other way to reach the scene; null when none.
  static Application* Current();
  // Applications are numbered from 1 in the order the process makes them, so that what belongs to one run can
  // tell it from the next one's (a test binary makes one after another).
  uint64_t Number() const { return number; }

  Scene& GetScene() { return *scene; }
  Assets& GetAssets() { return *assets; }
  Input& GetInput() { return input; }
  EventSystem& Events() { return *events; }
  Display& GetDisplay() { return *display; }
  Renderer& GetRenderer() { return *renderer; }

  // One frame of `seconds` of real time.
  void Frame(double seconds);
  // Where the last frame's time went, in seconds of the real clock: Update is the work before and after drawing
  // (events, input, the scene's step, queued loads, audio), Draw the renderer's, of which Submit was spent
  // handing batches to the GPU, and Present the swap. The GPU may still be drawing when Frame returns.
  struct FrameTimes {
    double Update = 0, Draw = 0, Submit = 0, Present = 0;
  };
  const FrameTimes& LastFrameTimes() const { return frameTimes; }
  // Frames paced to the clock's target rate until a quit is asked for; then OnQuit runs. Gives the exit code.
  int Run();
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  // Whether the screen may dim and sleep while the game runs.
  void SetScreenSleep(bool allowed);

 private:
  void PumpEvents();

  std::unique_ptr<Display> display;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<Scene> scene;
  Input input;
  std::unique_ptr<EventSystem> events;
  bool quitRequested = false;
  FrameTimes frameTimes;
  uint64_t number = 0;
};

// Registers every component type of the platform with ComponentTypes; idempotent.
void RegisterPlatformComponents();

}  // namespace Orrindel::Platform
