/*
 * Drives a real application one frame at a time for tests. Input methods push SDL events into the
 * queue and then step, so that the next frame runs with them waiting. Named controls are found by
 * a walk of the live scene and turned into a screen point, which is then turned into window
 * coordinates for the mouse event. Every step takes its length from one place, either the fixed 60
 * Hz step or the measured time.
 */
#include "support/test_app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_source.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Testing {

using namespace Platform;

namespace {

// The screen that ORRINDEL_TEST_SCREEN ("1024x768") names, so that the same test shoots other shapes of screen.
std::optional<std::pair<int, int>> ScreenOverride() {
  // Both numbers must be read and be positive: "1024" alone or "0x768" counts as no override, and
  // the caller's own size stands.
  const char* text = std::getenv("ORRINDEL_TEST_SCREEN");
  int width = 0, height = 0;
  if (!text || std::sscanf(text, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return std::nullopt;
  return std::pair{width, height};
}

}  // namespace

// The driver variable has to be in place before the Application is built. The 0 given to setenv
// keeps a driver that the environment already names.
TestApp::TestApp(const Options& options) {
  // Tests never open a window on someone's desktop.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ApplicationOptions app;
  auto screen = ScreenOverride();
  app.Window.Width = screen ? screen->first : options.Width;
  app.Window.Height = screen ? screen->second : options.Height;
  app.Window.Hidden = true;
  app.Resources = options.Resources;
  app.Bundles = options.Bundles;
  this->app = std::make_unique<Application>(app);
}

TestApp::~TestApp() = default;

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Frame(NextFrameSeconds());
}

void TestApp::SetWallClock(bool on) {
  wallClock = on;
  // Forgets the last frame's time, so that the first frame after a switch counts as one 60 Hz step
  // and not as the whole time since an earlier wall-clock stretch.
  lastFrame.reset();
}

double TestApp::NextFrameSeconds() {
  if (!wallClock) return kFrameSeconds;
  // A frame held up for long (a place loading) counts as a quarter of a second, as a hitch the player sees.
  constexpr double kLongestFrame = 0.25;
  auto now = std::chrono::steady_clock::now();
  double elapsed = lastFrame ? std::chrono::duration<double>(now - *lastFrame).count() : kFrameSeconds;
  lastFrame = now;
  // Frames 4 ms apart advance by 16.7 ms, 40 ms apart by 40 ms, and 3 s apart by 250 ms.
  return std::clamp(elapsed, kFrameSeconds, kLongestFrame);
}

bool TestApp::WaitUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is checked before each frame, so one that already holds costs no frame; the
  // check after the loop sees the result of the last frame.
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

namespace {

// Depth first, a node before its children, so a parent wins over a child that matches too. An
// inactive node hides its whole subtree, and text must match in full.
Node* Search(Node& node, std::string_view wanted) {
  if (!node.ActiveSelf()) return nullptr;
  if (node.Name() == wanted) return &node;
  for (auto& c : node.Components())
    if (auto* text = dynamic_cast<TextSource*>(c.get()); text && c->IsLive() && text->ShownText() == wanted)
      return &node;
  for (Node* child : node.Children())
    if (Node* found = Search(*child, wanted)) return found;
  return nullptr;
}

}  // namespace

Node* TestApp::FindControl(std::string_view nameOrText) {
  for (Node* root : GetScene().Roots())
    if (Node* found = Search(*root, nameOrText)) return found;
  return nullptr;
}

Vec2 TestApp::ScreenPointOf(const Node& node) {
  if (auto* rect = node.Find<UiRect>()) {
    // Placed as the next frame will place it, even before the first frame has run.
    Canvas* root = nullptr;
    // The walk goes on past the first canvas, so with nested canvases the outermost one is laid
    // out.
    for (const Node* n = &node; n; n = n->Parent())
      if (auto* canvas = n->Find<Canvas>()) root = canvas;
    if (root) root->Layout();
    return rect->ScreenRect().Center();
  }
  // Cameras that draw to a target are passed over, as their picture isn't the screen. The greatest
  // Depth wins, and on a tie the first one found stays.
  Camera* front = nullptr;
  for (Camera* camera : GetScene().FindAll<Camera>())
    if (camera->IsLive() && !camera->Target && camera->Sees(node.Layer()) && (!front || camera->Depth > front->Depth))
      front = camera;
  if (!front) throw std::runtime_error("No camera shows " + node.Path());
  return front->WorldToScreen(node.Position());
}

void TestApp::Tap(std::string_view nameOrText) {
  Node* node = FindControl(nameOrText);
  if (!node) throw std::runtime_error("No control named or showing \"" + std::string(nameOrText) + "\"");
  Tap(*node);
}

void TestApp::PushMouse(Uint32 type, Vec2 screen) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(app->GetDisplay().Window(), &windowWidth, &windowHeight);
  // Screen points are in pixels with y going up, SDL's mouse in window units with y going down.
  // With a display 2560 wide in a window 1280 wide, the scale is 2; on a screen 1440 high, (600,
  // 1040) becomes (300, 200).
  double scale = windowWidth > 0 ? double(app->GetDisplay().Width()) / windowWidth : 1;
  int x = static_cast<int>(std::lround(screen.X / scale));
  int y = static_cast<int>(std::lround((Screen::Height() - screen.Y) / scale));
  SDL_Event event{};
  event.type = type;
  Uint32 window = SDL_GetWindowID(app->GetDisplay().Window());
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = window;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.windowID = window;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

void TestApp::TapAt(Vec2 screen) {
  // The motion goes first, so that the pointer is already at the point when the button goes down.
  PushMouse(SDL_MOUSEMOTION, screen);
  PushMouse(SDL_MOUSEBUTTONDOWN, screen);
  Step();
  PushMouse(SDL_MOUSEBUTTONUP, screen);
  Step();
}

void TestApp::QuickTapAt(Vec2 screen) {
  PushMouse(SDL_MOUSEMOTION, screen);
  PushMouse(SDL_MOUSEBUTTONDOWN, screen);
  PushMouse(SDL_MOUSEBUTTONUP, screen);
  Step();
}

void TestApp::Press(Vec2 screen) {
  PushMouse(SDL_MOUSEMOTION, screen);
  PushMouse(SDL_MOUSEBUTTONDOWN, screen);
  Step();
}

void TestApp::Release(Vec2 screen) {
  PushMouse(SDL_MOUSEBUTTONUP, screen);
  Step();
}

void TestApp::Drag(Vec2 from, Vec2 to, int steps) {
  PushMouse(SDL_MOUSEMOTION, from);
  PushMouse(SDL_MOUSEBUTTONDOWN, from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // The last move, at i == steps, lands on `to`, where the button is then released. From x 0 to
    // 80 in 8 steps, each frame moves 10.
    PushMouse(SDL_MOUSEMOTION, from + (to - from) * (double(i) / steps));
    Step();
  }
  PushMouse(SDL_MOUSEBUTTONUP, to);
  Step();
}

void TestApp::Type(std::string_view text) {
  // One event a code point would be the most faithful; SDL carries up to 31 bytes an event, so chunk by that.
  size_t start = 0;
  while (start < text.size()) {
    // One byte stays free for the closing zero, which the zeroed event supplies. The loop below
    // backs off from the middle of a UTF-8 character: with 30 letters and a two-byte "é", 31 bytes
    // would split it, so 30 go now and "é" opens the next event.
    size_t length = std::min<size_t>(text.size() - start, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (start + length < text.size() && (static_cast<unsigned char>(text[start + length]) & 0xC0) == 0x80) --length;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(app->GetDisplay().Window());
    text.copy(event.text.text, length, start);
    SDL_PushEvent(&event);
    start += length;
  }
  Step();
}

void TestApp::PressKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.state = SDL_PRESSED;
  SDL_PushEvent(&event);
  // A frame runs between down and up, so the key is held for one frame. SDL copies a pushed event,
  // so the same one can be changed and pushed again.
  Step();
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
  Step();
}

std::filesystem::path TestApp::ScreenshotFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* folder = std::getenv("ORRINDEL_SCREENSHOT_DIR"); folder && *folder) return folder;
  return std::filesystem::path(ORRINDEL_PROJECT_DIR) / "build" / "screenshots";
}

std::filesystem::path TestApp::SaveScreenshot(std::string_view name) {
  std::string suffix;
  // The suffix keeps shots of several screen sizes apart in one folder; a size given only through
  // Options adds none.
  if (auto screen = ScreenOverride())
    suffix = "_" + std::to_string(screen->first) + "x" + std::to_string(screen->second);
  std::filesystem::path file = ScreenshotFolder() / (std::string(name) + suffix + ".png");
  app->GetDisplay().SaveScreenshot(file);
  return file;
}

}  // namespace Orrindel::Testing
