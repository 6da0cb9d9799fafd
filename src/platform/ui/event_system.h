// Turns pointers into presses, drags, taps and wheel turns on scene objects, through its input module. A press
// goes to what is under it: the frontmost UI graphic that takes input, else the nearest world hit area seen by
// the frontmost camera. Release and drag go to the object that was pressed; a tap needs the release over that
// same object and no drag. Each event goes to the nearest live component up the parent chain that takes it.
// While the module is switched off nothing is pressed or tapped. What a handler throws is logged.
#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/ui/suspendable_input_module.h"

namespace Orrindel::Platform {

class Scene;
class Node;

class EventSystem {
 public:
  EventSystem(Scene& scene, Input& input) : scene(scene), module(*this, input) {}

  // Once a frame, after the frame's input has been fed and before the scene steps.
  void Process();

  struct Hit {
    Node* Target = nullptr;
    bool Ui = false;
  };
  // What a press at `screen` would land on.
  std::optional<Hit> HitTest(Vec2 screen) const;
  bool IsOverUi(Vec2 screen) const;

  SuspendableInputModule& CurrentInputModule() { return module; }
  const SuspendableInputModule& CurrentInputModule() const { return module; }

 private:
  Scene& scene;
  SuspendableInputModule module;
};

}  // namespace Orrindel::Platform
