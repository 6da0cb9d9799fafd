// A headless application for tests: the real display, renderer, input and scene on SDL's offscreen driver,
// stepped frame by frame with a fixed 60 Hz clock, or with the wall clock while a test plays a live server's
// battle. Taps, drags and typing go in as SDL events, so they take the same road as a player's. Waits step frames until
// a condition holds, never for a length of time.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/application.h"

namespace Orrindel::Testing {

class TestApp {
 public:
  struct Options {
    int Width = 1280, Height = 720;
    std::vector<std::filesystem::path> Resources;
    std::filesystem::path Bundles;
  };
  explicit TestApp(const Options& options);
  TestApp() : TestApp(Options{}) {}
  ~TestApp();

  Platform::Application& App() { return *app; }
  Platform::Scene& GetScene() { return app->GetScene(); }
  Platform::Assets& GetAssets() { return app->GetAssets(); }

  static constexpr double kFrameSeconds = 1.0 / 60;
  void Step(int frames = 1);
  // While on, each frame advances by the time since the one before, as the game's own loop does, and at least
  // by one 60 Hz step. A server's rooms run on the wall clock: on the fixed one, a machine that draws slowly
  // slows the hero down and not his enemies.
  void SetWallClock(bool on);
  // Steps until `condition` holds, at most `maxFrames`; false when it never did.
  bool WaitUntil(const std::function<bool()>& condition, int maxFrames = 600);

  // An active node whose name, or whose shown text, is `nameOrText`; null when there is none.
  Platform::Node* FindControl(std::string_view nameOrText);
  // Where a node appears on screen: the centre of its rectangle, or of its position seen by the front camera.
  Platform::Vec2 ScreenPointOf(const Platform::Node& node);

  // Press and release (a frame apart) on the control's centre; throws when no control is found.
  void Tap(std::string_view nameOrText);
  void Tap(const Platform::Node& node) { TapAt(ScreenPointOf(node)); }
  void TapAt(Platform::Vec2 screen);
  // A tap whose press and release reach the game in the same frame, as a quick click on a slow frame does.
  void QuickTapAt(Platform::Vec2 screen);
  // A press held across frames, and its release; each steps one frame.
  void Press(Platform::Vec2 screen);
  void Release(Platform::Vec2 screen);
  void Drag(Platform::Vec2 from, Platform::Vec2 to, int steps = 8);
  void Type(std::string_view text);
  void PressKey(SDL_Keycode key);

  // Saves the last frame as <folder>/<name>.png and gives the file. The folder is ORRINDEL_SCREENSHOT_DIR
  // when set, else build/screenshots in the project folder; it is created when missing. Under
  // ORRINDEL_TEST_SCREEN ("1024x768"), which sizes every test app's screen, the name ends in "_1024x768".
  std::filesystem::path SaveScreenshot(std::string_view name);
  static std::filesystem::path ScreenshotFolder();

 private:
  void PushMouse(Uint32 type, Platform::Vec2 screen);
  double NextFrameSeconds();

  std::unique_ptr<Platform::Application> app;
  bool wallClock = false;
  std::optional<std::chrono::steady_clock::time_point> lastFrame;
};

}  // namespace Orrindel::Testing
