/*
 * Builds small node trees and checks them through the scene's own calls: how a change of parent
 * treats placement, how siblings and paths are looked up, how components are searched for up and
 * down the tree, and what clearing leaves behind. A fresh scene in each test keeps nodes from
 * passing between tests. Shape, Glowing and Lamp give the searches a base class, an interface and
 * a class that has both.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

class Shape : public Component {};
class Glowing {
 public:
  virtual ~Glowing() = default;
  virtual void Glow() = 0;
};
class Lamp : public Shape, public Glowing {
 public:
  int glows = 0;
  void Glow() override { ++glows; }
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.X, b.X, 1e-9);
  EXPECT_NEAR(a.Y, b.Y, 1e-9);
  EXPECT_NEAR(a.Z, b.Z, 1e-9);
}

TEST(SceneHierarchy, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
  Scene scene;
  Node& holder = scene.CreateNode("holder");
  holder.SetLocalPosition({100, 50, 2});
  holder.SetLocalEuler({0, 0, 90});
  holder.SetLocalScale({-2, 2, 1});  // mirrored
  Node& item = scene.CreateNode("item");
  item.SetLocalPosition({10, 20, 3});
  item.SetLocalEuler({0, 0, 30});
  Mat4 before = item.WorldMatrix();
  item.SetParent(&holder);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(item.WorldMatrix().M[r][c], before.M[r][c], 1e-9) << r << "," << c;
  EXPECT_LT(item.LocalScale().X * item.LocalScale().Y, 0);  // the mirror shows up in the local scale

  Node& other = scene.CreateNode("other");
  other.SetParent(&holder, false);
  other.SetLocalPosition({1, 0, 0});
  // The local point (1, 0, 0) is scaled to (-2, 0, 0), turned by 90 degrees to (0, -2, 0), then
  // moved by (100, 50, 2).
  ExpectNear(other.Position(), {100, 48, 2});  // turned a quarter, mirrored and doubled
  other.SetParent(nullptr, false);
  ExpectNear(other.Position(), {1, 0, 0});
  // The item already hangs below the holder, so this parent would close a cycle.
  EXPECT_THROW(holder.SetParent(&item), InvalidOperationError);
}

TEST(SceneHierarchy, SiblingOrderPathsAndChildLookup) {
  Scene scene;
  Node& root = scene.CreateNode("root");
  Node& a = scene.CreateNode("a", &root);
  Node& b = scene.CreateNode("b", &root);
  scene.CreateNode("c", &b);
  b.SetFirstSibling();
  EXPECT_EQ(root.Child(0), &b);
  EXPECT_EQ(a.SiblingIndex(), 1u);
  EXPECT_EQ(scene.FindNode("root/b/c")->Path(), "root/b/c");
  // The path starts at the node asked: ".." climbs from a to root, then b and c are followed down.
  EXPECT_EQ(a.FindChild("../b/c"), scene.FindNode("root/b/c"));
  EXPECT_EQ(a.FindChild("nothing"), nullptr);
}

TEST(SceneHierarchy, ComponentsAreFoundByClassBaseOrInterfaceOnUpAndDown) {
  Scene scene;
  Node& top = scene.CreateNode("top");
  Node& middle = scene.CreateNode("middle", &top);
  Node& hidden = scene.CreateNode("hidden", &middle);
  Node& bottom = scene.CreateNode("bottom", &middle);
  auto& topLamp = top.AddComponent<Lamp>();
  auto& hiddenLamp = hidden.AddComponent<Lamp>();
  auto& bottomShape = bottom.AddComponent<Shape>();
  hidden.SetActive(false);

  EXPECT_EQ(top.Find<Glowing>(), &topLamp);
  EXPECT_EQ(top.Find<Shape>(), &topLamp);
  EXPECT_EQ(bottom.Find<Lamp>(), nullptr);
  EXPECT_EQ(bottom.FindUp<Glowing>(), &topLamp);
  EXPECT_EQ(middle.FindDown<Shape>(), &bottomShape);  // the inactive child is skipped
  EXPECT_EQ(middle.FindDown<Lamp>(true), &hiddenLamp);
  // The search includes the starting node: top's lamp and bottom's shape count, the lamp on the
  // inactive node does not.
  EXPECT_EQ(top.FindAllDown<Shape>().size(), 2u);
  EXPECT_EQ(scene.FindAll<Glowing>().size(), 1u);
  EXPECT_EQ(scene.FindAll<Glowing>(true).size(), 2u);

  // The bottom node has no Glowing of its own, so the call climbs to the lamp on top. The hidden
  // node is a sibling, not an ancestor, and is not reached.
  bottom.SendUp<Glowing>([](Glowing& g) { g.Glow(); });
  EXPECT_EQ(topLamp.glows, 1);
  EXPECT_EQ(hiddenLamp.glows, 0);
}

TEST(SceneHierarchy, ClearingTheSceneKeepsPersistentRoots) {
  Scene scene;
  Node& services = scene.CreateNode("services");
  Node& child = scene.CreateNode("child", &services);
  child.SetPersistent(true);  // only a root can persist, so it becomes one
  EXPECT_EQ(child.Parent(), nullptr);
  scene.CreateNode("town");
  // Handles are taken before the clearing, because a plain pointer could not tell afterwards
  // whether its node still lives.
  auto keep = HandleOf(&child), gone = HandleOf(scene.FindNode("town"));
  scene.Clear();
  EXPECT_TRUE(keep);
  EXPECT_FALSE(gone);
  EXPECT_EQ(scene.Roots(), (std::vector<Node*>{&child}));
}

}  // namespace
}  // namespace Orrindel::Platform
