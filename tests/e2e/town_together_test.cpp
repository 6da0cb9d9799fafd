// Two players in one town, against the local server: the game's player and another device that enters the same
// town room through the room protocol. Each sees the other walk; the game shows the other's emote and the gear
// the other puts on.
#include <gtest/gtest.h>

#include <cmath>

#include "base/fields.h"
#include "client/battle/views/character_view.h"
#include "client/battle/world_services.h"
#include "client/framework/config/device_utils.h"
#include "client/session/game_controller.h"
#include "common/data/emote_definition.h"
#include "common/player/item.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/graphics/camera.h"
#include "rest_account.h"
#include "road_fixture.h"
#include "support/room_test_client.h"

namespace Orrindel::Client::Testing {
namespace {

using Orrindel::Testing::RoomTestClient;

constexpr const char* kDevice = "town-together-device";
constexpr const char* kOtherDevice = "town-together-other";
constexpr const char* kOtherItem = "armor_chest_epic";

class TownTogetherTest : public RoadFixture {
 protected:
  void BeforeLaunch() override {
    RestAccount::Hero(*server, kDevice, "Ayla");
    other = std::make_unique<RestAccount>(RestAccount::Hero(*server, kOtherDevice, "Wren"));
    DeviceUtils::SetCachedDeviceId(kDevice);
  }

  bool UntilServiced(const std::function<bool()>& condition) {
    return Until([&] {
      if (otherRoom) otherRoom->Service();
      return condition();
    });
  }
  // The other player's character as the game knows it, or null.
  std::shared_ptr<Common::Character> OthersHero(int32_t entity) const {
    auto room = Room();
    return room && entity >= 0 ? room->Characters.Get(entity) : nullptr;
  }
  // The last place the other device was told that `entity` walks to, if any.
  std::optional<std::pair<double, double>> ToldWalk(int32_t entity) const {
    std::optional<std::pair<double, double>> last;
    for (const auto& move : otherRoom->Payloads(109)) {
      if (RoomTestClient::IntAt(move, 0) != entity) continue;
      const auto* x = move.Find(1);
      const auto* y = move.Find(2);
      if (x && y && x->Get<double>() && y->Get<double>()) last = {*x->Get<double>(), *y->Get<double>()};
    }
    return last;
  }

  std::unique_ptr<RestAccount> other;
  std::unique_ptr<RoomTestClient> otherRoom;
};

TEST_F(TownTogetherTest, TwoPlayersSeeEachOtherWalkAndTheGameShowsTheOthersEmoteAndGear) {
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached";
  app->Step(30);
  auto town = Room();
  ASSERT_TRUE(town);

  // The other device walks into the town: the open town room, which is the game's.
  otherRoom = std::make_unique<RoomTestClient>(static_cast<int32_t>(other->Id), kOtherDevice);
  otherRoom->Enter("127.0.0.1:" + std::to_string(server->Context().MasterPort), 217, "town_hall");
  ASSERT_TRUE(UntilServiced([&] {
    return otherRoom->stage == RoomTestClient::Stage::Entered || otherRoom->stage == RoomTestClient::Stage::Failed;
  }));
  ASSERT_EQ(otherRoom->stage, RoomTestClient::Stage::Entered);
  EXPECT_EQ(Common::Dungeon::DungeonInstance(otherRoom->roomName), town->Instance) << "two towns, not one";
  otherRoom->Send(241, {});  // ready: the room spawns the other's hero for everyone
  int32_t wren = -1;
  ASSERT_TRUE(UntilServiced([&] {
    wren = otherRoom->HeroOf(otherRoom->playerId);
    return OthersHero(wren) != nullptr && Room()->Characters.Get(wren) != nullptr;
  })) << "the game never showed the other player";
  auto hero = OthersHero(wren);

  // The other walks three units to the right: the game's copy of that hero goes there.
  Common::Vector start = hero->Position;
  Platform::ParameterTable walk;
  walk.Set(0, wren);
  walk.Set(1, start.X + 3);
  walk.Set(2, start.Y);
  otherRoom->Raise(109, walk);
  ASSERT_TRUE(UntilServiced([&] { return std::abs(hero->Position.X - (start.X + 3)) < 0.2; }))
      << "the other's hero stands at " << hero->Position.X << ", not " << start.X + 3;

  // An emote and a piece of gear, as the other's device sends them.
  std::shared_ptr<Common::EmoteDefinition> emoted;
  hero->OnEmote.Add(Delegate<Common::Character::CharacterPtr, std::shared_ptr<Common::EmoteDefinition>>::Of(
      this, [&](const Common::Character::CharacterPtr&, std::shared_ptr<Common::EmoteDefinition> emote) {
        emoted = std::move(emote);
      }));
  Platform::ParameterTable wave;
  wave.Set(0, wren);
  wave.Set(1, std::string("wave"));
  otherRoom->Raise(118, wave);
  ASSERT_TRUE(UntilServiced([&] { return emoted != nullptr; })) << "the other's emote never arrived";
  EXPECT_EQ(emoted->Id, "wave");
  hero->OnEmote.RemoveTarget(this);

  Common::Item armour;
  armour.Id = "town-together-armour";
  armour.DefinitionId = kOtherItem;
  armour.Level = 1;
  Platform::ParameterTable equip;
  equip.Set(0, wren);
  equip.Set(1, ToJson(armour).Dump());
  otherRoom->Raise(113, equip);
  auto wears = [&] {
    for (const auto& item : hero->EquippedItems())
      if (item && item->DefinitionId == kOtherItem) return true;
    return false;
  };
  ASSERT_TRUE(UntilServiced(wears)) << "the game never dressed the other's hero in " << kOtherItem;
  int frames = 0;
  UntilServiced([&] { return ++frames == 40; });
  Shot("town_together");

  // The game's player walks: the other device is told where to.
  auto local = WorldServices::Current().LocalCharacter;
  ASSERT_TRUE(local);
  Platform::Camera* camera = GameController::GetCamera();
  ASSERT_NE(camera, nullptr);
  Common::Vector mine = local->Position;
  app->TapAt(camera->WorldToScreen(Platform::Vec3{mine.X - 3, mine.Y, 0}));
  ASSERT_TRUE(UntilServiced([&] {
    auto told = ToldWalk(local->Id);
    return told && told->first < mine.X - 1;
  })) << "the other device never saw the game's player walk";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
