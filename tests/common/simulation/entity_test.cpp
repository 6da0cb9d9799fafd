/*
 * Tests the delayed-action queue that entities carry and the registry that stores them by id,
 * without a dungeon. Each Update is one pass: it takes the elapsed time off the queued entries and
 * runs those that are due, newest first. The tests change the queue from inside a running action,
 * since that is where order and removal are easiest to break.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/simulation/dungeon_entity.h"
#include "common/simulation/dungeon_entity_collection.h"

namespace Orrindel::Common {
namespace {

std::shared_ptr<DungeonEntity> Entity(int id) { return std::make_shared<DungeonEntity>(id, nullptr); }

TEST(DelayedActionTest, EntriesFireWhenTheirTimeReachesZero) {
  auto entity = Entity(0);
  std::string fired;
  entity->QueueAction([&] { fired += "a"; }, 0.6);
  entity->QueueAction([&] { fired += "b"; }, 0.3);
  // After 0.25 the entries have 0.35, 0.05 and 0.25 left, so none fires. After 0.5, b is overdue
  // and c stands at exactly 0, which counts as due; a still has 0.1 to go.
  entity->QueueAction([&] { fired += "c"; }, 0.5);
  entity->Update(0.25);
  EXPECT_EQ(fired, "");
  entity->Update(0.25);
  EXPECT_EQ(fired, "cb");  // due together: newest first
  entity->Update(0.25);
  EXPECT_EQ(fired, "cba");
  EXPECT_EQ(entity->QueuedActionCount(), 0u);
}

TEST(DelayedActionTest, AnEntryQueuedDuringAPassWaitsForTheNextPass) {
  auto entity = Entity(0);
  int fired = 0;
  // The inner action has no delay, yet it must not join the pass that queued it, or an action that
  // queues itself again could keep one update running forever.
  entity->QueueAction([&] { entity->QueueAction([&] { ++fired; }, 0); }, 0);
  entity->Update(0.1);
  EXPECT_EQ(fired, 0);
  entity->Update(0.1);
  EXPECT_EQ(fired, 1);
}

TEST(DelayedActionTest, ClearingEndsThePassAndClearedEntriesNeverFire) {
  auto entity = Entity(0);
  std::string fired;
  entity->QueueAction([&] { fired += "old"; }, 0.1);
  // Queued last and so run first. "old" is due in the same pass, but the clear drops it before its
  // turn.
  entity->QueueAction(
      [&] {
        fired += "clear";
        entity->ClearQueuedActions();
        entity->QueueAction([&] { fired += "+new"; }, 0.1);
      },
      0.1);
  entity->Update(0.2);
  EXPECT_EQ(fired, "clear");
  // The entry queued after the clear survives its own pass and fires in the next one.
  entity->Update(0.2);
  EXPECT_EQ(fired, "clear+new");
}

TEST(DelayedActionTest, AThrowingEntryLeavesTheQueueBeforeItRuns) {
  auto entity = Entity(0);
  int calls = 0;
  entity->QueueAction(
      [&] {
        ++calls;
        throw std::runtime_error("unknown status");
      },
      0);
  EXPECT_THROW(entity->Update(0.1), std::runtime_error);
  // The entry was taken out before it ran; left in place, it would throw again on each update.
  EXPECT_NO_THROW(entity->Update(0.1));
  EXPECT_EQ(calls, 1);
}

TEST(EntityCollectionTest, RemembersIdsAndReusesTheLastFreedSlot) {
  DungeonEntityCollection<DungeonEntity> registry;
  auto e0 = Entity(0), e1 = Entity(1), e2 = Entity(2), e3 = Entity(3);
  registry.Add(e0);
  registry.Add(e1);
  registry.Add(e2);
  // Frees the middle slot. e3 takes it over, which is why the order ends as 0, 3, 2 and not 0, 2,
  // 3.
  registry.Remove(e1);
  EXPECT_FALSE(registry.Contains(e1));
  EXPECT_EQ(registry.Get(1), nullptr);
  EXPECT_TRUE(registry.IsIdKnown(1));
  EXPECT_FALSE(registry.IsIdKnown(7));
  registry.Add(e3);
  std::vector<int> order;
  for (const auto& e : registry.GetAll()) order.push_back(e->Id);
  EXPECT_EQ(order, (std::vector<int>{0, 3, 2}));
}

TEST(EntityCollectionTest, ADuplicateIdFailsAndKeepsTheFirst) {
  DungeonEntityCollection<DungeonEntity> registry;
  auto first = Entity(5);
  registry.Add(first);
  // Both entities carry id 5. The refused one must not replace the first or add to the count.
  EXPECT_ANY_THROW(registry.Add(Entity(5)));
  EXPECT_EQ(registry.Get(5), first);
  EXPECT_EQ(registry.Count(), 1u);
}

}  // namespace
}  // namespace Orrindel::Common
