// The town's bus listeners: what each one sends to the room, what it ignores, and that removal silences them.
#include "client/town/hub/town_hall_player_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/town/hub/town_hall_rewards.h"
#include "common/data/item_definition.h"
#include "common/data/tuning_folder.h"
#include "common/player/item.h"
#include "common/simulation/actions/synchronized_action.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using O = Common::DungeonOperationId;

// Stands in for the Object reference that TownHallRewards takes in its constructor; no test here
// looks at it.
struct Owner : Object {};

// Connects a real dungeon, hero and item to the listeners under test. Events go in through the
// global bus, and results are read from three places: `sent` for room actions, `refreshes` for the
// callback, and `session->Requests` for server calls.
class TownHallPlayerEventsTest : public TownFixture {
 protected:
  Owner owner;
  std::shared_ptr<Common::Dungeon> dungeon;
  std::shared_ptr<Common::Character> hero;
  std::shared_ptr<Common::Item> item;
  std::vector<O> sent;  // actions raised to the room, in order
  int refreshes = 0;
  std::unique_ptr<TownHallPlayerEvents> events;

  void SetUp() override {
    TownFixture::SetUp();
    // The tuning must be current before anything below is built, because both the hero's
    // definition and the "fists" item are looked up in it.
    Common::Tuning::SetCurrentTuning(Common::Tuning::FromJson(
        Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning")));
    auto tuned = Common::Tuning::Current();
    dungeon = std::make_shared<Common::Dungeon>("town_hall");
    // Takes whichever monster definition comes first, so the tests must not depend on which one it
    // is; the tuning needs at least one.
    hero = dungeon->InstantiateCharacter(tuned->MonsterDefinitions->begin()->second, 1, 1);
    dungeon->AddCharacter(hero, Common::Dungeon::AdditionReason::Spawn);
    item = Common::Item::CreateGenericItem(*Common::Tuning::GetDefById(tuned->ItemDefinitions, "fists"));
    // Added after the hero has joined, so nothing broadcast by the spawn can end up in `sent`.
    // `this` is the target that TearDown removes by.
    dungeon->OnActionBroadcast.Add(Delegate<std::shared_ptr<Common::SynchronizedAction>>::Of(
        this, [this](const std::shared_ptr<Common::SynchronizedAction>& action) { sent.push_back(action->Id()); }));
    // The getter reads `hero` at each call, not once at construction, so a test may clear the
    // member after Register and the listeners will see null.
    events = std::make_unique<TownHallPlayerEvents>([this] { return hero; }, std::make_shared<TownHallRewards>(owner),
                                                    [this] { ++refreshes; });
    events->Register();
  }
  void TearDown() override {
    // Destroyed first, while the hero and the counter its callbacks refer to still exist.
    events.reset();
    dungeon->OnActionBroadcast.RemoveTarget(this);
    TownFixture::TearDown();
  }
  // The payload keeps its exact type inside std::any, so passing `item` sends a shared_ptr<Item>.
  // Without a second argument the listener receives an empty any.
  static void Send(std::string_view name, const std::any& data = {}) {
    Common::GlobalEventManager::Instance().SendEvent(name, nullptr, data);
  }
};

TEST_F(TownHallPlayerEventsTest, GearAndLooksChangedByTheScreensAreSentToTheRoom) {
  Send(TownHallPlayerEvents::ItemEquippedEvent, item);
  EXPECT_TRUE(hero->IsItemEquipped(*item)) << "applied here as well as sent";
  Send(TownHallPlayerEvents::ItemVisibilityEvent, item);
  Send(TownHallPlayerEvents::ItemUnequippedEvent, item);
  EXPECT_FALSE(hero->IsItemEquipped(*item));
  Send(TownHallPlayerEvents::AvatarUpdatedEvent);
  EXPECT_THAT(sent, ElementsAre(O::CharacterEquip, O::CharacterUpdateItemVisibility, O::CharacterUnequip,
                                O::CharacterChangeCustomizations));
}

TEST_F(TownHallPlayerEventsTest, ItemEventsWithoutAnItemSendNothing) {
  for (auto name : {TownHallPlayerEvents::ItemEquippedEvent, TownHallPlayerEvents::ItemUnequippedEvent,
                    TownHallPlayerEvents::ItemVisibilityEvent}) {
    // Four bad payloads for each of three events: an empty any, a null pointer, a foreign type and
    // an Item by value. A single check after all twelve sends is enough, since one stray action
    // would leave `sent` non-empty.
    Send(name);
    Send(name, std::shared_ptr<Common::Item>());
    Send(name, std::string("sword"));
    Send(name, *item);  // a copy, not the shared item the screens send
  }
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(TownHallPlayerEventsTest, ALevelUpCollectsAndAnUnlockRefreshesUntilRemoved) {
  Send(Common::Player::PostLevelUpEvent);
  Send(Common::Player::FeatureUnlockedEvent, std::string("feature_crafting"));
  EXPECT_THAT(session->Requests, ElementsAre("collect"));
  EXPECT_EQ(refreshes, 1);

  events->Unregister();
  Send(Common::Player::PostLevelUpEvent);
  Send(Common::Player::FeatureUnlockedEvent, std::string("feature_crafting"));
  // No equip or avatar event was sent before Unregister, so the empty `sent` below covers these
  // two as well as the level-up and unlock above.
  Send(TownHallPlayerEvents::ItemEquippedEvent, item);
  Send(TownHallPlayerEvents::AvatarUpdatedEvent);
  EXPECT_THAT(session->Requests, ElementsAre("collect"));
  EXPECT_EQ(refreshes, 1);
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(TownHallPlayerEventsTest, WithoutALocalCharacterNothingIsSent) {
  // Cleared after Register, with a valid item still in the payload, so the missing character is
  // the only reason left to send nothing.
  hero = nullptr;
  Send(TownHallPlayerEvents::ItemEquippedEvent, item);
  Send(TownHallPlayerEvents::AvatarUpdatedEvent);
  EXPECT_THAT(sent, IsEmpty());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
