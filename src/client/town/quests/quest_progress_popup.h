// The banner in the town that shows, one quest at a time, the bar of a quest whose count has just gone up. It
// lives in the authored HUD (not opened through the UI manager) and works while its node is enabled: it queues
// every visible quest that made progress while the quests screen was closed, and plays them in order while the
// player is in the town and the quests screen stays closed.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/object.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class QuestInstance;

class QuestProgressPopup : public Platform::Component {
 public:
  static constexpr const char* ShowParameter = "show";

  Platform::Handle<Platform::Label> questTitleLabel;
  Platform::Handle<AnimatedFillBar> progressMeter;

  static constexpr auto Fields() {
    using T = QuestProgressPopup;
    return std::tuple{Field{"questTitleLabel", &T::questTitleLabel}, Field{"progressMeter", &T::progressMeter}};
  }

  void Pause() { paused = true; }
  void UnPause() { paused = false; }
  // "COMPLETE!" from the goal on, else "value/goal".
  std::string SetMeterLabel(int value) const;

  const std::vector<std::shared_ptr<QuestInstance>>& Queue() const { return queue; }
  const std::shared_ptr<QuestInstance>& CurrentQuest() const { return currentQuest; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void QuestProgressUpdated(std::string_view name, Object* sender, const std::any& data);
  Platform::Routine Display();
  bool CanShow() const;

  std::vector<std::shared_ptr<QuestInstance>> queue;
  std::shared_ptr<QuestInstance> currentQuest;
  bool paused = false;
  Platform::RoutineId displayRoutine = 0;
};

}  // namespace Orrindel::Client
