// A guild's battles seen from the town, against the local server: a guild mate's open dungeon calls for help;
// an outsider attacks the player, who reads so on a banner that goes when the attacker leaves; a mate attacks
// a stored rival, and the player joins that running battle from the banner by a tap. The mate and the outsider
// are other devices: they sign in over the REST interface and enter rooms through the room protocol.
#include <gtest/gtest.h>

#include "client/arena/active_battle_entry.h"
#include "client/framework/config/device_utils.h"
#include "client/guild/guild_dungeon_notification.h"
#include "client/session/game_controller.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/label.h"
#include "rest_account.h"
#include "road_fixture.h"
#include "support/room_test_client.h"

namespace Orrindel::Client::Testing {
namespace {

using Orrindel::Testing::RoomTestClient;

constexpr const char* kDevice = "guild-battle-device";
const std::string kMateName = "Бьорн <b>7</b>";
const std::string kOutsiderName = "Grimm {0}";

template <class T>
std::vector<T*> AllShown() {
  auto* app = Platform::Application::Current();
  std::vector<T*> shown;
  if (!app) return shown;
  for (T* found : app->GetScene().FindAll<T>())
    if (found->GetNode().ActiveInHierarchy()) shown.push_back(found);
  return shown;
}

class GuildBattleTest : public RoadFixture {
 protected:
  void BeforeLaunch() override {
    RestAccount me = RestAccount::Hero(*server, kDevice, "Ayla", 3, 1000);
    playerId = me.Id;
    Json founded = me.Post("guilds/create", Json(Json::Object{{"name", Json("Lanterns")},
                                                              {"description", Json("")},
                                                              {"privacy", Json("Public")},
                                                              {"bannerDefId", Json("banner_azure_star")},
                                                              {"withGems", Json(false)}}));
    guildId = founded["Guild"]["Id"].AsInt64();

    mate = SignedInHero("guild-battle-mate", kMateName);
    mate->Post(fmt::format("guilds/{}/join", guildId), Json::MakeObject());
    outsider = SignedInHero("guild-battle-outsider", kOutsiderName);
    // The rival the mate attacks: a stored hero outside the guild.
    rival = SignedInHero("guild-battle-rival", "Moss");
    DeviceUtils::SetCachedDeviceId(kDevice);
  }

  std::unique_ptr<RestAccount> SignedInHero(const std::string& device, const std::string& name) {
    return std::make_unique<RestAccount>(RestAccount::Hero(*server, device, name, 2));
  }

  std::string Master() const { return "127.0.0.1:" + std::to_string(server->Context().MasterPort); }

  // `account` enters a new room of `dungeon` as its device would; the room's name once entered.
  std::unique_ptr<RoomTestClient> EnterNewRoom(RestAccount& account, const std::string& dungeon) {
    auto client = std::make_unique<RoomTestClient>(static_cast<int32_t>(account.Id), account.Device());
    client->Enter(Master(), 218, dungeon);
    EXPECT_TRUE(Until([&] {
      client->Service();
      return client->stage == RoomTestClient::Stage::Entered || client->stage == RoomTestClient::Stage::Failed;
    })) << account.Device()
        << " did not enter " << dungeon;
    EXPECT_EQ(client->stage, RoomTestClient::Stage::Entered) << account.Device() << " was refused " << dungeon;
    return client;
  }
  // `attacker` fights `defender` in the arena: the match the arena endpoints make, then the battle's room.
  std::unique_ptr<RoomTestClient> Attack(RestAccount& attacker, int64_t defenderId) {
    Json match = attacker.Post("players/pvp/find_fixed_opponent", Json(Json::Object{{"opponentId", defenderId}}));
    return EnterNewRoom(attacker, match["dungeon"].AsString());
  }
  // The device leaves its room politely, as a client that goes back to the town does.
  void Leave(std::unique_ptr<RoomTestClient>& client) {
    client->peer.Disconnect();
    EXPECT_TRUE(Until([&] {
      client->Service();
      return !client->statuses.empty() && client->statuses.back() == Platform::PeerStatus::Disconnect;
    }));
    client.reset();
  }
  // Frames while the other devices' room clients keep their connections.
  bool UntilServiced(const std::function<bool()>& condition, std::initializer_list<RoomTestClient*> clients) {
    return Until([&] {
      for (RoomTestClient* client : clients)
        if (client) client->Service();
      return condition();
    });
  }
  static ActiveBattleEntry* BattleBannerOf(const std::string& attacker) {
    for (auto* banner : AllShown<ActiveBattleEntry>())
      if (banner->Entry().AttackerName == attacker) return banner;
    return nullptr;
  }
  static bool IconShown(const Platform::Handle<Platform::Node>& icon) { return icon && icon->ActiveSelf(); }

  int64_t playerId = 0, guildId = 0;
  std::unique_ptr<RestAccount> mate, outsider, rival;
};

TEST_F(GuildBattleTest, AMatesDungeonCallsForHelpAnAttackIsAnnouncedAndAMatesBattleIsJoinedFromItsBanner) {
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached";
  app->Step(30);
  ASSERT_TRUE(GameController::GetPlayer()->Guild());
  ASSERT_EQ(static_cast<int64_t>(GameController::GetPlayer()->GuildId()), guildId);

  // A mate's dungeon that calls for help: a banner with the mate's name as written, gone when the mate leaves.
  auto dungeon = EnterNewRoom(*mate, "meadow_path");
  GuildDungeonNotification* call = nullptr;
  ASSERT_TRUE(UntilServiced(
      [&] {
        auto shown = AllShown<GuildDungeonNotification>();
        call = shown.empty() ? nullptr : shown.front();
        return call != nullptr;
      },
      {dungeon.get()}))
      << "the mate's open dungeon shows no banner";
  EXPECT_TRUE(Shown(call->label).starts_with(kMateName + " needs help fighting ")) << Shown(call->label);
  app->Step(20);
  Shot("guild_dungeon_banner");
  Leave(dungeon);
  ASSERT_TRUE(Until([] { return AllShown<GuildDungeonNotification>().empty(); })) << "the banner outlived the visit";

  // An outsider attacks the player: the player is told so, with only the defend icon, until the attacker leaves.
  auto raid = Attack(*outsider, playerId);
  ActiveBattleEntry* attacked = nullptr;
  ASSERT_TRUE(UntilServiced([&] { return (attacked = BattleBannerOf(kOutsiderName)) != nullptr; }, {raid.get()}))
      << "no banner tells of the attack on the player";
  EXPECT_EQ(Shown(attacked->label), kOutsiderName + " is attacking you!");
  EXPECT_FALSE(IconShown(attacked->attackIconGO));
  EXPECT_TRUE(IconShown(attacked->defendIconGO));
  app->Step(20);
  Shot("guild_attack_alert_defender");
  Leave(raid);
  ASSERT_TRUE(Until([&] { return BattleBannerOf(kOutsiderName) == nullptr; })) << "the banner outlived its battle";

  // A mate attacks a rival: the banner calls for help, and its join button takes the player into that battle.
  auto battle = Attack(*mate, rival->Id);
  ActiveBattleEntry* help = nullptr;
  ASSERT_TRUE(UntilServiced([&] { return (help = BattleBannerOf(kMateName)) != nullptr; }, {battle.get()}))
      << "no banner tells of the mate's attack";
  EXPECT_EQ(Shown(help->label), kMateName + " needs your help attacking Moss!");
  EXPECT_TRUE(IconShown(help->attackIconGO));
  EXPECT_FALSE(IconShown(help->defendIconGO));
  app->Step(20);
  Shot("guild_attack_alert");
  app->Tap(*help->GetNode().FindChild("Join"));
  const Common::Dungeon::DungeonInstance mates(battle->roomName);
  ASSERT_TRUE(UntilServiced([&] { return InRoom(mates.DefinitionId) && Room()->Instance == mates; }, {battle.get()}))
      << "the player did not join the mate's running battle " << battle->roomName;
  int frames = 0;
  UntilServiced([&] { return ++frames == 90; }, {battle.get()});
  Shot("guild_battle_joined");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
