// The trophy change at the end of a battle: the total counts from the old rank to the new one over two
// seconds, beside the change with an arrow, green up or red down. Spawned by the summary screen from
// "ui/pvp/pvp_rank_widget".
#pragma once

#include <functional>
#include <optional>
#include <tuple>

#include "client/battle/summary/summary_records.h"
#include "client/framework/widgets/animated_number.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class RankingResultWidget : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> totalLabel, deltaLabel;
  Platform::Handle<Platform::Image> arrowIcon;
  Platform::Color victoryColor{0.42f, 0.81f, 0.31f, 1}, defeatColor{0.93f, 0.35f, 0.27f, 1};

  static constexpr auto Fields() {
    using T = RankingResultWidget;
    return std::tuple{Field{"totalLabel", &T::totalLabel}, Field{"deltaLabel", &T::deltaLabel},
                      Field{"arrowIcon", &T::arrowIcon}, Field{"victoryColor", &T::victoryColor},
                      Field{"defeatColor", &T::defeatColor}};
  }

  void Init(const SummaryRankChange& result, std::function<void()> onComplete);

 protected:
  void OnFrame() override;

 private:
  void ShowTotal();
  std::optional<AnimatedNumber> totalCounter;
};

}  // namespace Orrindel::Client
