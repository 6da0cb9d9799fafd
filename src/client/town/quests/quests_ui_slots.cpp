// The daily column of the quests screen: which slots it needs for the quest data, and the pass that makes the
// column so, one slot animation at a time.
#include <algorithm>

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/quests/quest_entry.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/town_session.h"
#include "common/data/level_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_group.h"

namespace Orrindel::Client {

namespace {
constexpr double kPausePollSeconds = 0.1;

// Callers get a reference in either case: without a manager it is to an empty static list, which
// outlives the call. With one, it is to live data that can change across a wait.
const QuestTrackerManager::QuestList& ActiveQuests() {
  static const QuestTrackerManager::QuestList none;
  auto* manager = QuestsUI::QuestManager();
  return manager ? manager->ActiveQuests() : none;
}

bool IsActive(const std::string& id) {
  const auto& active = ActiveQuests();
  return std::any_of(active.begin(), active.end(), [&](const auto& quest) { return quest && quest->Id == id; });
}

// The daily limit at a level, from the level table; 0 beyond it.
int DailyQuestLimitAt(const Common::Tuning& tuning, int level) {
  // Levels count from 1 and the table from 0, so level 3 reads element 2. A level below 1 or an
  // empty table entry gives 0 as well.
  if (!tuning.LevelDefinitions || level < 1 || level > static_cast<int>(tuning.LevelDefinitions->size())) return 0;
  const auto& definition = (*tuning.LevelDefinitions)[static_cast<size_t>(level - 1)];
  return definition ? definition->DailyQuestLimit : 0;
}
}  // namespace

// Compares both ways: a slot whose quest is no longer active, or an active quest without a slot,
// asks for a pass. Slots without a quest, the countdown and the lock, are not compared. An empty
// column always disagrees, so the countdown and the lock can be made even when there are no
// quests.
bool QuestsUI::SlotsDisagree() const {
  if (dailyQuestEntries.empty()) return true;
  for (const auto& entry : dailyQuestEntries)
    if (entry && entry->Quest() && !IsActive(entry->Quest()->Id)) return true;
  for (const auto& quest : ActiveQuests()) {
    bool shown = std::any_of(dailyQuestEntries.begin(), dailyQuestEntries.end(), [&](const auto& entry) {
      return entry && entry->Quest() && entry->Quest()->Id == quest->Id;
    });
    if (!shown) return true;
  }
  return false;
}

void QuestsUI::UpdateDailyQuests() {
  if (!SlotsDisagree()) return;
  // Two passes at once would change the same list and share one `paused` flag, so a running pass
  // is only told to go round again.
  if (slotPassRunning) {
    slotPassWanted = true;
    return;
  }
  StartRoutine(UpdateDailyQuestsRoutine());
}

Platform::Routine QuestsUI::WaitWhilePaused() {
  while (paused) co_await Platform::WaitForSeconds(kPausePollSeconds);
}

QuestEntry& QuestsUI::SpawnEntry() {
  auto& entry = SceneObjectUtils::SpawnPrefab<QuestEntry>(QuestEntry::Template, container.Get());
  dailyQuestEntries.push_back(Platform::HandleOf(&entry));
  return entry;
}

// The node goes first, because `entry` refers to the list element that the erase removes. An empty
// handle loses only its place in the list.
void QuestsUI::RemoveEntryAt(size_t index) {
  if (auto& entry = dailyQuestEntries[index]) entry->GetNode().Destroy();
  dailyQuestEntries.erase(dailyQuestEntries.begin() + static_cast<std::ptrdiff_t>(index));
  if (auto* layout = container ? container->Find<Platform::LayoutGroup>() : nullptr) layout->Arrange();
}

Platform::Routine QuestsUI::UpdateDailyQuestsRoutine() {
  slotPassRunning = true;
  // The callbacks hold this handle, since an animation may end after the screen is gone.
  auto self = Platform::HandleOf(this);
  auto unpause = [self] {
    if (self) self->UnPause();
  };
  do {
    // Cleared at the start of the round, so a request that comes in during any wait below is still
    // seen by the loop's condition.
    slotPassWanted = false;

    // Slots of quests that have gone close one after the other, the last first.
    for (size_t i = dailyQuestEntries.size(); i-- > 0;) {
      // The list may have become shorter during the wait for an earlier slot.
      if (i >= dailyQuestEntries.size()) continue;
      auto entry = dailyQuestEntries[i];
      if (!entry) {
        RemoveEntryAt(i);
        continue;
      }
      if (!entry->Quest() || IsActive(entry->Quest()->Id)) continue;
      // Set before the animation starts: if the callback ran at once and the flag were set after
      // it, nothing would be left to end the wait.
      paused = true;
      entry->DestroyWithAnimation([self, entry] {
        if (!self) return;
        auto& list = self->dailyQuestEntries;
        // Looked up again by anchor, as the index may have moved while the animation ran. UnPause
        // follows even when the slot is no longer listed, or the pass would stand still.
        auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Anchor() == entry.Anchor(); });
        if (found != list.end()) self->RemoveEntryAt(static_cast<size_t>(found - list.begin()));
        self->UnPause();
      });
      co_await WaitWhilePaused();
    }

    // The countdown and the lock are made again below.
    for (size_t i = dailyQuestEntries.size(); i-- > 0;)
      if (!dailyQuestEntries[i] || !dailyQuestEntries[i]->Quest()) RemoveEntryAt(i);

    auto active = ActiveQuests();  // a copy: new data may come while a slot opens
    for (const auto& quest : active) {
      bool shown = std::any_of(dailyQuestEntries.begin(), dailyQuestEntries.end(), [&](const auto& entry) {
        return entry && entry->Quest() && entry->Quest()->Id == quest->Id;
      });
      // A full column takes no more quests: with a maximum of 3, a fourth is passed over.
      if (shown || dailyQuestEntries.size() > MaxDailyQuests - 1) continue;
      QuestEntry& entry = SpawnEntry();
      paused = true;
      entry.Init(*this, quest, unpause);
      co_await WaitWhilePaused();
    }

    auto tuning = Common::Tuning::CurrentTuning();
    auto player = TownSession::IsInstalled() ? TownSession::Current().Player() : nullptr;
    int level = player ? player->Level() : 1;
    int dailyLimit = tuning ? DailyQuestLimitAt(*tuning, level) : 0;
    int freeSlots = MaxDailyQuests - static_cast<int>(dailyQuestEntries.size());
    // The countdown stands for a quest the player may still get today: with a limit of 3 and two
    // quests shown, it takes the third slot. Without tuning the limit is 0 and there is no
    // countdown.
    if (freeSlots > 0 && static_cast<int>(dailyQuestEntries.size()) < dailyLimit) {
      QuestEntry& entry = SpawnEntry();
      paused = true;
      entry.InitNextQuestTimer(*this, unpause, [self] {
        if (self) self->RefreshQuests();
      });
      --freeSlots;
      co_await WaitWhilePaused();
    }

    if (freeSlots > 0 && tuning && tuning->LevelDefinitions) {
      int levels = static_cast<int>(tuning->LevelDefinitions->size());
      for (int next = level + 1; next <= levels; ++next) {
        // The lock names the first higher level that raises the limit. If levels 4 and 5 allow two
        // quests and level 6 three, a player at level 4 sees level 6.
        if (DailyQuestLimitAt(*tuning, next) <= dailyLimit) continue;
        QuestEntry& entry = SpawnEntry();
        paused = true;
        entry.InitLocked(*this, next, unpause);
        co_await WaitWhilePaused();
        break;
      }
    }
  } while (slotPassWanted);
  slotPassRunning = false;
}

}  // namespace Orrindel::Client
