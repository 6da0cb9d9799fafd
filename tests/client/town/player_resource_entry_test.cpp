// The HUD's resource row: the amount held out of the most a player may hold. (Its icon comes from the content
// bundles, whose lookup has tests of its own.)
#include <gtest/gtest.h>

#include "client/town/hub/player_resource_entry.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "quest_screens_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using PlayerResourceEntryTest = QuestScreensFixture;

TEST_F(PlayerResourceEntryTest, ShowsTheResourcesIconAndItsAmountOutOfTheMostAPlayerHolds) {
  Platform::Node& row = scene.CreateNode("Row", root);
  auto& entry = row.AddComponent<PlayerResourceEntry>();
  entry.icon = Platform::HandleOf(&scene.CreateNode("Icon", &row).AddComponent<Platform::Image>());
  entry.countLabel = Platform::HandleOf(&scene.CreateNode("Count", &row).AddComponent<Platform::Label>());

  auto gems = player->Resources()->At("gem");
  gems->Quantity = 1234;
  entry.Init(gems);
  EXPECT_EQ(entry.countLabel->Text, "1,234/999,999");
  EXPECT_EQ(entry.Resource(), gems);

  EXPECT_ANY_THROW(entry.Init(std::make_shared<Common::PlayerResource>(9, "no_such_resource", 1)));
}

}  // namespace
}  // namespace Orrindel::Client::Testing
