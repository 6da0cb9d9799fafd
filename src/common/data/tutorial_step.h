// The tutorial as data: an ordered list of steps ("Tutorial Steps"), each started and ended by named events of
// the global bus, and single tips ("Tutorial Tips") shown on an event from a player level on. The client's
// tutorial controller runs them.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class TutorialStep {
 public:
  std::string Id;                         // completed steps are stored by id
  int Order = 0;                          // steps run in ascending order
  std::optional<std::string> StartEvent;  // absent: starts as soon as the tutorial reaches it
  std::optional<std::string> EndEvent;
  std::optional<std::string> DelayPopupUntilEvent;
  std::string Title;
  std::optional<std::string> Message;  // absent: no message
  std::optional<std::string> ArrowTarget;
  std::vector<std::string> PermittedActions;
  bool Checkpoint = false;  // completing it saves the tutorial state to the server
  std::optional<std::string> SkipToStep;

  static constexpr auto Fields() {
    using T = TutorialStep;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Order", &T::Order},
                      Field{"StartEvent", &T::StartEvent},
                      Field{"EndEvent", &T::EndEvent},
                      Field{"DelayPopupUntilEvent", &T::DelayPopupUntilEvent},
                      Field{"Title", &T::Title},
                      Field{"Message", &T::Message},
                      Field{"ArrowTarget", &T::ArrowTarget},
                      Field{"PermittedActions", &T::PermittedActions},
                      Field{"Checkpoint", &T::Checkpoint},
                      Field{"SkipToStep", &T::SkipToStep}};
  }
};

class TutorialTip {
 public:
  std::string Id;
  int LevelRequirement = 0;  // least player level at which it shows
  std::optional<std::string> StartEvent;
  std::optional<std::string> EndEvent;
  std::string Title;
  std::string Message;

  static constexpr auto Fields() {
    using T = TutorialTip;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"LevelRequirement", &T::LevelRequirement},
                      Field{"StartEvent", &T::StartEvent},
                      Field{"EndEvent", &T::EndEvent},
                      Field{"Title", &T::Title},
                      Field{"Message", &T::Message}};
  }
};

}  // namespace Orrindel::Common
