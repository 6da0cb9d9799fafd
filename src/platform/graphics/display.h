// The window and its OpenGL ES 3 context. The same code runs in a resizable desktop window and with no display
// at all, through SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen) on Mesa. The application owns one.
#pragma once

#include <cstdint>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

struct __GLsync;  // NOLINT(bugprone-reserved-identifier): the GL library's fence, kept out of this header

namespace Orrindel::Platform {

class Display {
 public:
  struct Options {
    std::string Title = "Orrindel";
    int Width = 1280, Height = 720;
    bool Resizable = true;
    bool Hidden = false;
  };
  // Throws InvalidOperationError with SDL's reason when no window or context can be made.
  explicit Display(const Options& options);
  ~Display();
  // Counts the displays opened in this process, so that GPU objects kept outside a renderer can tell that the
  // context they were made in has gone.
  static uint64_t Generation();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Window* Window() const { return window; }
  int Width() const { return width; }
  int Height() const { return height; }
  bool Offscreen() const;
  // Follows a change of the window's size; the display calls this for the window events it sees.
  void Resized();
  void Resize(int width, int height);
  void Present();
  // Waits until the GPU has finished everything drawn so far, for timing whole frames.
  void Finish() const;
  // The last drawn frame, RGBA8 rows top down, alpha made opaque.
  std::vector<uint8_t> ReadPixels() const;
  // Writes the last drawn frame as a PNG, creating its folder; throws InvalidOperationError when it cannot.
  void SaveScreenshot(const std::filesystem::path& file) const;

 private:
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ::__GLsync* lastFrame = nullptr;  // signalled once the GPU has finished the last presented frame
  int width = 0, height = 0;
};

// Writes RGBA8 pixels (rows top down) as a PNG.
void SavePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace Orrindel::Platform
