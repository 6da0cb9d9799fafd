// The event system's input module: turns the frame's pointers into presses, drags, taps and wheel turns on
// scene objects, but only while it is enabled. The client switches it off while a blocking request runs and on
// again when the request ends or an alert is shown. It is a flag, not a count. While it is off, a press that
// was held when it went off is let go (its object hears the release, never a tap), so no control stays held.
// The event system owns it for the whole run; main thread only.
#pragma once

#include "platform/input/input.h"

namespace Orrindel::Platform {

class EventSystem;
class Node;

class SuspendableInputModule {
 public:
  SuspendableInputModule(EventSystem& events, Input& input) : events(events), input(input) {}

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  // Once a frame, from the event system.
  void Process();

  double DragThreshold = 12;  // screen pixels a press must move to become a drag

 private:
  void ProcessPresses();
  void ProcessDrags();
  void ProcessReleases();
  void ProcessWheel();
  void LetGo();

  EventSystem& events;
  Input& input;
  bool enabled = true;
};

}  // namespace Orrindel::Platform
