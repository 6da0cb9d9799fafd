// Counts one quest on the device: its objective's tracker listens for the objective's bus event, filters it by
// the objective's parameters and chance, and the quest tracker writes the new count into the shared instance and
// reports it. Built and owned by the quest manager, one per counted quest, from one quest data to the next.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "client/town/quests/quest_instance.h"
#include "common/data/quest_objective.h"

namespace Orrindel::Client {

class QuestTracker : public Object, public std::enable_shared_from_this<QuestTracker> {
 public:
  static constexpr std::string_view CollectionQuestEvent = "quest_collection_updated";

  class ObjectiveTracker : public Object, public std::enable_shared_from_this<ObjectiveTracker> {
   public:
    static constexpr std::string_view UpdateEvent = "quest_tracker_updated";
    using ObjectiveTrackerDelegate = Event<const std::shared_ptr<ObjectiveTracker>&>;

    ObjectiveTracker(std::shared_ptr<Common::QuestObjective> objective, int goal);

    ObjectiveTrackerDelegate OnUpdate;
    std::shared_ptr<Common::QuestObjective> Objective;
    int Count = 0;  // never clamped to the goal
    int Goal = 0;

    bool IsComplete() const { return Count >= Goal; }
    void Reset() { Count = 0; }
    void Register();
    void Unregister();
    // Bus handler of the objective's event.
    void HandleEvent(std::string_view eventName, Object* sender, const std::any& data);

   private:
    bool listening = false;  // a listener removed during a send may still hear that send
  };

  // Builds a tracker over the instance; call SetQuestInstance (or Make) to load its counts and listen.
  explicit QuestTracker(const std::shared_ptr<QuestInstance>& instance);
  static std::shared_ptr<QuestTracker> Make(const std::shared_ptr<QuestInstance>& instance);

  std::shared_ptr<Common::QuestDefinition> Quest;
  int StartingProgressCount = 0;

  const std::shared_ptr<QuestInstance>& GetQuestInstance() const { return questInstance; }
  // Reloads the counts from the instance's progress, then listens unless complete.
  void SetQuestInstance(std::shared_ptr<QuestInstance> instance);
  void Register();
  void Unregister();
  bool IsRegistered() const { return isRegistered; }
  bool IsComplete() const;
  const std::shared_ptr<ObjectiveTracker>& PrimaryObjective() const { return objectiveTrackers.front(); }

  void OnObjectiveUpdate(const std::shared_ptr<ObjectiveTracker>& tracker);
  void HandleResetEvent(std::string_view eventName, Object* sender, const std::any& data);

 private:
  std::shared_ptr<QuestInstance> questInstance;
  bool isRegistered = false;
  std::vector<std::shared_ptr<ObjectiveTracker>> objectiveTrackers;
};

// True when the sender is a character other than the local player's; such events count for nobody here.
bool IsOtherCharacter(Object* sender);

}  // namespace Orrindel::Client
