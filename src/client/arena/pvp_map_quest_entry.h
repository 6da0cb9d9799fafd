// A row of the arena map's quest list: the campaign quest or a daily quest with its progress meter. It plays
// its appear animation and tells the map once it is done, so that rows appear one after another.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "client/framework/widgets/animated_fill_bar.h"
#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class QuestInstance;

class PVPMapQuestEntry : public Platform::Component {
 public:
  static constexpr const char* Template = "ui/pvp/pvp_map_quest_entry";
  static constexpr const char* IdleState = "idle";

  Platform::Handle<Platform::Node> campaignQuestGO, dailyQuestGO;
  Platform::Handle<Platform::Label> campaignQuestTitleLabel, dailyQuestTitleLabel;
  Platform::Handle<AnimatedFillBar> campaignQuestProgressMeter, dailyQuestProgressMeter;
  Platform::Handle<Platform::Animator> animator;  // empty: the row is there at once

  static constexpr auto Fields() {
    using T = PVPMapQuestEntry;
    return std::tuple{Field{"campaignQuestGO", &T::campaignQuestGO},
                      Field{"campaignQuestTitleLabel", &T::campaignQuestTitleLabel},
                      Field{"campaignQuestProgressMeter", &T::campaignQuestProgressMeter},
                      Field{"dailyQuestGO", &T::dailyQuestGO},
                      Field{"dailyQuestTitleLabel", &T::dailyQuestTitleLabel},
                      Field{"dailyQuestProgressMeter", &T::dailyQuestProgressMeter},
                      Field{"animator", &T::animator}};
  }

  void Init(std::shared_ptr<QuestInstance> quest, std::function<void()> callback);
  void InitWithAnimation(std::function<void()> callback);
  std::string SetMeterLabel(int value) const;
  const std::shared_ptr<QuestInstance>& Quest() const { return quest; }

 private:
  Platform::Routine Appear(std::function<void()> callback);
  std::shared_ptr<QuestInstance> quest;
};

}  // namespace Orrindel::Client
