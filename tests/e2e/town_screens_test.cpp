// A returning player in the town opens every screen of the HUD and of the town's buildings by taps, and each
// one's close button brings the town back.
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/profile/player_ui.h"
#include "common/player/player.h"
#include "platform/graphics/display.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "returning_player_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class TownScreensTest : public ReturningPlayerFixture {
 protected:
  // The HUD's counters and player panel may stay over a full screen, but must leave the screen's title ribbon
  // and close button free: a press anywhere on them reaches the screen. Empty when they are free, else what
  // covers them.
  std::string HudOver(const Platform::Node& screen) {
    std::string covered;
    for (const char* part : {"Panel/Ribbon", "Panel/Close"}) {
      const Platform::Node* node = screen.FindChild(part);
      auto* rect = node ? node->Find<Platform::UiRect>() : nullptr;
      if (!rect) continue;
      Platform::Rect area = rect->ScreenRect();
      for (auto [u, v] : {std::pair{0.5, 0.5}, {0.1, 0.2}, {0.9, 0.2}, {0.1, 0.8}, {0.9, 0.8}}) {
        auto hit = app->App().Events().HitTest({area.X + area.Width * u, area.Y + area.Height * v});
        bool onScreen = false;
        for (const Platform::Node* n = hit ? hit->Target : nullptr; n && !onScreen; n = n->Parent())
          onScreen = n == &screen;
        if (!onScreen) covered += std::string(part) + " by " + (hit ? hit->Target->Path() : "nothing") + "; ";
      }
    }
    return covered;
  }
  // How many screen pixels inside the preview's bounds its picture makes: those that change when the picture
  // is made see-through for a frame. None when the preview draws nothing or something covers it.
  int PixelsShownBy(const UICharacterPreview& preview) {
    auto* picture = preview.GetNode().Find<Platform::RawImage>();
    auto* rect = preview.GetNode().Find<Platform::UiRect>();
    if (!picture || !rect) return 0;
    Platform::Display& display = app->App().GetDisplay();
    app->Step();
    std::vector<uint8_t> shown = display.ReadPixels();
    Platform::Color colour = picture->Colour;
    picture->Colour = colour.WithAlpha(0);
    app->Step();
    std::vector<uint8_t> hidden = display.ReadPixels();
    picture->Colour = colour;
    // Screen points go up from the bottom; the rows of the frame go down from the top.
    Platform::Rect area = rect->ScreenRect().Intersect({0, 0, double(display.Width()), double(display.Height())});
    int changed = 0;
    for (int y = int(area.Y); y < int(area.Top()); ++y)
      for (int x = int(area.X); x < int(area.Right()); ++x) {
        size_t at = (size_t(display.Height() - 1 - y) * size_t(display.Width()) + size_t(x)) * 4;
        for (size_t channel = 0; channel < 3; ++channel)
          if (std::abs(int(shown[at + channel]) - int(hidden[at + channel])) > 8) {
            ++changed;
            break;
          }
      }
    return changed;
  }
};

// Screens of the collection and the town that lay out their own title and close button.
bool KeepsTheHudAbove(const Platform::Node& screen) {
  return screen.Find<InventoryUI>() || screen.Find<SkillsUI>() || screen.Find<VendorsUI>() ||
         screen.Find<CharacterCustomizationUI>() || screen.Find<PlayerUI>();
}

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
    if (auto* profile = Open<PlayerUI>(); profile && profile->characterPreview) {
      // The hero stands in the profile's stage, in front of it: a good part of the stage shows him.
      Platform::Rect stage = profile->characterPreview->GetNode().Find<Platform::UiRect>()->ScreenRect();
      EXPECT_GT(PixelsShownBy(*profile->characterPreview), int(stage.Width * stage.Height / 20))
          << "the profile's hero preview does not show";
    }
    if (auto* top = dynamic_cast<Platform::Component*>(UIManager::Instance()->OpenUIs().back());
        top && KeepsTheHudAbove(top->GetNode())) {
      EXPECT_EQ(HudOver(top->GetNode()), "") << screen.shot << ": the HUD covers the screen's title or close button";
    }
    ASSERT_TRUE(CloseTopScreen()) << screen.shot << " has no close button";
    ASSERT_TRUE(Until([&] { return !screen.opened() && UIManager::Instance()->OpenUIs().empty(); }, 600))
        << screen.shot << " did not close";
    EXPECT_FALSE(VendorsUI::IsUIActive) << "a closed shop still counts as open";
  }
  EXPECT_EQ(Disagreement(), "");
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
