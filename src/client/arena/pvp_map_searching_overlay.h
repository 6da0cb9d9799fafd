// The dial shown over the arena map while a match is searched for: "Searching" with running dots and a
// countdown from the arena's matchmaking timeout, with a needle and a fill that make a whole turn by zero. The
// search goes on after zero. Hiding the overlay stops the countdown; showing it through Init starts it afresh.
#pragma once

#include <tuple>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class PVPMapSearchingOverlay : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> searchingLabel, countdownLabel;
  Platform::Handle<Platform::Node> clockNeedle;
  Platform::Handle<Platform::Image> clockFillImage;
  static constexpr auto Fields() {
    using T = PVPMapSearchingOverlay;
    return std::tuple{Field{"searchingLabel", &T::searchingLabel}, Field{"countdownLabel", &T::countdownLabel},
                      Field{"clockNeedle", &T::clockNeedle}, Field{"clockFillImage", &T::clockFillImage}};
  }

  void Init();
  int TimerCurrent() const { return timerCurrent; }

 private:
  Platform::Routine Countdown();
  int timerCurrent = 0, timerStart = 0, searchingDotsCounter = 1;
};

}  // namespace Orrindel::Client
