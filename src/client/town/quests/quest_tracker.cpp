/*
 * Turns events on the global bus into quest counts. An objective tracker filters an event by
 * sender, parameters and chance, raises its Count and fires OnUpdate; the quest tracker then
 * copies the count into the shared QuestInstance and passes it to QuestTrackerManager. Loading an
 * instance starts the listening and reaching the goal ends it. Both classes register themselves
 * with shared_from_this, so they must be owned by a shared_ptr before Register runs, which is why
 * Make loads the instance only after construction.
 */
#include "client/town/quests/quest_tracker.h"

#include <set>
#include <string>
#include <variant>

#include "base/error.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/town_session.h"
#include "common/foundation/global_event_manager.h"
#include "common/foundation/random_utils.h"
#include "common/player/quest_events.h"
#include "common/simulation/character.h"

namespace Orrindel::Client {

namespace {

Common::EventManager& Bus() { return Common::GlobalEventManager::Instance(); }

// An event value against a filter value: the same kind and value. Whole JSON numbers are the events' ints.
bool Satisfies(const Common::QuestParameterValue& value, const Json& wanted) {
  return std::visit(
      [&](const auto& v) -> bool {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::vector<std::string>>) {
          // A list matches when one of its elements equals the filter string: {"a", "b"} satisfies
          // "b", but not a filter that is itself a list.
          if (!wanted.IsString()) return false;
          for (const auto& element : v)
            if (element == wanted.AsString()) return true;
          return false;
        } else if constexpr (std::is_same_v<V, int>) {
          return wanted.IsInteger() && wanted.AsInt64() == v;
        } else if constexpr (std::is_same_v<V, double>) {
          // The kind is tested as well as the value, so a double 2.0 does not satisfy a filter
          // stored as the integer 2.
          return wanted.GetKind() == Json::Kind::Double && wanted.AsDouble() == v;
        } else if constexpr (std::is_same_v<V, bool>) {
          return wanted.IsBool() && wanted.AsBool() == v;
        } else if constexpr (std::is_same_v<V, std::string>) {
          return wanted.IsString() && wanted.AsString() == v;
        } else {
          return false;  // no value, or a location: neither equals a filter
        }
      },
      value);
}

}  // namespace

bool IsOtherCharacter(Object* sender) {
  auto* character = dynamic_cast<Common::Character*>(sender);
  // A null sender, or one that is not a character, is not "other", so its events still count. With
  // no local character, any character that sends is treated as other.
  if (!character) return false;
  auto local = TownSession::Current().LocalCharacter();
  return character != local.get();
}

// ---- objective

QuestTracker::ObjectiveTracker::ObjectiveTracker(std::shared_ptr<Common::QuestObjective> objective, int goal)
    : Objective(std::move(objective)), Goal(goal) {}

void QuestTracker::ObjectiveTracker::Register() {
  Bus().AddListener(Objective->Event, shared_from_this(), &ObjectiveTracker::HandleEvent);
  listening = true;
}

void QuestTracker::ObjectiveTracker::Unregister() {
  // The flag drops before the listener is removed, so a call that still arrives from a running
  // send ends at the first check of HandleEvent.
  listening = false;
  Bus().RemoveListener(Objective->Event, shared_from_this(), &ObjectiveTracker::HandleEvent);
}

void QuestTracker::ObjectiveTracker::HandleEvent(std::string_view, Object* sender, const std::any& data) {
  // Only the count before the event is compared with the goal, so one event may overshoot: at 9 of
  // 10 an amount of 5 gives 14, and later events are ignored.
  if (!listening || Count >= Goal) return;
  if (IsOtherCharacter(sender)) return;
  // Listeners called below may make the manager drop its trackers; this reference keeps the object
  // alive through the last send.
  auto keepAlive = shared_from_this();
  // Events carry no data or a parameter map; anything else counts as no data.
  const auto* parameters = std::any_cast<Common::QuestParameters>(&data);

  int amount = 1;
  if (parameters) {
    if (const auto* count = parameters->Find("count")) {
      const int* whole = std::get_if<int>(count);
      // This check comes before the parameter filter, so a malformed count throws even for an
      // event that the filter would turn away.
      if (!whole) throw FormatError("A quest event's \"count\" is not a whole number");
      amount = *whole;
    }
    // Entries with the same key are alternatives, while different keys must all match. With
    // arena=1, arena=2 and mode="duel", an event with arena 2 and mode "duel" passes, and one with
    // arena 2 alone gets the amount 0.
    if (!Objective->Params.empty()) {
      std::set<std::string> satisfied;
      for (const auto& parameter : Objective->Params) {
        if (satisfied.contains(parameter.Key)) continue;
        const auto* value = parameters->Find(parameter.Key);
        if (value && Satisfies(*value, parameter.Value)) satisfied.insert(parameter.Key);
      }
      for (const auto& parameter : Objective->Params)
        if (!satisfied.contains(parameter.Key)) amount = 0;
    }
  }

  // One draw decides the whole event: with a chance of 0.25 and a count of 5, a draw of 0.2 adds
  // all five and 0.3 adds none. A chance of 0 or less skips the draw, and the event counts.
  if (amount >= 1 && Objective->EventChance > 0) {
    if (Common::RandomUtils::GetDouble() > Objective->EventChance) return;
    if (parameters) {
      if (const auto* location = parameters->Find(std::string(Common::QuestEvents::EventLocationKey))) {
        const auto* where = std::get_if<Common::Vector>(location);
        if (!where) throw FormatError("A quest event's location is not a vector");
        // The objective is plain data, not an event sender: its tracker, which holds it, sends.
        Bus().SendEvent(CollectionQuestEvent, this, std::any(*where));
      }
    }
  }
  // Catches events that failed the filter as well as counts of zero or less, so an event cannot
  // lower Count.
  if (amount < 1) return;
  Count += amount;
  // OnUpdate goes first, so the quest instance already holds the new count when listeners hear
  // UpdateEvent.
  OnUpdate.Invoke(keepAlive);
  Bus().SendEvent(UpdateEvent, this);
}

// ---- quest

QuestTracker::QuestTracker(const std::shared_ptr<QuestInstance>& instance)
    : Quest(instance->Definition()), StartingProgressCount(instance->ProgressCount()) {
  // PrimaryObjective takes the front of this list without a check and relies on this entry being
  // there.
  objectiveTrackers.push_back(std::make_shared<ObjectiveTracker>(Quest->Objective(), Quest->Count));
}

std::shared_ptr<QuestTracker> QuestTracker::Make(const std::shared_ptr<QuestInstance>& instance) {
  auto tracker = std::make_shared<QuestTracker>(instance);
  // The subscription holds the quest tracker weakly because the quest tracker owns the objective;
  // a strong reference would tie the two in a cycle. It is made before SetQuestInstance starts the
  // listening.
  for (const auto& objective : tracker->objectiveTrackers)
    objective->OnUpdate.Add(std::weak_ptr<QuestTracker>(tracker), &QuestTracker::OnObjectiveUpdate);
  tracker->SetQuestInstance(instance);
  return tracker;
}

void QuestTracker::SetQuestInstance(std::shared_ptr<QuestInstance> instance) {
  questInstance = std::move(instance);
  for (const auto& objective : objectiveTrackers) {
    // An objective without saved progress starts at 0. Count is set directly, without OnUpdate, so
    // loading reports nothing back.
    const int* count = questInstance->Progress.Find(objective->Objective->Id);
    objective->Count = count ? *count : 0;
  }
  if (IsComplete())
    Unregister();
  else
    Register();
}

bool QuestTracker::IsComplete() const {
  // A status of Complete settles it, even when the counts are below the goal.
  if (questInstance && questInstance->Status == QuestStatus::Complete) return true;
  for (const auto& objective : objectiveTrackers)
    if (!objective->IsComplete()) return false;
  return true;
}

void QuestTracker::Register() {
  // SetQuestInstance may run again on a tracker that already listens; this guard keeps its
  // listeners from being added twice.
  if (isRegistered) return;
  for (const auto& objective : objectiveTrackers) objective->Register();
  for (const auto& name : Quest->ResetEvents)
    Bus().AddListener(name, shared_from_this(), &QuestTracker::HandleResetEvent);
  isRegistered = true;
}

void QuestTracker::Unregister() {
  if (!isRegistered) return;
  isRegistered = false;
  for (const auto& objective : objectiveTrackers) objective->Unregister();
  for (const auto& name : Quest->ResetEvents)
    Bus().RemoveListener(name, shared_from_this(), &QuestTracker::HandleResetEvent);
}

void QuestTracker::OnObjectiveUpdate(const std::shared_ptr<ObjectiveTracker>&) {
  auto keepAlive = shared_from_this();
  questInstance->ClearProgress();
  for (const auto& objective : objectiveTrackers)
    questInstance->Progress.Set(objective->Objective->Id, objective->Count);
  // Listening stops before the report, so whoever reacts to the final count finds the tracker
  // already unregistered.
  if (IsComplete()) Unregister();
  if (auto* manager = QuestTrackerManager::Instance()) manager->UpdateQuestProgress(questInstance);
}

void QuestTracker::HandleResetEvent(std::string_view, Object* sender, const std::any&) {
  if (IsOtherCharacter(sender)) return;
  // Only the trackers' counts are zeroed. The instance takes the new count with the next event
  // that counts: after 4 and a reset, that event writes 1.
  for (const auto& objective : objectiveTrackers) objective->Reset();
}

}  // namespace Orrindel::Client
