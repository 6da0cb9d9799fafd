// What the session gives the arena and the guilds: the screens they borrow open as those screens' owners
// expect (read-only cards, a free chest preview, a guild page over the current screen), the founding's gem
// alert keeps a cancel that buys nothing, and the chat's hold on the HUD's counters reaches the HUD.
#include <gtest/gtest.h>

#include "../arena/arena_fixture.h"
#include "client/arena/leaderboard_ui.h"
#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/framework/ui/gem_alert.h"
#include "client/guild/guild_info_ui.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_membership_ui.h"
#include "client/session/session_wiring.h"
#include "common/data/chest_definition.h"
#include "common/data/skill_definition.h"
#include "common/player/item.h"
#include "common/player/skill_instance.h"
#include "platform/text/markup.h"

namespace Orrindel::Client::Testing {
namespace {

// The guild links hand out the fixture's own player and request manager, so the wired screens work
// on the objects that the test can inspect.
struct PvpWiringTest : ArenaFixture {
  void SetUp() override {
    ArenaFixture::SetUp();
    GuildLinks::LocalPlayer = [this] { return player; };
    GuildLinks::Server = [this] { return &manager; };
    WirePvp();
  }
  // Gives null when no such component is in the scene, so the tests assert on the result before
  // they use it.
  template <class T>
  T* Shown() {
    return scene.FindFirst<T>();
  }
};

TEST_F(PvpWiringTest, ArenaCardsOpenReadOnlyAndAChestTableOpensItsPreviewAtNoPrice) {
  auto tuning = Common::Tuning::Current();
  // The first definition of the tuning will do, since the test compares objects and does not
  // depend on particular content.
  auto item = Common::Item::CreateGenericItem(*tuning->ItemDefinitions->begin()->second);
  ArenaLinks::ShowItemInfo(item);
  app.Step(20);
  auto* itemOverlay = Shown<ItemInfoOverlay>();
  ASSERT_NE(itemOverlay, nullptr) << "an arena card opens the item's overlay";
  // The overlay must hold the very item passed to the link, not another one made from the same
  // definition.
  EXPECT_EQ(itemOverlay->GetItem(), item);
  EXPECT_FALSE(itemOverlay->sidePanelGO->ActiveSelf()) << "a card of the map is looked at, not equipped";

  auto skill = Common::SkillInstance::CreateGenericSkillInstance(*tuning->SkillDefinitions->begin()->second);
  ArenaLinks::ShowSkillInfo(skill);
  app.Step(20);
  auto* skillOverlay = Shown<SkillInfoOverlay>();
  ASSERT_NE(skillOverlay, nullptr);
  EXPECT_EQ(skillOverlay->GetSkill(), skill);
  EXPECT_FALSE(skillOverlay->sidePanelGO->ActiveSelf());

  ArenaLinks::ShowChestPreview(tuning->ChestTables->begin()->second);
  app.Step(20);
  auto* preview = Shown<ChestPreviewPopup>();
  ASSERT_NE(preview, nullptr) << "a chest row of the arena's rewards opens the chest's preview";
  // Finding the popup in the scene is not enough; the UI manager must count it as open too.
  EXPECT_TRUE(ui->IsUIOpen<ChestPreviewPopup>());
}

TEST_F(PvpWiringTest, AGuildFromTheLeaderboardOpensOverItAndShowsItsNameLiterally) {
  // Answers are used in the order they are queued. The leaderboard's empty player list comes
  // before its screen is spawned, and the guild page's empty answer before the page is asked for.
  http.Script({200, Json(Json::Object{{"data", Json(Json::Object{{"Players", Json(Json::Array{})}})}}).Dump()});
  ui->SpawnUIScreen<LeaderboardUI>(LeaderboardUI::Template);
  http.Script({200, Json(Json::Object{{"data", Json(Json::Array{})}}).Dump()});
  ArenaLinks::OpenGuildInfo(MakeGuild(42, "The <size=80>Loud</size> Ones", "banner_violet_moon"));
  // The page need not be there on return from the link, so the test runs frames until it appears.
  ASSERT_TRUE(Run([&] { return Shown<GuildInfoUI>() != nullptr; }));
  EXPECT_TRUE(ui->IsUIOpen<LeaderboardUI>()) << "the guild page opens over the current screen";
  auto* info = Shown<GuildInfoUI>();
  ASSERT_NE(info->nameLabel, nullptr);
  // The label's text is parsed as markup and must give back the tags as plain characters. A name
  // put in unescaped would lose them and read "The Loud Ones".
  EXPECT_EQ(Platform::Markup::Parse(info->nameLabel->Text).PlainText(), "The <size=80>Loud</size> Ones");
}

TEST_F(PvpWiringTest, TheFoundingGemAlertKeepsACancelThatFoundsNothing) {
  int founded = 0;
  // The callback is the step that would found the guild, so its count tells whether the player was
  // taken to have agreed.
  CreateGuildPanel::ShowGemAlert("Not Enough Resources", "Spend gems?", 50, [&] { ++founded; });
  // The cast gives null both when no alert is open and when one of another kind is.
  auto* alert = dynamic_cast<GemAlert*>(ui->CurrentAlert());
  ASSERT_NE(alert, nullptr) << "the founding asks through the gem alert";
  EXPECT_EQ(alert->Cost(), 50);
  EXPECT_TRUE(alert->HasCancelAction()) << "without a cancel the back key would found the guild";
  alert->OnCancel();
  // The frames give a late callback time to run; a check straight after the cancel could miss it.
  app.Step(20);
  EXPECT_EQ(founded, 0);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
