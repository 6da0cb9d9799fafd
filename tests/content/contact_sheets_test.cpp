// Contact sheets of the sample world: every rig in each of its clips, the hero in each of its skins, and every
// icon, each cell named. They are pictures to look at; the checks are what a broken drawing would show: a pose
// with no extent or an icon that draws nothing.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/animation/rig_asset.h"
#include "platform/animation/rig_view.h"
#include "platform/assets/assets.h"
#include "platform/graphics/camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/text/markup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"
#include "support/test_app.h"

namespace Orrindel::Platform {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 720;
constexpr Color kBackground{0.16f, 0.18f, 0.24f, 1};
// What the hero wears under the skin a cell shows, so that a single piece is seen on a whole figure.
const std::vector<std::string> kHeroBase{"skin_tone_2", "face_calm", "hair_short_brown"};

int Byte(float channel) { return static_cast<int>(std::lround(channel * 255)); }

std::vector<std::string> Stems(const fs::path& folder) {
  std::vector<std::string> stems;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".svg") stems.push_back(entry.path().stem().string());
  std::sort(stems.begin(), stems.end());
  return stems;
}

struct ContactSheet : ::testing::Test {
  ContactSheet()
      : app(Testing::TestApp::Options{.Width = kWidth, .Height = kHeight, .Resources = {ORRINDEL_CONTENT_DIR}}) {
    camera.Background = kBackground;
    canvasNode.SetLayer(Layers::kUi);
    canvasNode.AddComponent<Canvas>().ReferenceSize = {kWidth, kHeight};
  }

  // A cell's caption, centred on (x, y) in screen units from the lower left.
  void Caption(const std::string& text, double x, double y, double width) {
    Node& node = app.GetScene().CreateNode(text, &canvasNode);
    node.SetLayer(Layers::kUi);
    auto& rect = node.AddComponent<UiRect>();
    rect.AnchorMin = rect.AnchorMax = {0, 0};
    rect.Offset = {x, y};
    rect.Size = {width, 22};
    auto& label = node.AddComponent<Label>();
    label.Text = Markup::Escape(text);
    label.FontSize = 15;
    label.MinFontSize = 9;
    label.Wrap = false;
    label.BestFit = true;
    label.Align = TextAlign::Center;
    label.VerticalAlign = TextVerticalAlign::Middle;
  }

  // Clears the scene's cells (not the camera or canvas) for the next sheet.
  void Clear() {
    for (Node* node : cells) app.GetScene().Destroy(*node);
    cells.clear();
    std::vector<Node*> captions = canvasNode.Children();
    for (Node* child : captions) app.GetScene().Destroy(*child);
    app.Step(1);
  }

  // Poses `rig` in `clip` at 40% of its length, in the cell whose centre is (x, y) world units.
  RigView& Pose(const std::string& rig, const std::vector<std::string>& skins, const std::string& clip, Vec3 at) {
    Node& node = app.GetScene().CreateNode(rig + ":" + clip);
    node.SetLocalPosition(at);
    auto& view = node.AddComponent<RigView>();
    view.SetRig(RigAsset::Load(app.GetAssets(), fmt::format("rigs/{0}/{0}.rig.json", rig)));
    view.SetSkins(skins);
    const RigClip* found = view.Data()->FindClip(clip);
    view.Tracks().Set(0, clip, true);
    view.Advance(found ? found->Duration * 0.4 : 0);
    cells.push_back(&node);
    return view;
  }

  Testing::TestApp app;
  Camera& camera = app.GetScene().CreateNode("Camera").AddComponent<Camera>();
  Node& canvasNode = app.GetScene().CreateNode("Canvas");
  std::vector<Node*> cells;
};

// A grid of cells `cell` world units wide and high, `columns` across, seen by a camera of `halfHeight`.
struct Grid {
  int columns;
  double cell;
  double halfHeight;
  double PixelsPerUnit() const { return kHeight / (2 * halfHeight); }
  Vec3 Feet(int index) const {
    int column = index % columns, row = index / columns;
    double x = (column - (columns - 1) / 2.0) * cell;
    double y = halfHeight - (row + 1) * cell + cell * 0.22;
    return {x, y, 0};
  }
  // The caption's centre in screen units, under the feet.
  std::pair<double, double> CaptionAt(int index) const {
    Vec3 feet = Feet(index);
    return {kWidth / 2.0 + feet.X * PixelsPerUnit(), kHeight / 2.0 + (feet.Y - cell * 0.12) * PixelsPerUnit()};
  }
  // The grid for `count` cells, with the camera's height for whichever of rows or columns fills the screen.
  static Grid For(size_t count, int columns, double cell) {
    int rows = std::max(1, int(count + size_t(columns) - 1) / columns);
    double halfHeight = std::max(rows * cell, columns * cell * kHeight / kWidth) / 2;
    return {columns, cell, halfHeight};
  }
};

void ShowRigSheet(ContactSheet& sheet, const std::string& rig, const std::vector<std::string>& skins,
                  const std::vector<std::string>& clips, const std::string& name) {
  Grid grid = Grid::For(clips.size(), 6, rig == "dragon" || rig == "golem" ? 3.2 : 2.4);
  sheet.camera.HalfHeight = grid.halfHeight;
  for (size_t i = 0; i < clips.size(); ++i) {
    RigView& view = sheet.Pose(rig, skins, clips[i], grid.Feet(int(i)));
    Bounds bounds = view.GetBounds();
    EXPECT_GT(bounds.Size().X, 0.2) << rig << " in " << clips[i];
    EXPECT_GT(bounds.Size().Y, 0.1) << rig << " in " << clips[i];  // a slime's death lies flat
    auto [x, y] = grid.CaptionAt(int(i));
    sheet.Caption(clips[i], x, y, grid.cell * grid.PixelsPerUnit() - 8);
  }
  sheet.app.Step(2);
  sheet.app.SaveScreenshot(name);
}

TEST_F(ContactSheet, EveryRigStandsInEachOfItsClips) {
  for (const auto& entry : fs::directory_iterator(fs::path(ORRINDEL_CONTENT_DIR) / "rigs")) {
    std::string rig = entry.path().filename().string();
    auto data = RigAsset::Load(app.GetAssets(), fmt::format("rigs/{0}/{0}.rig.json", rig));
    std::vector<std::string> clips;
    for (const auto& [clip, unused] : data->Data->Clips()) clips.push_back(clip);
    std::vector<std::string> skins = rig == "hero" ? kHeroBase : std::vector<std::string>{"default"};
    if (rig == "hero") skins.insert(skins.end(), {"chest_rare", "feet_rare", "weapon_sword_rare"});
    ShowRigSheet(*this, rig, skins, clips, "rig_sheet_" + rig);
    Clear();
  }
}

TEST_F(ContactSheet, TheHeroWearsEachOfItsSkins) {
  auto data = RigAsset::Load(app.GetAssets(), "rigs/hero/hero.rig.json");
  std::vector<std::string> skins;
  for (const auto& [skin, unused] : data->Data->Skins())
    if (skin != "default") skins.push_back(skin);
  constexpr size_t kPerPage = 32;  // 8 x 4
  for (size_t page = 0; page * kPerPage < skins.size(); ++page) {
    Grid grid = Grid::For(kPerPage, 8, 2.0);
    camera.HalfHeight = grid.halfHeight;
    for (size_t i = page * kPerPage; i < std::min(skins.size(), (page + 1) * kPerPage); ++i) {
      int cell = int(i - page * kPerPage);
      std::vector<std::string> worn = kHeroBase;
      worn.push_back(skins[i]);
      RigView& view = Pose("hero", worn, "idle", grid.Feet(cell));
      EXPECT_GT(view.GetBounds().Size().Y, 0.5) << skins[i];
      auto [x, y] = grid.CaptionAt(cell);
      Caption(skins[i], x, y, grid.cell * grid.PixelsPerUnit() - 8);
    }
    app.Step(2);
    app.SaveScreenshot("rig_sheet_hero_skins_" + std::to_string(page + 1));
    Clear();
  }
}

TEST_F(ContactSheet, EveryIconDrawsSomething) {
  std::vector<std::string> icons;
  for (const char* folder : {"icons", "emotes", "chests"})
    for (const std::string& stem : Stems(fs::path(ORRINDEL_CONTENT_DIR) / "art" / folder))
      icons.push_back(std::string(folder) + "/" + stem);
  constexpr int kColumns = 8, kRows = 5, kCellWidth = kWidth / kColumns, kCellHeight = kHeight / kRows;
  constexpr int kIcon = 88;
  for (size_t page = 0; page * kColumns * kRows < icons.size(); ++page) {
    std::vector<std::pair<std::string, std::pair<int, int>>> drawn;
    for (size_t i = page * kColumns * kRows; i < std::min(icons.size(), (page + 1) * kColumns * kRows); ++i) {
      int cell = int(i - page * kColumns * kRows), column = cell % kColumns, row = cell / kColumns;
      int cx = column * kCellWidth + kCellWidth / 2, cy = kHeight - row * kCellHeight - kIcon / 2 - 12;
      Node& node = app.GetScene().CreateNode(icons[i], &canvasNode);
      node.SetLayer(Layers::kUi);
      auto& rect = node.AddComponent<UiRect>();
      rect.AnchorMin = rect.AnchorMax = {0, 0};
      rect.Offset = {double(cx), double(cy)};
      rect.Size = {kIcon, kIcon};
      auto& image = node.AddComponent<Image>();
      image.Picture = app.GetAssets().LoadSprite(icons[i]);
      image.PreserveAspect = true;
      Caption(icons[i].substr(icons[i].find('/') + 1), cx, cy - kIcon / 2.0 - 14, kCellWidth - 6);
      drawn.push_back({icons[i], {cx, cy}});
    }
    app.Step(2);
    auto pixels = app.App().GetDisplay().ReadPixels();
    for (const auto& [icon, centre] : drawn) {
      int differing = 0;
      for (int y = centre.second - kIcon / 2; y < centre.second + kIcon / 2; y += 2)
        for (int x = centre.first - kIcon / 2; x < centre.first + kIcon / 2; x += 2) {
          size_t at = (size_t(kHeight - 1 - y) * kWidth + size_t(x)) * 4;
          int r = pixels[at], g = pixels[at + 1], b = pixels[at + 2];
          if (std::abs(r - Byte(kBackground.R)) + std::abs(g - Byte(kBackground.G)) +
                  std::abs(b - Byte(kBackground.B)) >
              30)
            ++differing;
        }
      EXPECT_GT(differing, 40) << icon << " draws next to nothing";
    }
    app.SaveScreenshot("icon_sheet_" + std::to_string(page + 1));
    Clear();
  }
}

}  // namespace
}  // namespace Orrindel::Platform
