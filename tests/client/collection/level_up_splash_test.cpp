/*
 * Checks the splash shown on reaching a level: the health figure it derives from level
 * definitions, the count up from the previous level, and the ways it closes. The definitions list
 * starts at level 1, so level n sits at index n - 1. Each way of closing must destroy the splash
 * and run its callback once, which the fixture follows through a handle and a counter.
 */
#include <gtest/gtest.h>

#include "client/collection/level_up/level_up_splash.h"
#include "collection_fixture.h"
#include "common/data/level_definition.h"
#include "common/simulation/stat.h"

namespace Orrindel::Client::Testing {
namespace {

class LevelUpSplashTest : public CollectionFixture {
 protected:
  LevelUpSplash& Open(int level) {
    auto& splash = ui->SpawnOverlay<LevelUpSplash>(LevelUpSplash::Template);
    splash.Init(level, [this] { ++closed; });
    handle = Platform::HandleOf(&splash);
    return splash;
  }
  // Gives the first level from 2 upwards whose definition has unlock text, or 0 if there is none.
  // The search skips index 0 because the first level has no earlier one to count from; a match at
  // index 3 is returned as level 4.
  static int LevelWithUnlock() {
    const auto& levels = *Common::Tuning::Current()->LevelDefinitions;
    for (size_t i = 1; i < levels.size(); ++i)
      if (!levels[i]->UnlockedText.empty()) return static_cast<int>(i) + 1;
    return 0;
  }
  Platform::Handle<LevelUpSplash> handle;
  int closed = 0;
};

TEST_F(LevelUpSplashTest, HealthIsTheLevelsHealthStatRoundedHalfToEven) {
  // The first value tells the rounding rules apart: half to even gives 102 for 102.5, where half
  // up would give 103. Both rules give 104 for 103.5.
  for (auto [value, expected] : std::vector<std::pair<double, int>>{{102.5, 102}, {103.5, 104}, {120, 120}}) {
    Common::LevelDefinition level;
    // The damage ahead of the health must be passed over and the 999 after it ignored, so the
    // first health stat decides.
    level.Stats = {std::make_shared<Common::StatFixed>(Common::Stat::Damage, 9),
                   std::make_shared<Common::StatFixed>(Common::Stat::Health, value),
                   std::make_shared<Common::StatFixed>(Common::Stat::Health, 999)};
    EXPECT_EQ(LevelUpSplash::HealthOf(level), expected) << value;
  }
  EXPECT_EQ(LevelUpSplash::HealthOf(Common::LevelDefinition{}), 0);
}

TEST_F(LevelUpSplashTest, CountsFromThePreviousLevelThenShowsHealthAndOk) {
  const auto& levels = *Common::Tuning::Current()->LevelDefinitions;
  int oldHealth = LevelUpSplash::HealthOf(*levels[0]);
  int newHealth = LevelUpSplash::HealthOf(*levels[1]);
  auto& splash = Open(2);
  // The label shows the gain over the level before, not the new total.
  EXPECT_EQ(splash.healthChangeLabel->valueLabel->Text, "+" + std::to_string(newHealth - oldHealth));
  EXPECT_FALSE(splash.healthBarGO->ActiveSelf());
  EXPECT_FALSE(splash.okButtonGO->ActiveSelf());
  EXPECT_EQ(splash.unlocksBarGO->ActiveSelf(), !levels[1]->UnlockedText.empty());
  app.Step();
  // One frame in, the label must still stand at the old level's health; starting at the new one
  // would leave nothing to count.
  EXPECT_EQ(splash.healthLabel->CurrentValue(), oldHealth);
  ASSERT_TRUE(app.WaitUntil([&] { return splash.HasAnimationEnded(); }, 400));
  EXPECT_TRUE(splash.healthBarGO->ActiveSelf());
  EXPECT_TRUE(splash.okButtonGO->ActiveSelf());
  // Waited for separately, since the number may still be running when the splash's own animation
  // has ended.
  ASSERT_TRUE(app.WaitUntil([&] { return splash.healthLabel->CurrentValue() == newHealth; }, 300));
  EXPECT_EQ(splash.levelLabel->CurrentValue(), 2);
  app.SaveScreenshot("level_up_splash");
  app.Tap("Ok");
  EXPECT_FALSE(handle);
  EXPECT_EQ(closed, 1);
}

TEST_F(LevelUpSplashTest, AFirstTapFinishesTheShowAndASecondClosesOnce) {
  int level = LevelWithUnlock();
  // Also catches the 0 that the search returns when no level unlocks anything.
  ASSERT_GT(level, 1) << "the sample world has a level that unlocks something";
  auto& splash = Open(level);
  EXPECT_TRUE(splash.unlocksBarGO->ActiveSelf());
  app.Step(3);
  // The first tap only acts as a skip while the opening plays, so the test makes sure it has not
  // already finished.
  ASSERT_EQ(splash.animator->StateName(), LevelUpSplash::OpeningState);
  app.Tap("TapArea");
  EXPECT_TRUE(splash.okButtonGO->ActiveSelf());
  EXPECT_TRUE(splash.healthBarGO->ActiveSelf());
  // The skip shows the hidden parts at once but lets the animation run on faster instead of
  // cutting it off.
  EXPECT_FLOAT_EQ(splash.animator->Speed(), LevelUpSplash::SkipSpeed);
  EXPECT_EQ(closed, 0);
  app.Step(20);
  app.SaveScreenshot("level_up_splash_unlocks");
  app.Tap("TapArea");
  EXPECT_FALSE(handle);
  EXPECT_EQ(closed, 1);
}

TEST_F(LevelUpSplashTest, EnteringANewPlaceClosesItAndRunsTheActionOnce) {
  Open(2);
  // The splash listens for this event itself, so nobody has to tap. One frame is stepped before
  // the handle is checked.
  Common::GlobalEventManager::Instance().SendEvent("realtime_dungeon_join_dungeon", nullptr);
  app.Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
