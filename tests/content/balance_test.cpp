// How the sample world plays for a new hero, fought by the simulation's AI from five fixed seeds: the starter set
// alone wins the tutorial and the first fights of the campaign, the last fight of the campaign needs better cards,
// and a won fight of the campaign lasts roughly half a minute to a minute and a half.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "common/player/player.h"
#include "common/simulation/ai/encounter_run.h"
#include "sample_world.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Common {
namespace {

constexpr uint64_t kSeeds[] = {1, 2, 3, 4, 5};

struct Record {
  int Wins = 0;
  int Fights = 0;
  double ShortestWin = 1e9;
  double LongestWin = 0;
};

class BalanceTest : public SampleWorldTuning {
 protected:
  // A new account's hero with `starterSet`, and with `better` the epic card of every slot in place of its own.
  static Player Hero(const std::string& starterSet, const std::vector<std::string>& better = {}) {
    auto game = Server::GameData::FromDocument(*document);
    DateTime now = DateTime::FromParts(2026, 1, 1);
    Json state = Server::PlayerRecord::NewPlayerState(*game, now, "Hero", starterSet);
    if (!better.empty()) {
      for (Json& card : state.Find("Inventory")->AsArray()) card.Set("IsEquipped", false);
      Server::PlayerRecord record(state, *game, now);
      for (const std::string& id : better) {
        Json item = record.AddItem(id, 1);
        for (Json& card : state.Find("Inventory")->AsArray())
          if (card["Id"] == item["Id"]) card.Set("IsEquipped", true);
      }
    }
    return FromJson<Player>(state);
  }

  static Record Fight(const std::string& dungeonId, const Player& hero, int level) {
    Record record;
    for (uint64_t seed : kSeeds) {
      Testing::EncounterRun run(dungeonId, seed);
      run.AddHero(hero, level, Vector(0, 0));
      run.Play(static_cast<int>(240 / Testing::kFrame));
      ++record.Fights;
      if (run.Winner != ToUnderlying(CharacterFaction::Attacker)) continue;
      ++record.Wins;
      record.ShortestWin = std::min(record.ShortestWin, run.Seconds());
      record.LongestWin = std::max(record.LongestWin, run.Seconds());
    }
    std::printf("%-16s level %2d: %d of %d won, %.0f to %.0f s\n", dungeonId.c_str(), level, record.Wins, record.Fights,
                record.Wins ? record.ShortestWin : 0, record.LongestWin);
    return record;
  }
};

TEST_F(BalanceTest, TheStarterCardsWinTheTutorialAndTheFirstCampaignFightsInAReasonableTime) {
  for (const char* starter : {"starter_warrior", "starter_ranger", "starter_mage"}) {
    SCOPED_TRACE(starter);
    Player hero = Hero(starter);
    // The tutorial is a short lesson against two slimes; the campaign's fights are the ones that take a while.
    EXPECT_EQ(Fight("tutorial_intro", hero, 1).Wins, 5);
    Record meadow = Fight("meadow_path", hero, 1);
    EXPECT_EQ(meadow.Wins, 5);
    Record king = Fight("farm_road", hero, 1);
    EXPECT_EQ(king.Wins, 5);
    Record camp = Fight("goblin_camp", hero, 1);
    EXPECT_GE(camp.Wins, 4);
    for (const Record& won : {meadow, king, camp}) {
      EXPECT_GE(won.ShortestWin, 20);
      EXPECT_LE(won.LongestWin, 90);
    }
  }
}

TEST_F(BalanceTest, TheLastCampaignFightNeedsBetterCards) {
  Record starter = Fight("dragon_hoard", Hero("starter_warrior"), 1);
  EXPECT_EQ(starter.Wins, 0);
  Player equipped = Hero("starter_warrior", {"weapon_sword_epic", "armor_head_epic", "armor_shoulders_epic",
                                             "armor_chest_epic", "armor_feet_epic"});
  Record better = Fight("dragon_hoard", equipped, 10);
  EXPECT_GE(better.Wins, 4);
  EXPECT_LE(better.LongestWin, 90);
}

}  // namespace
}  // namespace Orrindel::Common
