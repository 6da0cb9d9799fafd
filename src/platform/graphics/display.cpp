/*
 * Opens an SDL window with an OpenGL ES 3 context, presents its frames and reads them back as
 * images. The constructor ends in Resized, which passes the pixel size on to Screen, where cameras
 * and the renderer read it. Present carries a fence from one frame to the next to limit how far
 * the GPU can fall behind. The GL calls need this display's context to be current.
 */
#include "platform/graphics/display.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <cstring>

#include "base/error.h"
#include "base/log.h"
#include "platform/graphics/screen.h"

namespace Orrindel::Platform {
namespace {

int screenWidth = 1280, screenHeight = 720;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
  // A size of 0 or less becomes 1, so code that divides by the screen size has a non-zero divisor.
  screenWidth = std::max(1, width);
  screenHeight = std::max(1, height);
}

namespace {
uint64_t generation = 0;
}  // namespace

uint64_t Display::Generation() { return generation; }

Display::Display(const Options& options) {
  // Counted before anything can fail, so an attempt that throws also uses up a number. The first
  // display gets 1.
  ++generation;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw InvalidOperationError(std::string("No video: ") + SDL_GetError());
  // SDL applies these attributes while it creates the window and context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
  window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                            options.Height, flags);
  if (!window) throw InvalidOperationError(std::string("No window: ") + SDL_GetError());
  context = SDL_GL_CreateContext(window);
  if (!context) {
    // The message is copied before SDL_DestroyWindow can replace it. The window is destroyed by
    // hand because a constructor that throws never runs its own destructor.
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    throw InvalidOperationError("No OpenGL ES 3 context: " + reason);
  }
  // An interval of 1 waits for the monitor's refresh; offscreen there is no monitor to wait for,
  // so swaps go unpaced.
  SDL_GL_SetSwapInterval(Offscreen() ? 0 : 1);
  Log::Info("Display: {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
  Resized();
}

Display::~Display() {
  // The fence belongs to the context and is deleted while that still exists; the context in turn
  // goes before its window.
  if (lastFrame) glDeleteSync(lastFrame);
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Display::Offscreen() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns a null name when no video driver is running, and strcmp must not see it.
  return driver && std::strcmp(driver, "offscreen") == 0;
}

void Display::Resized() {
  // The drawable size is in pixels and can exceed the window's own size: on a display scaled by
  // two, a 1280 by 720 window has 2560 by 1440 pixels. The window size stands in when the drawable
  // size is empty.
  SDL_GL_GetDrawableSize(window, &width, &height);
  if (width <= 0 || height <= 0) SDL_GetWindowSize(window, &width, &height);
  Screen::SetSize(width, height);
}

void Display::Resize(int w, int h) {
  SDL_SetWindowSize(window, w, h);
  Resized();
  // The offscreen driver may keep its first drawable size; what we draw follows the asked size.
  if (Offscreen()) {
    width = w;
    height = h;
    Screen::SetSize(w, h);
  }
}

void Display::Present() {
  // The frame before this one must be finished before this one is queued: a software rasteriser that falls
  // behind would otherwise queue frame after frame, each holding its binned geometry, and the picture on screen
  // would lag the input by as many frames.
  if (lastFrame) {
    // The flush bit submits pending commands first; without it the wait could last forever on a
    // fence that never reached the GPU.
    glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(lastFrame);
  }
  SDL_GL_SwapWindow(window);
  lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Display::Finish() const { glFinish(); }

std::vector<uint8_t> Display::ReadPixels() const {
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first, so the rows are copied in reverse: at height 720, output
  // row 0 comes from input row 719.
  size_t stride = size_t(width) * 4;
  std::vector<uint8_t> flipped(pixels.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + size_t(y) * stride, pixels.data() + size_t(height - 1 - y) * stride, stride);
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return flipped;
}

void Display::SaveScreenshot(const std::filesystem::path& file) const { SavePng(file, width, height, ReadPixels()); }

void SavePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
  std::error_code error;
  // With an error code, create_directories reports failure without throwing; a folder that is
  // still missing then shows up as a failed save below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // The surface borrows the pixels instead of copying them, so rgba must hold width * height * 4
  // bytes and stay alive until the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) throw InvalidOperationError(std::string("No surface for a screenshot: ") + SDL_GetError());
  int result = IMG_SavePNG(surface, file.string().c_str());
  // Freed before the result is checked, so the throwing path releases it too.
  SDL_FreeSurface(surface);
  if (result != 0) throw InvalidOperationError("Could not write " + file.string() + ": " + IMG_GetError());
}

}  // namespace Orrindel::Platform
