// New daily quests: as many a day as the player's level allows, and a refresh that costs the map's gem price
// only when the player can pay it.
#include <gtest/gtest.h>

#include "base/text.h"
#include "common/data/general_tuning.h"
#include "common/data/level_definition.h"
#include "endpoint_fixture.h"

namespace Orrindel::Server::Testing {
namespace {

class QuestRefreshTest : public EndpointFixture {
 protected:
  // Collects the quests' own Ids, not their definitions, so a new quest made from the same
  // definition still counts as a different one.
  static std::vector<std::string> Dailies(const Json& questData) {
    std::vector<std::string> ids;
    for (const Json& quest : questData["Quests"].AsArray())
      if (StartsWith(quest["definitionId"].AsString(), "daily_")) ids.push_back(quest["Id"].AsString());
    return ids;
  }
  // Writes the balance straight into the stored player, past the endpoints. The whole gem entry is
  // replaced, and Resources is created for a player who has none yet.
  void SetGems(const std::string& device, int gems) {
    ChangePlayer(device, [gems](StoredPlayer& player) {
      Json* resources = player.State.Find("Resources");
      if (!resources) resources = &player.State.Set("Resources", Json::MakeObject());
      resources->Set("gem", Json(Json::Object{{"Id", 2}, {"definitionId", "gem"}, {"Quantity", gems}}));
    });
  }
  // Levels count from 1 and the table from 0, so level 5 reads entry 4. The level must be at least
  // 1.
  int LimitAt(int level) const { return (*context.Game->Rules->LevelDefinitions)[level - 1]->DailyQuestLimit; }
};

TEST_F(QuestRefreshTest, ADayBringsTheLevelsNumberOfDailiesAndALevelUpBringsMore) {
  SignIn("dev-a");
  auto first = Dailies(Post("players/quests", "dev-a").Data());
  EXPECT_EQ(first.size(), static_cast<size_t>(LimitAt(1)));
  ChangePlayer("dev-a", [](StoredPlayer& player) { player.State.Set("Level", 5); });
  auto later = Dailies(Post("players/quests", "dev-a").Data());
  EXPECT_EQ(later.size(), static_cast<size_t>(LimitAt(5)));
  // If both limits were equal, the size checks would pass without a single quest having been
  // added.
  ASSERT_GT(LimitAt(5), LimitAt(1)) << "the sample world adds a daily quest at level 5";
  for (const auto& id : first) EXPECT_NE(std::find(later.begin(), later.end(), id), later.end()) << "kept: " << id;
}

TEST_F(QuestRefreshTest, ARefreshTradesTheOpenDailiesForTheMapsGemPriceAndRefusesWhenShort) {
  SignIn("dev-a");
  int price = context.Game->General().ScoutMapGemCost;
  // With a price of zero no balance could be too small, and the refusal below could not be
  // provoked.
  ASSERT_GT(price, 0);
  auto before = Dailies(Post("players/quests", "dev-a").Data());

  // One gem short is the closest balance that must still be refused.
  SetGems("dev-a", price - 1);
  Reply refused = Post("players/quests/refresh", "dev-a", R"({"questType":"daily"})");
  EXPECT_EQ(refused.Status, 409) << refused.Body.Dump();
  EXPECT_EQ(Dailies(Post("players/quests", "dev-a").Data()), before) << "a refused refresh changes nothing";

  // The five extra gems make the charge visible: exactly 5 must remain, so the price was taken
  // once and in full.
  SetGems("dev-a", price + 5);
  Reply paid = Post("players/quests/refresh", "dev-a", R"({"questType":"daily"})");
  ASSERT_EQ(paid.Status, 200) << paid.Body.Dump();
  EXPECT_EQ(paid.Data()["Gems"]["Quantity"].AsInt(), 5);
  auto after = Dailies(paid.Data()["QuestData"]);
  EXPECT_EQ(after.size(), before.size());
  // Equal size with no shared Id means that every open daily was replaced, not just some of them.
  for (const auto& id : before) EXPECT_EQ(std::find(after.begin(), after.end(), id), after.end()) << "traded: " << id;
  EXPECT_EQ(Post("players/quests/refresh", "dev-a", R"({"questType":"campaign"})").Status, 409);
}

}  // namespace
}  // namespace Orrindel::Server::Testing
