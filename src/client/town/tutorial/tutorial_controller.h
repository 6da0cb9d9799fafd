// Runs the new-player tutorial and the one-shot tips, both pure data from the tuning: each step and tip is
// started and ended by named events of the global bus. Keeps the finished ids in the player model and on the
// server, shows a step's message popup and arrow, tells screens whether the tutorial runs and which actions the
// current step permits, and opens the core-loop popup when the last step ends. One for the whole run.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "client/framework/scene/singleton.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/tutorial_step.h"

namespace Orrindel::Client {

class TutorialArrow;

class TutorialController : public Singleton<TutorialController> {
 public:
  static constexpr std::string_view TutorialAdvanceEvent = "tutorial_controller_advance";
  static constexpr std::string_view TutorialCompleteEvent = "tutorial_controller_complete";
  static constexpr const char* MessageTemplate = "ui/tutorial/tutorial_message";
  static constexpr const char* ArrowTemplate = "ui/tutorial/tutorial_arrow";
  static constexpr const char* CoreLoopTemplate = "ui/tutorial/tutorial_core_loop";

  class TutorialStepInstance;
  class TutorialTipInstance;

  // Rebuilds steps and tips from the current tuning and the player's finished lists. Does nothing when the
  // application handshake skips the tutorial.
  void Init();
  // Starts the first remaining step, once.
  void TryStart();
  // Forwards the event to the global bus while the tutorial runs; drops it otherwise.
  void SendEvent(std::string_view eventName, Object* sender, const std::any& argument = {});
  bool IsTutorialActive() const;
  // The current step's permitted UI actions; empty before the first step and after the last.
  std::vector<std::string> PermittedActions() const;
  // Development builds: finishes the whole tutorial at once, without the core-loop popup.
  void DebugComplete();
  static std::string Colorize(std::string_view text);

  // Read-only views for the screens' tests and the developer tools.
  int CurrentStep() const { return currentStep; }
  std::vector<std::string> RemainingStepIds() const;
  std::vector<std::string> PendingTipIds() const;
  const std::vector<std::string>& CompletedSteps() const { return completedSteps; }

 protected:
  void OnDestroyed() override;

 private:
  friend class TutorialStepInstance;
  friend class TutorialTipInstance;

  void AdvanceTutorial(const std::optional<std::string>& skipToStep);
  void AppendCompletedStep(const std::string& id);
  void StoreCompletedSteps();
  void OnTipTriggered(const std::shared_ptr<TutorialTipInstance>& tip);
  void OnTipEnded(const std::shared_ptr<TutorialTipInstance>& tip);

  std::vector<std::string> completedSteps;
  // While true, completedSteps is the list the player model holds: every change goes to both. A checkpoint
  // reply replaces the player's list, after which the controller keeps its own.
  bool completedStepsArePlayers = false;
  std::optional<std::vector<std::shared_ptr<TutorialStepInstance>>> steps;
  int currentStep = 0;
  bool completedStepThisSession = false;
  std::vector<std::shared_ptr<TutorialTipInstance>> tips;
};

// One step still to do. Listens on the bus for its start and end events (and the delay event of its popup and
// arrow), shows them, and runs its completion action once when it ends.
class TutorialController::TutorialStepInstance : public Object,
                                                 public std::enable_shared_from_this<TutorialStepInstance> {
 public:
  TutorialStepInstance(std::shared_ptr<const Common::TutorialStep> stepData, std::function<void()> completeCallback);

  std::shared_ptr<const Common::TutorialStep> StepData;
  Platform::Handle<TutorialMessagePopup> MessagePopup;

  bool RequiresImmediateMessagePopup() const { return !StepData->StartEvent && StepData->Message.has_value(); }
  void Activate();
  void Deactivate();
  // Analytics, the arrow gone, the completion action run once. Also the popup button's action.
  void OnEnd();
  bool HasArrow() const;

 private:
  friend class TutorialController;
  void OnStart();
  void ShowArrow();
  void ShowMessagePopup();
  void RemoveDelayListeners();
  void HandleStartEvent(std::string_view name, Object* sender, const std::any& data);
  void HandleEndEvent(std::string_view name, Object* sender, const std::any& data);
  void HandleDelayArrow(std::string_view name, Object* sender, const std::any& data);
  void HandleDelayPopup(std::string_view name, Object* sender, const std::any& data);

  std::function<void()> completeCallback;
  Platform::Handle<TutorialArrow> tutorialArrow;
  bool startListenerRegistered = false;
  bool endListenerRegistered = false;
  bool delayArrowRegistered = false;
  bool delayPopupRegistered = false;
  bool completedStepThisSession = false;  // the controller's flag when the step started
};

// One tip still to show: listens for its start event from creation on.
class TutorialController::TutorialTipInstance : public Object,
                                                public std::enable_shared_from_this<TutorialTipInstance> {
 public:
  using TipDelegate = std::function<void(const std::shared_ptr<TutorialTipInstance>&)>;

  explicit TutorialTipInstance(std::shared_ptr<const Common::TutorialTip> tipData);
  void Register();  // the start listener
  void Deactivate();
  // Flash text; ends at once without an end event, else when it arrives (one listener, however often shown).
  void Display();

  TipDelegate TriggerEvent;
  TipDelegate EndEvent;
  std::shared_ptr<const Common::TutorialTip> TipData;

 private:
  void Complete();
  void HandleStartEvent(std::string_view name, Object* sender, const std::any& data);
  void HandleEndEvent(std::string_view name, Object* sender, const std::any& data);

  bool startListenerRegistered = false;
  bool endListenerRegistered = false;
  bool finished = false;
};

}  // namespace Orrindel::Client
