/*
 * Taps skills in and out of a five-slot bar and checks the skills themselves and the requests sent
 * when the screen closes. Choose goes from a slot through the picker to the overlay, and equipping
 * there changes EquippedSlot on instances that the fixture shares with the screen, so tests read
 * the result from their own pointers. Nothing is sent while the screen is open. CloseAndCollect
 * scripts the answers before closing and has to be told whether the bar differs from the one the
 * screen opened with.
 */
#include <gtest/gtest.h>

#include "client/collection/cards/card_picker.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/collection/skills/skills_ui.h"
#include "platform/ui/ui_rect.h"
#include "screen_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

class SkillsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The last argument is the slot, with -1 for a skill off the bar. The bar starts as cleave,
    // fireball and power shot in slots 0 to 2, with slots 3 and 4 empty.
    cleave = OwnSkill(11, "cleave", 0);
    fireball = OwnSkill(12, "fireball", 1);
    power = OwnSkill(13, "power_shot", 2);
    frost = OwnSkill(14, "frost_nova", -1);
    warCry = OwnSkill(15, "war_cry", -1);
  }
  SkillsUI& Open() {
    auto& screen = ui->SpawnUIScreen<SkillsUI>(SkillsUI::Template);
    handle = Platform::HandleOf(&screen);
    app.Step(2);
    return screen;
  }
  // Looked up afresh on each call and null when none is open, so tests can wait both for its
  // coming and for its going.
  CardPicker* Picker() { return scene.FindFirst<CardPicker>(); }
  SkillInfoOverlay* Overlay() { return scene.FindFirst<SkillInfoOverlay>(); }
  // The slot, the skill's card in the picker, and the overlay's equip button.
  void Choose(SkillsUI& screen, int slot, const std::shared_ptr<Common::SkillInstance>& skill, bool equip = true) {
    app.Tap(screen.skillIcons[slot]->GetNode());
    ASSERT_TRUE(Run([&] { return Picker() != nullptr; }));
    app.Step(2);
    SkillCardView* card = nullptr;
    // Cards are matched by the instance they point to, not by id or name, so `skill` must be one
    // of the player's own objects.
    for (auto* each : Picker()->container->FindAllDown<SkillCardView>())
      if (each->skillInstance == skill) card = each;
    ASSERT_NE(card, nullptr);
    app.Tap(card->GetNode());
    ASSERT_TRUE(Run([&] { return Overlay() != nullptr; }));
    app.Step(20);
    // With `equip` false the overlay and the picker both stay open for the test to examine.
    if (equip) app.Tap(Overlay()->equipButton->GetNode());
  }
  // Closes the screen and gives the requests it sent, answered.
  std::vector<Orrindel::Testing::RecordedRequest> CloseAndCollect(SkillsUI& screen, bool equipExpected) {
    // Answers are scripted in the order of the requests: the equip call first, then the tracking
    // of new items. The equip answer is built from the skills' present slots, so it agrees with
    // what the client already shows.
    if (equipExpected) {
      std::string list = R"({"data":[)";
      for (size_t i = 0; i < player->Skills->size(); ++i)
        list += (i ? "," : "") + std::string(R"({"Id":)") + std::to_string((*player->Skills)[i]->Id) +
                R"(,"DefinitionId":")" + *(*player->Skills)[i]->DefinitionId + R"(","EquippedSlot":)" +
                std::to_string((*player->Skills)[i]->EquippedSlot) + R"(,"Level":1})";
      http.Script({200, list + "]}"});
    }
    http.Script({200, R"({"data":{"NewStateTracking":{}}})"});
    screen.Close();
    size_t expected = equipExpected ? 2 : 1;
    // Waits for three things together: the screen is gone, exactly the expected number of requests
    // was made, and none is still under way.
    EXPECT_TRUE(
        Run([&] { return !handle && http.Requests().size() == expected && manager.ActiveRequestCount() == 0; }));
    app.Step(5);
    return http.Requests();
  }

  std::shared_ptr<Common::SkillInstance> cleave, fireball, power, frost, warCry;
  Platform::Handle<SkillsUI> handle;
};

TEST_F(SkillsTest, ChoosingABarSkillForAnotherSlotSwapsThemAndClosingSendsTheNewBarOnce) {
  Recorder updated(SkillsUI::SkillUpdatedEvent);
  auto& screen = Open();
  ASSERT_EQ(screen.EquippedSkills().size(), 5u);
  EXPECT_EQ(screen.skillIcons[0]->Card()->skillInstance, cleave);
  EXPECT_FALSE(screen.skillIcons[3]->Card()->GetNode().ActiveSelf()) << "an empty slot shows no card";
  app.Step(10);
  app.SaveScreenshot("skills_screen");

  Choose(screen, 0, power);
  ASSERT_TRUE(Run([&] { return !Overlay() && !Picker(); }));
  EXPECT_EQ(power->EquippedSlot, 0);
  EXPECT_EQ(cleave->EquippedSlot, 2) << "the old skill takes the chosen one's place";
  EXPECT_EQ(screen.skillIcons[2]->Card()->skillInstance, cleave);
  ASSERT_EQ(updated.heard.size(), 1u);
  EXPECT_EQ(SkillOfEvent(updated.heard[0]), power);
  EXPECT_TRUE(http.Requests().empty()) << "nothing is sent while the screen is open";

  // A skill from off the bar into a filled slot takes the old one off the bar.
  Choose(screen, 1, warCry);
  ASSERT_TRUE(Run([&] { return !Overlay() && !Picker(); }));
  EXPECT_EQ(warCry->EquippedSlot, 1);
  EXPECT_EQ(fireball->EquippedSlot, -1);

  auto sent = CloseAndCollect(screen, true);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Target, "/players/skills/equip");
  // The ids stand in slot order: power shot 13, war cry 15 and cleave 11, with 0 for each of the
  // two empty slots. Fireball, 12, is off the bar and so does not appear.
  EXPECT_NE(sent[0].Body.find(R"("skills":[13,15,11,0,0])"), std::string::npos) << sent[0].Body;
  EXPECT_NE(sent[1].Body.find(R"("trackingType":"Skills")"), std::string::npos);
}

TEST_F(SkillsTest, AChangeUndoneBeforeClosingSendsNoBar) {
  auto& screen = Open();
  Choose(screen, 0, warCry);
  ASSERT_TRUE(Run([&] { return !Overlay() && !Picker(); }));
  EXPECT_EQ(warCry->EquippedSlot, 0);
  EXPECT_EQ(cleave->EquippedSlot, -1);
  // The second choice restores the opening bar of 11, 12, 13, 0, 0. Two changes were made, yet no
  // equip request follows, so what counts is the difference from the start and not that something
  // was touched.
  Choose(screen, 0, cleave);
  ASSERT_TRUE(Run([&] { return !Overlay() && !Picker(); }));
  EXPECT_EQ(cleave->EquippedSlot, 0);
  EXPECT_EQ(warCry->EquippedSlot, -1);
  auto sent = CloseAndCollect(screen, false);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Target, "/players/update_new_state_tracking");
}

TEST_F(SkillsTest, TheSkillInBothTheSlotAndTheOverlayCannotBeChosenAgain) {
  auto& screen = Open();
  Choose(screen, 0, cleave, false);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->equipButton->Interactable());
  EXPECT_TRUE(Overlay()->sidePanelGO->ActiveSelf());
  // On every shape of screen the picker's board covers the skills screen's, hint line and all.
  Platform::Rect below = screen.GetNode().FindChild("Panel/Hint")->Find<Platform::UiRect>()->ScreenRect();
  Platform::Rect board = Picker()->GetNode().FindChild("Panel")->Find<Platform::UiRect>()->ScreenRect();
  // A larger Top is higher on the screen, so the board's upper edge must reach at least as high as
  // that of the hint.
  EXPECT_GE(board.Top(), below.Top()) << "the hint beneath shows above the picker";
  app.SaveScreenshot("skill_info");
  Overlay()->Close();
  ASSERT_TRUE(Run([&] { return !Overlay(); }));
  EXPECT_EQ(cleave->EquippedSlot, 0) << "closing without equipping changes nothing";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
