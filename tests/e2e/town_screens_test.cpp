// A returning player in the town opens every screen of the HUD and of the town's buildings by taps, and each
// one's close button brings the town back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/arena/battle_log_ui.h"
#include "client/arena/leaderboard_ui.h"
#include "client/arena/pvp_world_map_ui.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/collection/inventory/inventory_ui.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/collection/skills/skills_ui.h"
#include "client/framework/options/options_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/profile/player_ui.h"
#include "common/player/player.h"
#include "returning_player_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using TownScreensTest = ReturningPlayerFixture;

struct HudCase {
  const char* control;  // under the HUD
  const char* shot;
  std::function<bool()> opened;
};

TEST_F(TownScreensTest, EveryHudButtonOpensItsScreenAndItsCloseButtonReturnsToTheTown) {
  ASSERT_TRUE(ReachTown()) << "the returning player did not reach the town";
  app->Step(30);
  Shot("town_hub");
  const std::vector<HudCase> cases = {
      {"Controls/Gear", "town_inventory", [] { return Open<InventoryUI>() != nullptr; }},
      {"Controls/Skills", "town_skills", [] { return Open<SkillsUI>() != nullptr; }},
      {"Controls/Shop", "town_shop", [] { return Open<VendorsUI>() != nullptr; }},
      {"Resources/Gold/Add", "town_shop_gold", [] { return Open<VendorsUI>() != nullptr; }},
      {"Resources/Gems/Add", "town_shop_gems", [] { return Open<VendorsUI>() != nullptr; }},
      {"Controls/Options", "town_options", [] { return Open<OptionsUI>() != nullptr; }},
      {"Controls/Customize", "town_customization", [] { return Open<CharacterCustomizationUI>() != nullptr; }},
      {"PlayerInfo/TopBar/PlayerPanel/Avatar", "town_profile", [] { return Open<PlayerUI>() != nullptr; }},
      {"Controls/Arena", "town_arena_map", [] { return Open<PVPWorldMapUI>() != nullptr; }},
      {"Controls/Ranks", "town_leaderboard", [] { return Open<LeaderboardUI>() != nullptr; }},
      {"Controls/BattleLog", "town_battle_log", [] { return Open<BattleLogUI>() != nullptr; }},
  };
  for (const auto& screen : cases) {
    SCOPED_TRACE(screen.control);
    Platform::Node* button = HudControl(screen.control);
    ASSERT_NE(button, nullptr) << "the HUD has no " << screen.control;
    ASSERT_TRUE(TapReachable(*button)) << screen.control << " is covered";
    ASSERT_TRUE(Until(screen.opened, 600)) << screen.control << " opened nothing";
    app->Step(40);
    Shot(screen.shot);
    ASSERT_TRUE(CloseTopScreen()) << screen.shot << " has no close button";
    ASSERT_TRUE(Until([&] { return !screen.opened() && UIManager::Instance()->OpenUIs().empty(); }, 600))
        << screen.shot << " did not close";
    EXPECT_FALSE(VendorsUI::IsUIActive) << "a closed shop still counts as open";
  }
  EXPECT_EQ(Disagreement(), "");
  EXPECT_TRUE(UnexpectedErrors().empty()) << ::testing::PrintToString(UnexpectedErrors());
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
