// The device's input as the frame sees it: pointers (the mouse is pointer 0 when no finger touches; fingers
// take the next ids, at most two at once), keys, text typed, the wheel, and the back key (Escape). The
// application feeds it SDL's events; everything else polls it. The event system's input module decides
// whether controls take them.
#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/pointer.h"

namespace Orrindel::Platform {

class Input {
 public:
  static constexpr int kMaxFingers = 2;

  // Clears what lasts one frame (presses, releases, text, the wheel); call before feeding a frame's events.
  void BeginFrame();
  // `pixelScale` turns window coordinates into screen pixels; `screen` is the size in pixels (y is flipped to
  // point up).
  void Feed(const SDL_Event& event, double pixelScale, Vec2 screen);

  const std::vector<Pointer>& Pointers() const { return pointers; }
  std::vector<Pointer>& Pointers() { return pointers; }
  Pointer* FindPointer(int id);
  // The first pointer down, else the mouse.
  const Pointer* Primary() const;
  // Ids of pointers that went down or up this frame, in order.
  const std::vector<int>& PressedThisFrame() const { return pressed; }
  const std::vector<int>& ReleasedThisFrame() const { return released; }

  bool BackPressed() const { return back; }
  bool KeyHeld(SDL_Keycode key) const { return held.contains(key); }
  bool KeyPressed(SDL_Keycode key) const { return keysPressed.contains(key); }
  // UTF-8 typed this frame.
  const std::string& TypedText() const { return typed; }
  // A frame's typing in the order it came: runs of text and the keys pressed between them, a held key once for
  // each of its repeats. A slow frame must not merge two presses of a key into one, or reorder them with text.
  struct Keystroke {
    std::string Text;
    SDL_Keycode Key = SDLK_UNKNOWN;
  };
  const std::vector<Keystroke>& Typing() const { return typing; }
  Vec2 Wheel() const { return wheel; }

 private:
  Pointer& Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position);

  std::vector<Pointer> pointers;
  std::vector<int> pressed, released;
  std::map<SDL_FingerID, int> fingers;
  std::set<SDL_Keycode> held, keysPressed;
  std::string typed;
  std::vector<Keystroke> typing;
  Vec2 wheel;
  bool back = false;
};

}  // namespace Orrindel::Platform
