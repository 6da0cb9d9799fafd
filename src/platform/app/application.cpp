/*
 * Builds the platform's systems, runs them frame by frame and takes them down in a fixed order.
 * Run calls Frame until quitRequested is set, by RequestQuit or by a quit event in PumpEvents, and
 * sleeps away what is left of each frame's budget. The event system is made with references to the
 * scene and the input, so it comes after the scene and goes before it.
 */
#include "platform/app/application.h"

#include <malloc.h>

#include <chrono>

#include "base/log.h"
#include "platform/audio/audio_system.h"
#include "platform/graphics/screen.h"
#include "platform/ui/text/keyboard_input.h"
#include "platform/ui/text/keyboard_strip.h"

namespace Orrindel::Platform {
namespace {

Application* current = nullptr;
uint64_t made = 0;

}  // namespace

Application::Application(const ApplicationOptions& options) : number(++made) {
  // Pictures are rasterised into buffers of megabytes that live for a moment. Given their own mappings they go
  // back to the system when freed; the allocator would otherwise raise its threshold after the first and keep
  // them in its heap for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // NOLINT(concurrency-mt-unsafe): set before the game starts a thread
  RegisterPlatformComponents();
  display = std::make_unique<Display>(options.Window);
  renderer = std::make_unique<Renderer>();
  assets = std::make_unique<Assets>(options.Resources.empty() ? std::filesystem::path() : options.Resources.front(),
                                    options.Bundles);
  // Starts at 1 because the first folder went to the constructor above.
  for (size_t i = 1; i < options.Resources.size(); ++i) assets->AddResourceFolder(options.Resources[i]);
  scene = std::make_unique<Scene>();
  events = std::make_unique<EventSystem>(*scene, input);
  // Set last, so a constructor that throws leaves the previous value in place.
  current = this;
}

Application::~Application() {
  // The scene goes first: its components may still hold textures that need the display's context.
  events.reset();
  scene.reset();
  assets.reset();
  renderer.reset();
  display.reset();
  // A later application may have taken over as the current one; then it stays.
  if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::PumpEvents() {
  input.BeginFrame();
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(display->Window(), &windowWidth, &windowHeight);
  // Display pixels per window unit: a window 400 wide on an 800 pixel display gives 2. A width of
  // zero gives 1 instead of a division by zero.
  double pixelScale = windowWidth > 0 ? double(display->Width()) / windowWidth : 1;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      // Only sets the flag, so the frame under way still runs to its end.
      case SDL_QUIT: quitRequested = true; break;
      case SDL_APP_WILLENTERBACKGROUND: scene->Pause(); break;
      case SDL_APP_DIDENTERFOREGROUND: scene->Resume(); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) display->Resized();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) scene->Pause();
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) scene->Resume();
        break;
      default: input.Feed(event, pixelScale, Screen::Size()); break;
    }
  }
}

void Application::Frame(double seconds) {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  // Input is gathered, then handled, then the scene steps, so a press takes effect in the frame it
  // arrives in.
  PumpEvents();
  FeedTextInput(input);
  events->Process();
  scene->Step(seconds);
  ShowKeyboardStrip(*scene);
  assets->Step();
  auto updated = Clock::now();
  renderer->Render(*scene);
  auto drawn = Clock::now();
  display->Present();
  auto presented = Clock::now();
  AudioSystem::Instance().Update(seconds);
  auto end = Clock::now();
  auto secondsOf = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  // Audio runs after presenting, so its time is added here to the work done before drawing.
  frameTimes = {.Update = secondsOf(updated - start) + secondsOf(end - presented),
                .Draw = secondsOf(drawn - updated),
                .Submit = renderer->SubmitSeconds(),
                .Present = secondsOf(presented - drawn)};
}

int Application::Run() {
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quitRequested) {
    Uint64 now = SDL_GetPerformanceCounter();
    // Measured from frame start to frame start, so it includes the sleep; the first frame gets
    // almost nothing.
    double elapsed = double(now - last) / double(frequency);
    last = now;
    Frame(elapsed);
    // Read every frame, so a new target rate applies at once. At 60 the budget is 16.7 ms; a frame
    // that took 10.2 ms sleeps 6, the fraction being cut off. A frame over budget does not sleep,
    // and the next ones do not make up for it.
    double budget = 1.0 / scene->GetClock().TargetFrameRate();
    double spent = double(SDL_GetPerformanceCounter() - now) / double(frequency);
    if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
  }
  // Runs while the display, the assets and the rest still exist; the destructor takes them down
  // later.
  scene->Quit();
  return 0;
}

void Application::SetScreenSleep(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

}  // namespace Orrindel::Platform
