// A tip that a tap shows and the next press anywhere hides. Changes closer than 250 ms to the last one are
// ignored, so the press that opened the tip does not close it again at once. Its animator has the bool "show".
#pragma once

#include "base/date_time.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class ToolTip : public Platform::Component {
 public:
  static constexpr double MinSecondsBetweenChanges = 0.25;

  bool IsShowing = false;

  void ShowToolTip(bool show);
  // Bound to a button.
  void ToggleToolTip() { ShowToolTip(!IsShowing); }

 protected:
  void OnFrame() override;

 private:
  DateTime lastClick;  // of the last accepted change; unset until then
};

}  // namespace Orrindel::Client
