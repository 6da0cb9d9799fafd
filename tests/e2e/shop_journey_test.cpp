// A returning player's shop, by taps in the town: the list is dragged, as a finger would, to the products; too
// little gold or gems leads to the vendor that sells them, asks nothing and changes nothing on either side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/collection/shop/iap_store_entry.h"
#include "client/collection/shop/vendor_product_card.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "common/data/vendor_product.h"
#include "common/player/player.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "returning_player_fixture.h"
#include "server/world/player_record.h"

namespace Orrindel::Client::Testing {
namespace {

class ShopJourneyTest : public ReturningPlayerFixture {
 protected:
  void Shape(Server::PlayerRecord& record, Json&) override {
    // Short of the sword cards' 200 gold and of the epic chest's 150 gems.
    record.AdjustResource("gold", 150);
    record.AdjustResource("gem", 55);
  }

  static VendorsUI* Shop() { return Open<VendorsUI>(); }
  static VendorProductCard* Card(const std::string& productId) {
    if (!Shop()) return nullptr;
    for (auto* card : Shop()->GetNode().FindAllDown<VendorProductCard>())
      if (card->Product() && card->Product()->Id == productId && !card->Deal()) return card;
    return nullptr;
  }

  // The part of the screen where the list shows, and whether all of `node` lies in it.
  static Platform::Rect ListWindow() { return Shop()->scrollRect->GetNode().Find<Platform::UiRect>()->ScreenRect(); }
  static bool InView(const Platform::Node& node) {
    Platform::Rect shown = ListWindow(), tile = node.Find<Platform::UiRect>()->ScreenRect();
    return tile.Y >= shown.Y - 1 && tile.Top() <= shown.Top() + 1;
  }
  // Drags the list by a third of its window at a time, as a finger would, until all of `node` shows.
  bool DragIntoView(const Platform::Node& node) {
    for (int drags = 0; drags < 30; ++drags) {
      if (!Shop()) return false;
      if (InView(node)) return true;
      Platform::Rect shown = ListWindow(), tile = node.Find<Platform::UiRect>()->ScreenRect();
      // Content below the window comes up with an upward drag. A slow drag of what is left to go, so that the
      // list hardly glides on after it.
      bool below = tile.Y < shown.Y;
      double left = below ? shown.Y - tile.Y : tile.Top() - shown.Top();
      double step = (below ? 1 : -1) * std::min(shown.Height / 3, left + 20);
      Platform::Vec2 from{shown.X + shown.Width / 2, shown.Y + shown.Height / 2 - step / 2};
      app->Drag(from, {from.X, from.Y + step}, 30);
      Until([] { return Shop() && Shop()->scrollRect->Velocity().Length() < 1; }, 240);
    }
    return Shop() && InView(node);
  }
  // Drags to the control and taps it.
  bool DragAndTap(const Platform::Node& control) { return DragIntoView(control) && TapReachable(control); }
  // Taps the control at `path` under the UI opened last that has one.
  bool TapNamed(std::string_view path) {
    auto open = UIManager::Instance()->OpenUIs();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (auto* component = dynamic_cast<Platform::Component*>(*it))
        if (Platform::Node* control = component->GetNode().FindChild(path); control && control->ActiveInHierarchy())
          return TapReachable(*control);
    return false;
  }
  // The open alert's title, or "".
  static std::string AlertTitle() {
    BaseAlert* alert = UIManager::Instance()->CurrentAlert();
    return alert && alert->title ? alert->title->Text : "";
  }
  // Nothing changed for the player: the same holdings on both sides as before.
  std::string Unchanged(const std::string& before) {
    std::string now = Holdings(*GameController::GetPlayer());
    return now == before ? Disagreement() : "before:\n" + before + "\nnow:\n" + now;
  }
};

TEST_F(ShopJourneyTest, TheListIsDraggedToEachVendorAndShortagesLeadToTheVendorThatHelpsChangingNothing) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(TapReachable(*HudControl("Controls/Shop")));
  ASSERT_TRUE(Until([] { return Shop() && Shop()->VendorTransform("vendor_gold") && Card("product_gold_bag"); }))
      << "the shop's vendors never came";
  app->Step(40);
  Shot("town_shop_top");
  std::string start = Holdings(*GameController::GetPlayer());

  // Too little gold for the sword cards: no question, the list glides to the gold vendor, nothing changes.
  ASSERT_TRUE(DragAndTap(Card("product_cards_sword")->GetNode()));
  ASSERT_TRUE(Until([] { return Shop()->IsScrolling(); }, 30)) << "the shortage did not glide";
  ASSERT_TRUE(Until([] { return !Shop()->IsScrolling(); }));
  EXPECT_EQ(AlertTitle(), "") << "a shortage asks nothing";
  EXPECT_TRUE(InView(Shop()->VendorTransform("vendor_gold")->GetNode())) << "the gold vendor is not in view";
  app->Step(20);
  Shot("town_shop_short_of_gold");
  EXPECT_EQ(Unchanged(start), "");

  // Too few gems for the epic chest: its preview closes and the gem packs come into view.
  ASSERT_TRUE(DragAndTap(Card("product_chest_epic")->GetNode()));
  ASSERT_TRUE(Until([] { return UIManager::Instance()->OpenUIs().size() > 1; })) << "no chest preview";
  app->Step(30);
  Shot("town_shop_chest_preview");
  ASSERT_TRUE(TapNamed("Panel/Confirm"));
  ASSERT_TRUE(Until([] { return !Shop()->IsScrolling() && UIManager::Instance()->OpenUIs().size() == 1; }));
  EXPECT_TRUE(InView(Shop()->GemShopTransform()->GetNode())) << "the gem packs are not in view";
  app->Step(20);
  Shot("town_shop_short_of_gems");
  EXPECT_EQ(Unchanged(start), "");

  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Shop() == nullptr; }));
  EXPECT_FALSE(VendorsUI::IsUIActive);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
