/*
 * Answers questions about a quest by joining the progress it holds with the definition found in
 * the current tuning. The definition is not cached here, so type, goal and objective follow the
 * tuning in force at each call.
 */
#include "client/town/quests/quest_instance.h"

#include "common/data/quest_objective.h"
#include "common/data/tuning.h"

namespace Orrindel::Client {

std::shared_ptr<Common::QuestDefinition> QuestInstance::Definition() const {
  return Common::Tuning::GetDefById(Common::Tuning::Current()->Quests, definitionId);
}

Common::QuestType QuestInstance::Type() const { return Definition()->Type; }

int QuestInstance::GoalCount() const { return Definition()->Count; }

// A definition without an objective, or an objective with no entry yet, counts as 0.
int QuestInstance::CountIn(const ProgressMap& progress) const {
  auto objective = Definition()->Objective();
  const int* count = objective ? progress.Find(objective->Id) : nullptr;
  return count ? *count : 0;
}

int QuestInstance::ProgressCount() const { return CountIn(Progress); }

int QuestInstance::ProgressCountPrevious() const {
  // Before any local change the previous count equals the current one, so a caller comparing them
  // sees no step.
  return PreviousProgress ? CountIn(*PreviousProgress) : ProgressCount();
}

double QuestInstance::Percentage() const {
  return static_cast<double>(ProgressCount()) / static_cast<double>(GoalCount());
}

bool QuestInstance::IsReadyToComplete() const {
  // Going past the goal is enough: 4 of 3 is ready, while a quest already marked Complete is not.
  return Status != QuestStatus::Complete && ProgressCount() >= GoalCount();
}

void QuestInstance::ClearProgress() {
  PreviousProgress = Progress;
  Progress.clear();
}

bool SameQuest(const std::shared_ptr<QuestInstance>& a, const std::shared_ptr<QuestInstance>& b) {
  if (!a || !b) return !a && !b;
  return a->Id == b->Id;
}

}  // namespace Orrindel::Client
