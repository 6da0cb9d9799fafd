/*
 * Checks where layout groups, images and scroll views put their rectangles, and how toggles and
 * sliders answer to the pointer and to code. Boxes are built on a 400 by 300 canvas at scale 1, so
 * expected positions can be worked out by hand in design units, with y growing upwards. The layout
 * tests read rectangles through InCanvas, while the scroll tests extend the fixture with a tall
 * list in a small window and run frames to follow its motion.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

using Testing::TestApp;

struct WidgetsTest : ::testing::Test {
  TestApp app{{.Width = 400, .Height = 300}};
  Scene& scene = app.GetScene();
  Node& canvas = scene.CreateNode("Canvas");
  void SetUp() override { canvas.AddComponent<Canvas>().ReferenceSize = {400, 300}; }

  UiRect& Box(const char* name, Node& parent, Vec2 size, bool image = true) {
    Node& n = scene.CreateNode(name, &parent);
    auto& rect = n.AddComponent<UiRect>();
    rect.Size = size;
    if (image) n.AddComponent<Image>();
    return rect;
  }
  // The rectangle of `rect` in the coordinates of the canvas (design units, y up).
  Rect InCanvas(UiRect& rect) {
    // Laid out anew on each call, so a reading reflects changes made just before it without
    // running a frame; rectangles read earlier are copies and do not follow.
    canvas.Find<Canvas>()->Layout();
    return rect.ScreenRect();  // the canvas scale is 1 here
  }
};

TEST_F(WidgetsTest, ColumnsRowsAndGridsPlaceChildrenAndAFitterGrowsToThem) {
  UiRect& column = Box("Column", canvas, {200, 10}, false);
  auto& group = column.GetNode().AddComponent<LayoutGroup>();
  // The order is left, bottom, right, top: the 20 separates A from the column's top and the 5 lies
  // under B.
  group.Padding = {10, 5, 10, 20};
  group.Spacing = {0, 4};
  group.StretchWidth = true;
  column.GetNode().AddComponent<SizeFitter>();
  UiRect& a = Box("A", column.GetNode(), {50, 30});
  UiRect& b = Box("B", column.GetNode(), {70, 40});
  Box("Hidden", column.GetNode(), {70, 500}).GetNode().SetActive(false);  // not laid out
  Rect r = InCanvas(column);
  EXPECT_DOUBLE_EQ(r.Height, 20 + 30 + 4 + 40 + 5);
  Rect ra = InCanvas(a), rb = InCanvas(b);
  EXPECT_DOUBLE_EQ(ra.Top(), r.Top() - 20);
  EXPECT_DOUBLE_EQ(ra.X, r.X + 10);
  EXPECT_DOUBLE_EQ(ra.Width, 180);  // stretched across inside the padding
  EXPECT_DOUBLE_EQ(rb.Top(), ra.Y - 4);

  group.Axis = LayoutAxis::Grid;
  group.StretchWidth = false;
  group.CellSize = {40, 40};
  group.Spacing = {5, 5};
  group.Padding = {0, 0, 0, 0};
  // The fitter would go on setting the height, so it is switched off before the size is given by
  // hand.
  column.GetNode().Find<SizeFitter>()->SetEnabled(false);
  column.Size = {100, 200};
  for (int i = 0; i < 3; ++i) Box("Cell", column.GetNode(), {1, 1});
  r = InCanvas(column);
  // Two 40-unit cells and a gap fit in 100: A B / C D / E.
  auto cells = column.GetNode().Children();
  // Index 3 is the first of the new cells, after A, B and Hidden; as Hidden takes no place, it is
  // the third one laid out and starts the second row, 40 plus 5 down.
  Rect third = InCanvas(*cells[3]->Find<UiRect>());
  EXPECT_DOUBLE_EQ(third.X, r.X);
  EXPECT_DOUBLE_EQ(third.Top(), r.Top() - 45);
  EXPECT_DOUBLE_EQ(InCanvas(b).X, r.X + 45);
}

TEST_F(WidgetsTest, ARowsFlexibleChildrenShareTheWidthItsOtherChildrenLeave) {
  UiRect& row = Box("Row", canvas, {300, 50}, false);
  auto& group = row.GetNode().AddComponent<LayoutGroup>();
  group.Axis = LayoutAxis::Horizontal;
  group.Padding = {10, 0, 10, 0};
  group.Spacing = {6, 0};
  group.Alignment = {0.5, 0.5};
  UiRect& before = Box("Before", row.GetNode(), {100, 40});
  before.GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
  UiRect& arrow = Box("Arrow", row.GetNode(), {40, 40});
  UiRect& after = Box("After", row.GetNode(), {100, 40});
  after.GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
  Rect r = InCanvas(row);
  // 280 inside the padding, less 40 and two gaps of 6: 114 each, from the left edge on.
  EXPECT_DOUBLE_EQ(InCanvas(before).X, r.X + 10);
  EXPECT_DOUBLE_EQ(InCanvas(before).Width, 114);
  EXPECT_DOUBLE_EQ(InCanvas(arrow).Width, 40) << "a child without a share keeps its width";
  EXPECT_DOUBLE_EQ(InCanvas(after).Width, 114);
  EXPECT_DOUBLE_EQ(InCanvas(after).Right(), r.Right() - 10);

  // Alone, the first one runs across the row, and again shares it once the others are back.
  arrow.GetNode().SetActive(false);
  after.GetNode().SetActive(false);
  // Inactive children give up their gaps as well as their width, so the full 280 is left and not
  // 268.
  EXPECT_DOUBLE_EQ(InCanvas(before).Width, 280);
  arrow.GetNode().SetActive(true);
  after.GetNode().SetActive(true);
  EXPECT_DOUBLE_EQ(InCanvas(before).Width, 114);
}

// A 2:1 picture in a 100x100 rectangle: stretched over it, fitted inside it, or covering it past its sides.
TEST_F(WidgetsTest, AnImageKeepingItsAspectFitsInsideItsRectangleOrCoversIt) {
  UiRect& rect = Box("Picture", canvas, {100, 100});
  auto& image = *rect.GetNode().Find<Image>();
  auto sprite = std::make_shared<Sprite>();
  sprite->Size = {200, 100};
  image.Picture = sprite;
  struct Case {
    bool keep, cover;
    Rect drawn;
  };
  // Fitting takes the smaller of the scales 100/200 and 100/100, giving 100 by 50; covering takes
  // the larger, giving 200 by 100 with 50 too much on either side. The last case shows that
  // CoverRect without PreserveAspect changes nothing.
  for (Case c : {Case{false, false, {-50, -50, 100, 100}}, Case{true, false, {-50, -25, 100, 50}},
                 Case{true, true, {-100, -50, 200, 100}}, Case{false, true, {-50, -50, 100, 100}}}) {
    image.PreserveAspect = c.keep;
    image.CoverRect = c.cover;
    Rect drawn = image.DrawnRect();
    EXPECT_EQ(drawn.X, c.drawn.X) << c.keep << c.cover;
    EXPECT_EQ(drawn.Y, c.drawn.Y) << c.keep << c.cover;
    EXPECT_EQ(drawn.Width, c.drawn.Width) << c.keep << c.cover;
    EXPECT_EQ(drawn.Height, c.drawn.Height) << c.keep << c.cover;
  }
}

TEST_F(WidgetsTest, AToggleGroupKeepsOneOnAndCodeFiresChangesUnlessQuiet) {
  Node& groupNode = scene.CreateNode("Tabs", &canvas);
  auto& group = groupNode.AddComponent<ToggleGroup>();
  std::vector<std::string> changes;
  auto make = [&](const char* name, double x) -> Toggle& {
    UiRect& rect = Box(name, groupNode, {80, 40});
    rect.Offset = {x, 0};
    Node& mark = scene.CreateNode("Mark", &rect.GetNode());
    auto& toggle = rect.GetNode().AddComponent<Toggle>();
    toggle.Group = HandleOf(&group);
    toggle.Mark = HandleOf(&mark);
    toggle.Changed.Add(Delegate<bool>::Of(
        &changes, [&changes, name](bool on) { changes.push_back(std::string(name) + (on ? " on" : " off")); }));
    return toggle;
  };
  Toggle& first = make("First", -100);
  Toggle& second = make("Second", 100);
  // Set quietly, so the list of changes starts with the tap and holds no entry for this.
  first.SetOnQuietly(true);
  app.Tap("Second");
  EXPECT_TRUE(second.IsOn());
  EXPECT_FALSE(first.IsOn());
  EXPECT_FALSE(first.Mark->ActiveSelf());
  app.Tap("Second");  // the last one on stays on
  EXPECT_TRUE(second.IsOn());
  first.SetOn(true);
  // In both switches the toggle that goes on reports before the one it turns off, and the second
  // tap on Second adds nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"Second on", "First off", "First on", "Second off"}));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&first}));
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndSettingItFromCodeFiresItsChange) {
  UiRect& track = Box("Volume", canvas, {200, 20});
  UiRect& fill = Box("Fill", track.GetNode(), {0, 0});
  auto& slider = track.GetNode().AddComponent<Slider>();
  slider.Fill = HandleOf(&fill);
  slider.Min = 0;
  slider.Max = 10;
  slider.WholeNumbers = true;
  std::vector<double> seen;
  slider.Changed.Add(Delegate<double>::Of(&seen, [&seen](double v) { seen.push_back(v); }));
  // 3.4 is rounded to 3, 42 is held to the maximum of 10, and the quiet 5 moves the fill to half
  // of the track's 200 without being reported.
  slider.SetValue(3.4);
  slider.SetValue(42);
  slider.SetValueQuietly(5);
  EXPECT_EQ(seen, (std::vector<double>{3, 10}));
  EXPECT_DOUBLE_EQ(InCanvas(fill).Width, 100);
  Rect r = InCanvas(track);
  app.Drag({r.X + 20, r.Center().Y}, {r.X + 150, r.Center().Y});
  EXPECT_EQ(slider.Value(), 8);  // 150 of 200, rounded to a whole number
  // Only the first entry is checked, as the drag adds changes of its own after it.
  EXPECT_EQ(seen.front(), 3);
}

struct ScrollTest : WidgetsTest {
  UiRect* window = nullptr;
  UiRect* content = nullptr;
  ScrollView* view = nullptr;
  void SetUp() override {
    WidgetsTest::SetUp();
    window = &Box("List", canvas, {200, 200});
    window->GetNode().AddComponent<Mask>();
    content = &Box("Content", window->GetNode(), {200, 1000});
    // Pinned by its top edge to the top of the window, the content has an Offset.Y of 0 at the
    // start of the list and 800, its 1000 less the window's 200, at the end.
    content->AnchorMin = content->AnchorMax = {0.5, 1};
    content->Pivot = {0.5, 1};
    view = &window->GetNode().AddComponent<ScrollView>();
    view->Content = HandleOf(content);
    app.Step();
  }
};

TEST_F(ScrollTest, DragsScrollWithInertiaAndOverscrollSpringsBack) {
  EXPECT_NEAR(view->NormalizedPosition().Y, 1, 1e-9);  // at the top
  Vec2 c = window->ScreenRect().Center();
  app.Drag(c, c + Vec2{30, 120}, 4);  // a fast upward flick; the horizontal part is locked out
  double released = content->Offset.Y;
  EXPECT_NEAR(content->Offset.X, 0, 1e-9);
  EXPECT_GT(released, 100);
  app.Step(10);
  EXPECT_GT(content->Offset.Y, released);  // it glides on
  // The glide must come to a full stop, not just fade towards one.
  EXPECT_TRUE(app.WaitUntil([&] { return view->Velocity().Length() == 0; }));

  view->SetNormalizedPosition({0, 1});
  app.Drag(c, c + Vec2{0, -150}, 4);  // pulled down past the top
  EXPECT_LT(content->Offset.Y, 0);
  EXPECT_GT(content->Offset.Y, -150);  // with resistance
  EXPECT_TRUE(app.WaitUntil([&] { return std::abs(content->Offset.Y) < 1e-9; }));
}

TEST_F(ScrollTest, TheWheelAndNormalizedPositionsStayInsideTheContent) {
  view->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(content->Offset.Y, 800, 1e-9);
  EXPECT_NEAR(view->NormalizedPosition().Y, 0, 1e-9);
  view->SetNormalizedPosition({0, 0.5});
  EXPECT_NEAR(content->Offset.Y, 400, 1e-9);
  // Two notches move the content by 80, from 400 to 320, so one is worth 40.
  view->OnWheel({0, 2}, {});  // two notches up: towards the top
  EXPECT_NEAR(content->Offset.Y, 320, 1e-9);
  // Twenty more calls ask for 1600 where only 320 is left: unlike a drag, the wheel stops at the
  // edge and does not pull past it.
  for (int i = 0; i < 20; ++i) view->OnWheel({0, 2}, {});
  EXPECT_NEAR(content->Offset.Y, 0, 1e-9);
}

}  // namespace
}  // namespace Orrindel::Platform
