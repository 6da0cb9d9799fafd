/*
 * Checks the overlays that float over characters: their place and drawing order, health bars,
 * speech bubbles, ticker words and names. The fixture builds a camera, a canvas layer and, for
 * each overlay, an anchor node standing in for a character's head. CharacterUILayer sorts and
 * fades the overlays registered with it, so tests of order and overlap change anchors and then
 * step a frame before looking. Timed behaviour is measured in frames, sixty to a second. Bars,
 * words and bubbles are driven through the overlay or directly on the component it holds.
 */
#include <gtest/gtest.h>

#include "client/battle/overlays/character_healthbar.h"
#include "client/battle/overlays/character_info_ticker.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/graphics/camera.h"
#include "widgets/widget_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using Style = CharacterOverlayUI::VisualStyle;

struct OverlayTest : WidgetFixture {
  Platform::Node* layerNode = nullptr;
  CharacterUILayer* layer = nullptr;
  // Filled in the order of the Overlay calls, so anchors[0] is the head of the first overlay made
  // in a test. Tests move characters through these indexes.
  std::vector<Platform::Node*> anchors;

  void SetUp() override {
    WidgetFixture::SetUp();
    auto& camera = scene.CreateNode("Main Camera").AddComponent<Platform::Camera>();
    camera.HalfHeight = 360;
    camera.Background = Platform::Color::FromHex(0x9FD3F0FF);
    layerNode = &scene.CreateNode("CharacterUILayer", canvas);
    layerNode->AddComponent<Platform::UiRect>().Stretch();
    layer = &layerNode->AddComponent<CharacterUILayer>();
  }

  // An overlay over a point of the world, registered with the layer.
  CharacterOverlayUI& Overlay(Platform::Vec3 at, bool healthbar = true) {
    // The overlay follows this separate node through a handle. Its own node sits on the canvas
    // layer, and AddUI is needed as well, because being a child of the layer does not register it.
    Platform::Node& anchor = scene.CreateNode("head");
    anchor.SetPosition(at);
    anchors.push_back(&anchor);
    auto& ui = SceneObjectUtils::SpawnPrefab<CharacterOverlayUI>("ui/overlays/character_overlay", layerNode);
    ui.Init(Platform::HandleOf(&anchor), healthbar);
    layer->AddUI(ui);
    return ui;
  }
};

TEST_F(OverlayTest, AnOverlayFollowsItsAnchorAndTheLowerOneIsDrawnOnTop) {
  auto& high = Overlay({0, 100, 0});
  auto& low = Overlay({40, -100, 0});
  app.Step();
  // Siblings are drawn in index order, so the larger index lies on top. The overlay lower on the
  // screen gets it, as its character stands nearer to the viewer.
  EXPECT_LT(high.GetNode().SiblingIndex(), low.GetNode().SiblingIndex());
  double highY = high.GetNode().LocalPosition().Y, lowY = low.GetNode().LocalPosition().Y;
  EXPECT_GT(highY - lowY, 100) << "200 world units apart on a 720-unit view of a 1080-unit canvas";

  // They walk past one another: the order follows in the same frame.
  anchors[0]->SetPosition({0, -200, 0});
  app.Step();
  EXPECT_GT(high.GetNode().SiblingIndex(), low.GetNode().SiblingIndex());

  // Only the node is destroyed; the layer still lists the overlay. The next frame must pass over
  // that entry, and RemoveUI must still be able to drop it afterwards, leaving a count of one.
  low.GetNode().Destroy();
  app.Step();  // the listed but destroyed overlay is skipped
  EXPECT_EQ(high.GetNode().SiblingIndex(), 0u);
  layer->RemoveUI(low);
  EXPECT_EQ(layer->Count(), 1u);
}

// In a crowd the hero's own overlay is drawn over every other, and the bars of others that cross the hero's
// picture are faint, so that the hero shows through them; bars clear of it stay whole.
TEST_F(OverlayTest, TheHerosOverlayIsDrawnOverAllAndBarsCrossingItsPictureAreFaint) {
  auto& hero = Overlay({0, 0, 0});
  hero.SetStyle(Style::Player);
  // The picture spans X -40 to 40 and Y -110 to 0. The head at (10, -70) is inside it, while the
  // one at (400, -70) is far to the right, so only the first bar may fade.
  hero.PictureBounds = [] { return std::optional<Platform::Bounds>({{-40, -110, 0}, {40, 0, 0}}); };
  auto& near = Overlay({10, -70, 0});  // lower on the screen, its head at the hero's middle
  auto& far = Overlay({400, -70, 0});
  for (auto* ui : {&near, &far}) ui->SetStyle(Style::Enemy);
  app.Step();
  // By height alone the near overlay would be on top, since -70 is below 0. The player style has
  // to override that rule.
  EXPECT_GT(hero.GetNode().SiblingIndex(), near.GetNode().SiblingIndex()) << "a lower overlay covers the hero's";
  EXPECT_GT(hero.GetNode().SiblingIndex(), far.GetNode().SiblingIndex());
  EXPECT_TRUE(near.Healthbar()->Faded()) << "a bar across the hero's picture is drawn whole";
  EXPECT_FALSE(far.Healthbar()->Faded());
  EXPECT_FALSE(hero.Healthbar()->Faded());

  anchors[1]->SetPosition({200, -70, 0});  // it steps aside
  app.Step();
  EXPECT_FALSE(near.Healthbar()->Faded()) << "a bar clear of the hero stays faint";
  // The neighbour returns to the exact place where its bar faded before, so the missing picture is
  // the only thing that can keep it whole now.
  hero.PictureBounds = nullptr;
  anchors[1]->SetPosition({10, -70, 0});
  app.Step();
  EXPECT_FALSE(near.Healthbar()->Faded()) << "a hero without a picture fades nothing";
}

// Words of characters that stand together, shown in the same frame, are raised apart in draw order; a word far
// from them keeps its place, and a later word goes above those already on show, which stay where they are.
TEST_F(OverlayTest, FloatingWordsThatWouldCoverOneAnotherAreRaisedApart) {
  std::vector<CharacterInfoTicker*> tickers;
  // Three heads stand within 50 units of each other, close enough for their words to collide. The
  // fourth, at 500, is the control that must not be moved.
  for (Platform::Vec3 at : {Platform::Vec3{0, 0, 0}, {30, 10, 0}, {-20, 5, 0}, {500, 0, 0}})
    tickers.push_back(Overlay(at).GetNode().FindDown<CharacterInfoTicker>());
  app.Step();
  // All the words start before a single frame runs, so the layer has to separate them together on
  // the next step.
  for (auto* ticker : tickers) ticker->Show(Common::AttackResult::Critical);
  app.Step();
  auto offset = [](CharacterInfoTicker* t) { return t->GetNode().Find<Platform::UiRect>()->Offset.Y; };
  auto words = [&] {
    std::vector<Platform::Rect> shown;
    shown.reserve(tickers.size());
    // value() requires a word on show, so this helper may only be called while all the tickers are
    // showing one.
    for (auto* ticker : tickers) shown.push_back(ticker->WordOnScreen().value());
    return shown;
  };
  // Words that merely touch count as apart, because their intersection then has no width or no
  // height.
  auto apart = [](const Platform::Rect& a, const Platform::Rect& b) {
    return a.Intersect(b).Width <= 0 || a.Intersect(b).Height <= 0;
  };
  // How far a word climbs in one frame, in canvas units.
  const double rise = CharacterInfoTicker::RiseSpeed / 60;
  auto shown = words();
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = i + 1; j < 3; ++j) EXPECT_TRUE(apart(shown[i], shown[j])) << "words " << i << " and " << j;
  // After one frame the lone word has climbed exactly one frame's rise; anything more would mean
  // that it was pushed up as well.
  EXPECT_NEAR(offset(tickers[3]), rise, 0.01) << "a word with nothing under it is not raised";
  // Y grows upwards in these rectangles, so the first word has the smallest value.
  EXPECT_LT(shown[0].Y, shown[1].Y) << "the first drawn stays lowest";

  app.Step(30);
  auto later = words();
  // The factor 2/3 is 720 / 1080, from canvas units to the units of WordOnScreen. At a speed of
  // about 50 a second, 30 frames make 25 canvas units, or about 16.7 here. Equal movement for all
  // four shows that the spacing is settled once and not applied again every frame.
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(later[i].Y - shown[i].Y, 30 * rise * 2.0 / 3, 1) << "word " << i;
  // Recorded before the new word appears, so that the last check can tell the word's own rise from
  // a push.
  double settled = offset(tickers[1]);
  tickers[0]->Show(Common::AttackResult::Miss);  // a new word where the first one rose from
  app.Step();
  auto again = words();
  for (size_t i = 1; i < 3; ++i) EXPECT_TRUE(apart(again[0], again[i])) << "the new word covers word " << i;
  EXPECT_NEAR(offset(tickers[1]), settled + rise, 0.01) << "a word on show is not moved for a new one";
}

TEST_F(OverlayTest, AStyleSpawnsItsBarOnceAndColoursTheName) {
  auto& ui = Overlay({0, 0, 0});
  EXPECT_EQ(ui.Healthbar(), nullptr) << "no style, no bar";
  // Health set before a style has no bar to receive it and must be ignored without failing.
  ui.SetHealthPercentage(0.5);  // nothing to pass it to
  ui.SetStyle(Style::Enemy);
  CharacterHealthbar* enemyBar = ui.Healthbar();
  ASSERT_NE(enemyBar, nullptr);
  EXPECT_EQ(ui.characterName->Colour, ui.enemyNameColor);
  // The fill moves over time, so a full second is allowed for it to settle at 0.5. Setting the
  // same style again must then leave both the bar and this value alone.
  enemyBar->SetHealthPercentage(0.5);
  app.Step(60);
  ui.SetStyle(Style::Enemy);
  EXPECT_EQ(ui.Healthbar(), enemyBar) << "the same style keeps its bar";
  EXPECT_NEAR(enemyBar->fill->FillAmount, 0.5, 1e-6) << "and does not refill it";
  ui.SetStyle(Style::Ally);
  EXPECT_NE(ui.Healthbar(), enemyBar);
  // Read without a frame in between: the new bar is full at once and does not inherit the 0.5 of
  // the bar it replaces.
  EXPECT_EQ(ui.Healthbar()->fill->FillAmount, 1) << "a new bar starts full";
  EXPECT_EQ(ui.characterName->Colour, ui.allyNameColor);
  // Hiding keeps the bar and only deactivates its node. The overlay remembers the choice, because
  // the next style builds another bar that must be hidden too.
  ui.HideHealthbar();
  EXPECT_FALSE(ui.Healthbar()->GetNode().ActiveSelf());
  ui.SetStyle(Style::Player);
  EXPECT_FALSE(ui.Healthbar()->GetNode().ActiveSelf()) << "a new bar keeps the hidden state";

  // An overlay initialised without a health bar gets none, even when a style is set.
  auto& social = Overlay({0, 0, 0}, false);
  social.SetStyle(Style::Player);
  EXPECT_EQ(social.Healthbar(), nullptr);
}

TEST_F(OverlayTest, TheDamageFillWaitsHalfASecondAfterTheHealthFillStopsThenFollowsAtOneBarASecond) {
  auto& ui = Overlay({0, 0, 0});
  ui.SetStyle(Style::Player);
  CharacterHealthbar& bar = *ui.Healthbar();
  ui.SetHealthPercentage(0.25);
  app.Step(15);
  // The health fill drops 1.5 bars a second. After 15 frames, or 0.25 s, it stands at 1 - 0.375 =
  // 0.625, and after 30 it has reached 0.25 and stops.
  EXPECT_NEAR(bar.fill->FillAmount, 1 - 1.5 * 0.25, 0.03);
  EXPECT_EQ(bar.damageFill->FillAmount, 1);
  app.Step(15);
  EXPECT_NEAR(bar.fill->FillAmount, 0.25, 1e-6);
  app.Step(29);
  EXPECT_EQ(bar.damageFill->FillAmount, 1) << "still for less than half a second";
  // These frames make 60 since the health fill stopped. Half a second of that was waiting and the
  // other half moved the fill at one bar a second, from 1 to 0.5.
  app.Step(31);
  EXPECT_NEAR(bar.damageFill->FillAmount, 0.5, 0.04);
  // Another 20 frames would take it to about 0.17, but it has to stop at the health value of 0.25.
  app.Step(20);
  EXPECT_NEAR(bar.damageFill->FillAmount, 0.25, 1e-6);
}

TEST_F(OverlayTest, ASecondEmoteCutsTheFirstShortAndShowsOnTheFrameAfter) {
  auto& ui = Overlay({0, 0, 0});
  // Neither a missing icon nor a path that climbs out of its folder may enter the queue, where it
  // would hold up the messages after it.
  ui.ShowMessage("emotes/no_such_emote", 2);
  ui.ShowMessage("../emotes/wave", 2);
  EXPECT_EQ(ui.QueuedMessages(), 0u) << "icons that are not there are ignored";
  ui.ShowMessage("emotes/wave", 2);
  app.Step();
  ASSERT_TRUE(ui.CurrentMessage());
  EXPECT_TRUE(ui.speechBubble->GetNode().ActiveSelf());
  EXPECT_EQ(ui.speechIcon->Picture->Name(), ui.CurrentMessage()->Icon->Name());
  auto wave = ui.speechIcon->Picture;
  ui.ShowMessage("emotes/cheer", 2);
  // The first frame only ends the running message and closes the bubble; the second one opens it
  // again with the new icon. That gap makes two emotes in a row readable as two.
  app.Step();
  EXPECT_FALSE(ui.CurrentMessage());
  EXPECT_FALSE(ui.speechBubble->GetNode().ActiveSelf());
  app.Step();
  ASSERT_TRUE(ui.CurrentMessage());
  EXPECT_NE(ui.speechIcon->Picture, wave);
  app.Step(121);
  EXPECT_FALSE(ui.CurrentMessage()) << "ends after its two seconds";
  EXPECT_FALSE(ui.speechBubble->GetNode().ActiveSelf());
}

TEST_F(OverlayTest, TheTickerShowsOnlyWordedResultsThenRisesFadesAndSleeps) {
  auto& ui = Overlay({0, 0, 0});
  auto& ticker = *ui.GetNode().FindDown<CharacterInfoTicker>();
  app.Step();
  EXPECT_FALSE(ticker.Enabled()) << "asleep until a word comes";
  // These results have no word, so Show must return without waking the ticker.
  for (auto result : {Common::AttackResult::Normal, Common::AttackResult::Skill, Common::AttackResult::Reversed})
    ticker.Show(result);
  ticker.Show(Common::SkillResistanceOutcome::None);
  EXPECT_FALSE(ticker.Enabled());
  struct Case {
    Common::AttackResult Result;
    const char* Word;
    Platform::Color Colour;
  };
  for (Case c : {Case{Common::AttackResult::Critical, "CRITICAL!", {1, 0.92f, 0.016f, 1}},
                 Case{Common::AttackResult::Miss, "MISS", {0, 0, 1, 1}},
                 Case{Common::AttackResult::Block, "BLOCK", {0, 0, 1, 1}},
                 Case{Common::AttackResult::Countered, "COUNTER", {0, 0, 1, 1}},
                 Case{Common::AttackResult::Reflect, "REFLECT!", {1, 0, 0, 1}}}) {
    // No frame runs between the cases, so a new word has to replace the text and colour of the
    // running one immediately.
    ticker.Show(c.Result);
    EXPECT_EQ(ticker.tickerText->Text, c.Word);
    EXPECT_EQ(ticker.tickerText->Colour, c.Colour) << c.Word;
  }
  ticker.Show(Common::SkillResistanceOutcome::Immune);
  EXPECT_EQ(ticker.tickerText->Text, "IMMUNE");
  EXPECT_TRUE(ticker.Enabled());
  app.Step(60);
  // A word lives two seconds: after 60 frames it is half faded and 50 units up. The 62 further
  // frames make 122, past the end, and the ticker disables itself.
  EXPECT_NEAR(ticker.canvasGroup->Alpha, 0.5, 0.02);
  EXPECT_NEAR(ticker.GetNode().Find<Platform::UiRect>()->Offset.Y, 50, 1);
  app.Step(62);
  EXPECT_FALSE(ticker.Enabled());
  ticker.Show(Common::SkillResistanceOutcome::Resist);
  EXPECT_EQ(ticker.GetNode().Find<Platform::UiRect>()->Offset.Y, 0) << "a new word starts from the origin";
}

TEST_F(OverlayTest, APulsedNameShowsAndHidesAgain) {
  auto& ui = Overlay({0, 0, 0});
  ui.PulseName(0.5f);
  EXPECT_TRUE(ui.characterNameAnimator->GetBool("visible"));
  // The pulse lasts 0.5 s. After 20 frames, 0.33 s, the name is still visible; after 40, 0.67 s,
  // it has been switched off.
  app.Step(20);
  EXPECT_TRUE(ui.characterNameAnimator->GetBool("visible"));
  app.Step(20);
  EXPECT_FALSE(ui.characterNameAnimator->GetBool("visible"));
  ui.ToggleSelectedArrow(true);
  EXPECT_TRUE(ui.selectedArrowGO->ActiveSelf());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
