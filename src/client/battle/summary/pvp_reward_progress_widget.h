// The arena prize chest's progress at the end of a battle: the meter fills from the earlier share of wins to
// the later one while the wins count up, ticking at each new win. Spawned by the summary screen from
// "ui/pvp/pvp_reward_progress_widget"; it waits for StartAnimation, which the trophy count gives when done.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "client/battle/summary/summary_records.h"
#include "client/framework/widgets/animated_number.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class PVPRewardProgressWidget : public Platform::Component {
 public:
  static constexpr const char* PrizeRewardProgressStartedEvent = "PrizeRewardProgressStarted";

  Platform::Handle<Platform::Image> meterFill;
  Platform::Handle<Platform::Label> progressLabel, counterLabel;
  std::string onPulsingAudioClip = "sfx_ui_quest_progress";

  static constexpr auto Fields() {
    using T = PVPRewardProgressWidget;
    return std::tuple{Field{"meterFill", &T::meterFill}, Field{"progressLabel", &T::progressLabel},
                      Field{"counterLabel", &T::counterLabel}, Field{"onPulsingAudioClip", &T::onPulsingAudioClip}};
  }

  void Init(const SummaryPrize& before, const SummaryPrize& after, std::function<void()> onComplete);
  void StartAnimation();
  bool AnimationStarted() const { return animationStarted; }

 protected:
  void OnFrame() override;

 private:
  static int Requirement();

  std::optional<AnimatedNumber> fillNumber, progressNumber;
  bool animationStarted = false;
  int lastValue = -1;
};

}  // namespace Orrindel::Client
