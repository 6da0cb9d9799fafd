/*
 * Folds SDL events into pointer, key and text state for one frame. Mouse and finger events are
 * converted to pixels with y up, then pass through the same press, move and release steps.
 * Per-frame records are cleared at the start of a frame, while held keys, finger ids and pointers
 * that are down carry over.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace Orrindel::Platform {

void Input::BeginFrame() {
  pressed.clear();
  // Pointers released last frame leave now; the mouse stays, as it hovers.
  std::erase_if(pointers, [&](const Pointer& p) {
    // A lifted finger stays listed through its release frame so that it can still be polled. If
    // its id was pressed again in that frame, Down is true and it stays.
    return !p.Down && p.Id != 0 && std::find(released.begin(), released.end(), p.Id) != released.end();
  });
  // Cleared after the erase above, which reads it.
  released.clear();
  for (auto& p : pointers) p.Delta = {};
  keysPressed.clear();
  typed.clear();
  typing.clear();
  wheel = {};
  back = false;
}

Pointer* Input::FindPointer(int id) {
  for (auto& p : pointers)
    if (p.Id == id) return &p;
  return nullptr;
}

const Pointer* Input::Primary() const {
  for (const auto& p : pointers)
    if (p.Down) return &p;
  for (const auto& p : pointers)
    if (p.Id == 0) return &p;
  return nullptr;
}

Pointer& Input::Press(int id, Vec2 position) {
  Pointer* p = FindPointer(id);
  if (!p) {
    // Adding may move the vector's storage, so pointers from FindPointer do not outlast a new
    // press.
    pointers.push_back(Pointer{id});
    p = &pointers.back();
  }
  p->Position = p->PressPosition = position;
  p->Down = true;
  p->Dragging = false;
  p->Pressed = {};
  pressed.push_back(id);
  return *p;
}

void Input::Move(int id, Vec2 position) {
  Pointer* p = FindPointer(id);
  if (!p) {
    // A finger must be pressed before it can move; the mouse may appear by hovering.
    if (id != 0) return;
    pointers.push_back(Pointer{0});
    p = &pointers.back();
    // Starting at the new position makes the first delta zero.
    p->Position = position;
  }
  // Several moves in a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
  p->Delta = p->Delta + (position - p->Position);
  p->Position = position;
}

void Input::Release(int id, Vec2 position) {
  Pointer* p = FindPointer(id);
  if (!p || !p->Down) return;
  // Moves first, so the last stretch counts in Delta.
  Move(id, position);
  p->Down = false;
  released.push_back(id);
}

void Input::Feed(const SDL_Event& e, double scale, Vec2 screen) {
  // With scale 2 and a screen 1200 high, window y 100 becomes 1200 - 200 = 1000.
  auto fromWindow = [&](int x, int y) { return Vec2{x * scale, screen.Y - y * scale}; };
  // Touches come as fractions of the window, y down.
  auto fromTouch = [&](float x, float y) { return Vec2{x * screen.X, (1 - y) * screen.Y}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events; taking those would press twice for one
      // finger.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Press(0, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Release(0, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Move(0, fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: wheel = wheel + Vec2{double(e.wheel.x), double(e.wheel.y)}; break;
    case SDL_FINGERDOWN: {
      if (fingers.size() >= size_t(kMaxFingers) || fingers.contains(e.tfinger.fingerId)) break;
      // The lowest free id: when finger 1 lifts while 2 stays, the next touch is 1 again.
      int id = 1;
      while (std::any_of(fingers.begin(), fingers.end(), [&](auto& f) { return f.second == id; })) ++id;
      fingers[e.tfinger.fingerId] = id;
      Press(id, fromTouch(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION:
      if (auto f = fingers.find(e.tfinger.fingerId); f != fingers.end())
        Move(f->second, fromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto f = fingers.find(e.tfinger.fingerId); f != fingers.end()) {
        Release(f->second, fromTouch(e.tfinger.x, e.tfinger.y));
        fingers.erase(f);
      }
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) keysPressed.insert(e.key.keysym.sym);
      typing.push_back({{}, e.key.keysym.sym});
      held.insert(e.key.keysym.sym);
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) back = true;
      break;
    case SDL_KEYUP: held.erase(e.key.keysym.sym); break;
    case SDL_TEXTINPUT:
      typed += e.text.text;
      // Text joins the last run unless a key came after it; a key entry is known by its Key being
      // set.
      if (typing.empty() || typing.back().Key != SDLK_UNKNOWN) typing.emplace_back();
      typing.back().Text += e.text.text;
      break;
    default: break;
  }
}

}  // namespace Orrindel::Platform
