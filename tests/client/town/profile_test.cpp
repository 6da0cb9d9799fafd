// The player profile: fetched from the server, filled once, with the default body for a hero without one, the
// partial record of a list merged in, names shown as written, and the guild and leaderboard buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/town/profile/player_ui.h"
#include "client/town/profile/profile_links.h"
#include "common/player/guild.h"
#include "common/player/item.h"
#include "quest_screens_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::ElementsAre;

// Drives the profile screen against a recorded session. A test opens the screen and asks for a
// player, which logs a request and leaves a callback in session->PlayerFetches; the screen fills
// only when the test calls that callback with a record. Checks then read the labels, the cards in
// the two containers and the names noted by the preview hook of the base fixture.
class ProfileTest : public QuestScreensFixture {
 protected:
  // The links are static and outlive a test, while the lambdas put into them capture locals of the
  // test body by reference. Left set, they would be called by a later test after those locals are
  // gone.
  void TearDown() override {
    ProfileLinks::ShowGuildInfo = {};
    ProfileLinks::ShowPVPLeaderboard = {};
    ProfileLinks::ShowItemInfo = {};
    ProfileLinks::SpawnGuildBanner = {};
    QuestScreensFixture::TearDown();
  }
  // Two equipped, visible items and a bow that is not equipped, so the bow must give no card.
  // Nothing here fills the chest slot, which is what makes the default body appear.
  static constexpr const char* kGear = R"([
      {"Id": "i1", "DefinitionId": "weapon_sword_rare", "IsEquipped": true, "IsVisible": true, "Level": 2},
      {"Id": "i2", "DefinitionId": "item_starter_pvp_head_1", "IsEquipped": true, "IsVisible": true, "Level": 1},
      {"Id": "i3", "DefinitionId": "weapon_bow_common", "IsEquipped": false}])";
  // Both arguments are pasted in as raw JSON: the inventory must be a whole array, and the extra
  // text must start with a comma because it follows that array. The skills fill slots 0 and 2,
  // leave slot 1 empty, and the one at -1 is not equipped. Each call parses a new record.
  static std::shared_ptr<Common::Player> Record(const std::string& inventory = kGear, const std::string& extra = "") {
    return FromJsonText<std::shared_ptr<Common::Player>>(
        R"({"Id": 77, "Name": "Ser <b>Bold</b>", "Level": 6, "Trophies": 1234, "trainerDefId": "trainer_warrior",
            "Skills": [
              {"Id": 1, "DefinitionId": "cleave", "EquippedSlot": 0, "Level": 3},
              {"Id": 2, "DefinitionId": "war_cry", "EquippedSlot": 2, "Level": 1},
              {"Id": 3, "DefinitionId": "fireball", "EquippedSlot": -1}], "Inventory": )" +
        inventory + extra + "}");
  }
  PlayerUI& Open() { return ui->SpawnUIScreen<PlayerUI>(PlayerUI::Template); }
  // Lists item cards first and skill cards after them. A card without a definition shows as "?",
  // so it still counts in a comparison instead of vanishing.
  static std::vector<std::string> Cards(const Platform::Node& container) {
    std::vector<std::string> ids;
    for (auto* card : container.FindAllDown<ItemCardView>()) ids.push_back(card->Item->DefinitionId.value_or("?"));
    for (auto* card : container.FindAllDown<SkillCardView>())
      ids.push_back(card->skillInstance->DefinitionId.value_or("?"));
    return ids;
  }
};

TEST_F(ProfileTest, AnOwnProfileWithoutABodyIsShownInTheDefaultBodyWithTheEquippedCards) {
  AddTownBackdrop();
  auto& profile = Open();
  // Player 77 is not the signed-in player, whose id is 41, so the data can only come from the
  // reply below.
  profile.InitShowCurrentState(77);
  EXPECT_THAT(session->Requests, ElementsAre("player 77"));
  EXPECT_TRUE(profile.gearContainer->Children().empty()) << "empty until the server answers";
  auto reply = Record();
  // The reply fills the screen within this call; the checks that follow need no step in between.
  session->PlayerFetches[0](reply);

  EXPECT_THAT(Cards(*profile.gearContainer),
              ElementsAre("weapon_sword_rare", "item_starter_pvp_head_1", "item_starter_pvp_body_1"));
  // The body is looked up in the reply itself: the default body is added to the record as an
  // equipped item, not just drawn as a card.
  auto body = reply->EquippedInSlot(Common::InventorySlot::Chest);
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->IsEquipped && body->IsVisible);
  EXPECT_THAT(Cards(*profile.skillsContainer), ElementsAre("cleave", "war_cry")) << "empty slots give no card";
  EXPECT_EQ(profile.playerNameLabel->Text, "Ser &lt;b&gt;Bold&lt;/b&gt;") << "a chosen name is never markup";
  EXPECT_EQ(profile.playerLevelLabel->Text, "6");
  EXPECT_EQ(profile.playerRankingLabel->Text, "1,234");
  EXPECT_EQ(profile.guildNameLabel->Text, "No Guild");
  // The preview receives the name as it was written, while the label above holds the escaped form.
  EXPECT_THAT(previewed, ElementsAre("Ser <b>Bold</b> facing right", "Brannoc facing right"));
  EXPECT_NE(profile.ShownPlayer(), player) << "the shown record is never the local model";
  app.Step(20);
  app.SaveScreenshot("profile");

  int guildPages = 0, boards = 0;
  // The links are set only after the screen was filled, so the leaderboard tap below also shows
  // that the link is read at the press and not copied earlier.
  ProfileLinks::ShowGuildInfo = [&](const std::shared_ptr<Common::Guild>&) { ++guildPages; };
  ProfileLinks::ShowPVPLeaderboard = [&] { ++boards; };
  app.Tap("GUILD");
  EXPECT_EQ(guildPages, 0) << "no guild, no guild page";
  app.Tap("LEADERBOARD");
  EXPECT_EQ(boards, 1);
}

TEST_F(ProfileTest, AProfileWithABodyAndAGuildShowsItsOwnAndOpensTheGuild) {
  auto& profile = Open();
  std::shared_ptr<Common::Guild> opened, bannered;
  ProfileLinks::ShowGuildInfo = [&](const std::shared_ptr<Common::Guild>& guild) { opened = guild; };
  // The banner is asked for while the reply is being handled, so this link has to be in place
  // before the callback runs.
  ProfileLinks::SpawnGuildBanner = [&](const std::shared_ptr<Common::Guild>& guild, Platform::Node&) {
    bannered = guild;
  };
  profile.InitShowCurrentState(77);
  // This record brings its own chest armor, so the single card expected below also proves that no
  // default body is added beside it.
  session->PlayerFetches[0](
      Record(R"([{"Id": "i4", "DefinitionId": "armor_chest_rare", "IsEquipped": true, "IsVisible": true}])",
             R"(, "GuildMembership": {"Guild": {"Id": 9, "Name": "<i>Oak</i> Shields"}, "Status": 1})"));
  EXPECT_THAT(Cards(*profile.gearContainer), ElementsAre("armor_chest_rare"));
  EXPECT_EQ(profile.guildNameLabel->Text, "&lt;i&gt;Oak&lt;/i&gt; Shields");
  ASSERT_TRUE(bannered);
  EXPECT_EQ(bannered->Id, 9u);
  app.Tap("GUILD");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Id, 9u);
}

TEST_F(ProfileTest, APartialRecordIsMergedIntoTheServersAndTheScreenAddsNoBodyOfItsOwn) {
  auto& profile = Open();
  // Holds only an id, a name and trophies. The id is what the request is made with; the gear has
  // to come from the server's record.
  auto partial =
      FromJsonText<std::shared_ptr<Common::Player>>(R"({"Id": 77, "Name": "Rowan the Bold", "Trophies": 99})");
  profile.InitFromPartialState(partial);
  EXPECT_THAT(session->Requests, ElementsAre("player 77"));
  session->PlayerFetches[0](Record());
  // The server's record says "Ser <b>Bold</b>", so this shows that the partial record's name wins
  // in the merge.
  EXPECT_EQ(profile.ShownPlayer()->Name(), "Rowan the Bold");
  // The merge of the records completes the hero as the player model does; the screen adds nothing to it.
  EXPECT_THAT(Cards(*profile.gearContainer),
              ElementsAre("weapon_sword_rare", "item_starter_pvp_head_1", "item_starter_pvp_body_1"));
}

TEST_F(ProfileTest, AClosedProfileIgnoresALateReply) {
  auto& profile = Open();
  profile.InitShowCurrentState(77);
  profile.Close();
  // Gives the closing time to finish and free the screen. The reference taken above must not be
  // used from here on, which is why the last check searches the scene instead.
  app.Step(30);
  session->PlayerFetches[0](Record());  // must not touch the freed screen
  EXPECT_EQ(scene.FindFirst<PlayerUI>(), nullptr);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
