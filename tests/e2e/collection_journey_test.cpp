// A returning player's collection, by taps in the town: an item equipped and levelled from the inventory (also
// with its overlay closed before the server answers), a skill put on the bar and levelled, a trainer hired, the
// hero renamed and restyled, and the player's own level-up that a levelled card's experience brings. After
// each, the client's player and the server's record agree.
#include <gtest/gtest.h>

#include <SDL.h>

#include "client/battle/views/character_view.h"
#include "client/battle/world_services.h"
#include "client/collection/cards/card_picker.h"
#include "client/collection/cards/card_view_full_base.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/collection/inventory/inventory_ui.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/level_up/reward_dialog.h"
#include "client/collection/leveling/card_leveling_overlay.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/collection/skills/skills_ui.h"
#include "client/collection/trainers/trainer_selection_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/town_hall_building.h"
#include "client/town/hub/trainer_npc.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/level_definition.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/player/skill_instance.h"
#include "common/simulation/character.h"
#include "platform/graphics/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text/text_field.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "returning_player_fixture.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Client::Testing {
namespace {

// Both ids are used on each side of the comparison: Shape grants the cards by them, and the tests
// find them again by the same ids in the client's player, in the picker and in the server's
// record.
constexpr const char* kSword = "weapon_sword_common";
constexpr const char* kSkill = "cleave";

// The helpers come in two kinds. Finders return null while their target is not shown, and actions
// return false when a step fails, so both can stand inside Until or an ASSERT. Nothing found is
// kept in the fixture: a screen may close between two frames, so Open and the finders are asked
// again before a use.
class CollectionJourneyTest : public ReturningPlayerFixture {
 protected:
  // The starting state that the tests of this class share: gold and copies enough to level the
  // sword and the skill once. PlayerLevelUpTest builds on it, so a change here reaches that test
  // too.
  void Shape(Server::PlayerRecord& record, Json& state) override {
    record.AdjustResource("gold", 1000);
    record.AdjustResource("gem", 100);
    record.AddItem(kSword, 3);  // enough copies for one level
    // Must come before the loop below, which takes the cards of the list off the bar, this one
    // included. With the slots empty, the skill test can tap Slot0 and later expect the skill
    // stored in slot 0 because the player put it there.
    record.AddSkill(kSkill, 3);
    // Off the bar, where the player puts it: a new card would take the first free slot by itself.
    if (Json* skills = state.Find("Skills"))
      for (Json& card : skills->AsArray()) card.Set("EquippedSlot", -1);
  }

  // Asks the current player anew at each call, so a polled condition reads the present level and
  // equipped state. Null while there is no player; the tests that dereference the result directly
  // rely on Shape having granted the item.
  std::shared_ptr<Common::Item> ClientItem(const char* definitionId) {
    auto player = GameController::GetPlayer();
    return player ? player->ItemOfDef(definitionId) : nullptr;
  }
  // Null while the player or the skill list is missing, or when no card has the id. Empty entries
  // in the list are skipped, and the first match is taken.
  std::shared_ptr<Common::SkillInstance> ClientSkill(const char* definitionId) {
    auto player = GameController::GetPlayer();
    if (player && player->Skills)
      for (const auto& skill : *player->Skills)
        if (skill && skill->DefinitionId == definitionId) return skill;
    return nullptr;
  }
  // Meant to be polled: a change reaches the client's player and the server's record at different
  // moments, so a single look right after a tap could fall between the two. When the wait runs
  // out, the assertion prints Disagreement() itself, which tells what differs.
  bool Agrees() { return Disagreement().empty(); }

  // The picker's card of that definition, once the picker shows it.
  template <class Card>
  Card* PickerCard(const std::function<bool(Card&)>& matches) {
    // No open picker and a picker without a match both give null, so a caller can start polling
    // right after the tap that opens it. Callers must name the card type, as in
    // PickerCard<ItemCardView>(IsSword), because it cannot be deduced from a lambda or a function
    // passed as a std::function.
    auto* picker = Open<CardPicker>();
    if (!picker) return nullptr;
    for (Card* card : picker->GetNode().template FindAllDown<Card>())
      if (matches(*card)) return card;
    return nullptr;
  }
  // A path that leads nowhere and a control that is switched off both give false instead of a tap
  // into nothing. The owner is taken by reference, so the caller must first have waited until its
  // screen is open.
  bool TapChild(Platform::Component& owner, std::string_view path) {
    Platform::Node* control = owner.GetNode().FindChild(path);
    return control && control->ActiveInHierarchy() && TapReachable(*control);
  }
  // The player sees all of the UI at `node` over what lies beneath: nothing on its way up fades it, and a press
  // on its middle reaches it.
  bool InFront(const Platform::Node& node) {
    // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 leaves 0.25, although
    // neither is hidden by itself. Groups that are not live do not count.
    double alpha = 1;
    for (const Platform::Node* n = &node; n; n = n->Parent())
      if (auto* group = n->Find<Platform::UiGroup>(); group && group->IsLive()) alpha *= group->Alpha;
    auto* rect = node.Find<Platform::UiRect>();
    // The margin accepts a fade that stops a hair short of 1, while a half-faded screen at 0.5 is
    // refused. Without a UiRect there is no middle to press, so that counts as not in front.
    if (alpha < 0.99 || !rect) return false;
    Platform::Rect area = rect->ScreenRect();
    auto hit = app->App().Events().HitTest({area.X + area.Width / 2, area.Y + area.Height / 2});
    // The hit may land on something deeper, such as a label inside the node, so the search climbs
    // from the target through its parents. If another screen takes the press, the climb ends at
    // that screen's root without meeting the node. With no hit the loop does not run, and the
    // answer is false.
    for (const Platform::Node* n = hit ? hit->Target : nullptr; n; n = n->Parent())
      if (n == &node) return true;
    return false;
  }
  // The level that a leveling overlay's own card shows.
  static std::string CardLevel(CardLevelingOverlay& overlay) {
    // No card, several cards or a card without its level badge give a text that equals no level. A
    // poll for "2" then keeps waiting, and a failure message shows what was there.
    auto cards = overlay.cardContainer->FindAllDown<CardViewFullBase>();
    return cards.size() == 1 && cards[0]->level ? cards[0]->level->valueLabel->Text : "<no single card>";
  }
  // A card view may hold no item, so that is checked before its id is read.
  static bool IsSword(ItemCardView& card) { return card.Item && card.Item->DefinitionId == kSword; }
  // From the inventory (opened from the HUD when it is not open) to the sword's leveling overlay: the weapon
  // slot's picker, the sword's details and their level-up button.
  bool OpenSwordLeveling() {
    // The HUD button is used only when the inventory is closed, so a test that still has it open
    // can call this again.
    if (!Open<InventoryUI>() &&
        !(TapReachable(*HudControl("Controls/Gear")) && Until([] { return Open<InventoryUI>() != nullptr; })))
      return false;
    // The order of this chain matters: && stops at the first failure, and each wait makes sure
    // that the pointer dereferenced in the next step is not null. The last wait also asks for the
    // details to be gone, so that when a test later sees ItemInfoOverlay open, it is the one
    // brought up by the level-up and not the one tapped here.
    return TapChild(*Open<InventoryUI>(), "Panel/Slots/Weapon") &&
           Until([&] { return PickerCard<ItemCardView>(IsSword) != nullptr; }) &&
           TapReachable(PickerCard<ItemCardView>(IsSword)->GetNode()) &&
           Until([] { return Open<ItemInfoOverlay>() != nullptr; }) &&
           TapChild(*Open<ItemInfoOverlay>(), "Side/LevelUp") &&
           Until([] { return Open<ItemLevelingOverlay>() != nullptr && Open<ItemInfoOverlay>() == nullptr; });
  }
  bool NothingOpen() { return UIManager::Instance()->OpenUIs().empty(); }
  // Gives up after six screens, so one that refuses to close cannot hang the test. It reports
  // nothing, which is why the callers check NothingOpen() afterwards.
  void CloseAll() {
    for (int i = 0; i < 6 && !NothingOpen(); ++i) {
      CloseTopScreen();
      // The condition is never true, so this just lets 20 frames pass for the closing screen to go
      // before the next is closed.
      Until([] { return false; }, 20);
    }
  }
};

// Equipping comes first and is settled with the server before the levelling starts, so each half
// is judged by its own effects.
TEST_F(CollectionJourneyTest, AnItemIsEquippedFromThePickerAndThenLevelledWithItsCopiesAndGold) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(TapReachable(*HudControl("Controls/Gear")));
  ASSERT_TRUE(Until([] { return Open<InventoryUI>() != nullptr; }));
  ASSERT_TRUE(TapChild(*Open<InventoryUI>(), "Panel/Slots/Weapon"));
  ASSERT_TRUE(Until([&] { return PickerCard<ItemCardView>(IsSword) != nullptr; })) << "the picker lacks the sword";
  app->Step(30);
  Shot("town_card_picker");
  ASSERT_TRUE(TapReachable(PickerCard<ItemCardView>(IsSword)->GetNode()));
  ASSERT_TRUE(Until([] { return Open<ItemInfoOverlay>() != nullptr; }));
  app->Step(30);
  Shot("town_item_info");
  ASSERT_TRUE(TapChild(*Open<ItemInfoOverlay>(), "Side/Equip"));
  // Equipping has two results to wait for: the item's flag on the client's player, and the picker
  // closing by itself.
  ASSERT_TRUE(Until([&] { return ClientItem(kSword)->IsEquipped && Open<CardPicker>() == nullptr; }))
      << "the sword was not equipped";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  // The starter sword is checked for existence first, since a missing item would otherwise crash
  // the test instead of failing it.
  auto starter = ClientItem("item_starter_sword");
  ASSERT_TRUE(starter);
  EXPECT_FALSE(starter->IsEquipped) << "the slot holds one weapon";
  // Read after the equip has been agreed on, so the lower amount expected further down can come
  // only from the level-up. Only a decrease is asked for; the exact price stays a matter of the
  // game's data.
  int goldBefore = GameController::GetPlayer()->Gold();

  // Levelled from the same picker.
  ASSERT_TRUE(OpenSwordLeveling());
  app->Step(30);
  Shot("town_item_leveling");
  ASSERT_TRUE(TapChild(*Open<ItemLevelingOverlay>(), "Panel/LevelUp"));
  ASSERT_TRUE(Until([&] { return ClientItem(kSword)->Level == 2; })) << "the sword did not level";
  ASSERT_TRUE(Until([] { return Open<ItemInfoOverlay>() != nullptr; })) << "the level-up shows the card's details";
  // The details exist some frames before they can be seen and pressed, so being open is not
  // enough, and up to 120 frames are allowed for them to come to the front.
  EXPECT_TRUE(Until([&] { return InFront(*Open<ItemInfoOverlay>()->cardContainer); }, 120))
      << "the details stay hidden behind the leveling overlay";
  app->Step(40);
  Shot("town_item_level_up");
  EXPECT_LT(GameController::GetPlayer()->Gold(), goldBefore);
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  // Back on the leveling overlay, its card shows the new level.
  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Open<ItemInfoOverlay>() == nullptr; }));
  // The level on the player's item was checked above; this is the label on the overlay's card,
  // which is drawn apart from it and may follow later.
  EXPECT_TRUE(Until([&] { return CardLevel(*Open<ItemLevelingOverlay>()) == "2"; }, 180))
      << "the leveling overlay's card shows level " << CardLevel(*Open<ItemLevelingOverlay>());
  Shot("town_item_leveled");
  CloseAll();
  EXPECT_TRUE(Until([&] { return NothingOpen(); })) << "the screens did not all close";
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// The player closes the leveling overlay while its request is on the way: the reply still levels the card.
TEST_F(CollectionJourneyTest, ALevelUpWhoseOverlayIsClosedBeforeTheReplyStillLevelsTheCard) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(OpenSwordLeveling());
  {
    // While this object lives, the server's reply is held back; the end of the block releases it.
    // The tap, the back key and the closing must therefore all stay inside the braces, or the
    // reply could arrive while the overlay is still open.
    Orrindel::Testing::ServerFixture::Hold hold(*server);
    ASSERT_TRUE(TapChild(*Open<ItemLevelingOverlay>(), "Panel/LevelUp"));
    app->PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(Until([] { return Open<ItemLevelingOverlay>() == nullptr; }, 60)) << "the back key left it open";
    // Level 1 at this point proves that the order under test was really reached: overlay gone,
    // reply still to come.
    EXPECT_EQ(ClientItem(kSword)->Level, 1) << "the reply came before the overlay closed";
  }
  ASSERT_TRUE(Until([&] { return ClientItem(kSword)->Level == 2; })) << "the late reply did not level the sword";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  app->Step(40);
  Shot("town_item_level_up_late");
  CloseAll();
  EXPECT_TRUE(Until([&] { return NothingOpen(); })) << "the screens did not all close";
  // Agreement is checked a second time because closing a screen can itself store something, as the
  // skills screen does with its bar.
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// The bar is stored by closing the skills screen, so the server's record is looked at only after
// CloseTopScreen. The second half opens the screen again and levels the same card from its place
// on the bar.
TEST_F(CollectionJourneyTest, ASkillIsPutOnTheBarAndLevelledAndTheBarIsStoredWhenTheScreenCloses) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(TapReachable(*HudControl("Controls/Skills")));
  ASSERT_TRUE(Until([] { return Open<SkillsUI>() != nullptr; }));
  app->Step(20);
  auto isSkill = [](SkillCardView& card) { return card.skillInstance && card.skillInstance->DefinitionId == kSkill; };
  ASSERT_TRUE(TapChild(*Open<SkillsUI>(), "Panel/Bar/Slot0"));
  ASSERT_TRUE(Until([&] { return PickerCard<SkillCardView>(isSkill) != nullptr; })) << "the picker lacks the skill";
  ASSERT_TRUE(TapReachable(PickerCard<SkillCardView>(isSkill)->GetNode()));
  ASSERT_TRUE(Until([] { return Open<SkillInfoOverlay>() != nullptr; }));
  app->Step(30);
  Shot("town_skill_info");
  ASSERT_TRUE(TapChild(*Open<SkillInfoOverlay>(), "Side/Equip"));
  ASSERT_TRUE(Until([] { return Open<CardPicker>() == nullptr && Open<SkillInfoOverlay>() == nullptr; }));
  app->Step(20);
  Shot("town_skills_arranged");
  ASSERT_TRUE(CloseTopScreen());
  // The record is held in a local variable because the loop walks an array inside it; looping
  // straight over a part of the temporary would leave the loop reading freed data. The first card
  // with the id decides: slot 0 is the Slot0 that was tapped.
  ASSERT_TRUE(Until([&] {
    Json record = Record();
    for (const Json& skill : record["Skills"].AsArray())
      if (skill["DefinitionId"].AsString() == kSkill) return skill["EquippedSlot"].AsInt() == 0;
    return false;
  })) << "the bar was not stored";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();

  // Levelled from its details.
  ASSERT_TRUE(TapReachable(*HudControl("Controls/Skills")));
  ASSERT_TRUE(Until([] { return Open<SkillsUI>() != nullptr; }));
  // The slot is now taken by the skill itself; a tap on it still opens the picker, and the picker
  // still lists the equipped card.
  ASSERT_TRUE(TapChild(*Open<SkillsUI>(), "Panel/Bar/Slot0"));
  ASSERT_TRUE(Until([&] { return PickerCard<SkillCardView>(isSkill) != nullptr; }));
  ASSERT_TRUE(TapReachable(PickerCard<SkillCardView>(isSkill)->GetNode()));
  ASSERT_TRUE(Until([] { return Open<SkillInfoOverlay>() != nullptr; }));
  ASSERT_TRUE(TapChild(*Open<SkillInfoOverlay>(), "Side/LevelUp"));
  ASSERT_TRUE(Until([] { return Open<SkillLevelingOverlay>() != nullptr; }));
  app->Step(30);
  Shot("town_skill_leveling");
  ASSERT_TRUE(TapChild(*Open<SkillLevelingOverlay>(), "Panel/LevelUp"));
  ASSERT_TRUE(Until([&] { return ClientSkill(kSkill)->Level == 2; })) << "the skill did not level";
  ASSERT_TRUE(Until([] { return Open<SkillInfoOverlay>() != nullptr; })) << "the level-up shows the card's details";
  EXPECT_TRUE(Until([&] { return InFront(*Open<SkillInfoOverlay>()->cardContainer); }, 120))
      << "the details stay hidden behind the leveling overlay";
  // Levelling must change the level alone; a card that was replaced and lost its slot would show
  // here.
  EXPECT_EQ(ClientSkill(kSkill)->EquippedSlot, 0) << "levelling keeps the card on the bar";
  app->Step(40);
  Shot("town_skill_level_up");
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Open<SkillInfoOverlay>() == nullptr; }));
  EXPECT_TRUE(Until([&] { return CardLevel(*Open<SkillLevelingOverlay>()) == "2"; }, 180))
      << "the leveling overlay's card shows level " << CardLevel(*Open<SkillLevelingOverlay>());
  Shot("town_skill_leveled");
  CloseAll();
  EXPECT_TRUE(Until([&] { return NothingOpen(); }));
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// The trainers stand in the academy, behind the portal at the square's far end.
TEST_F(CollectionJourneyTest, ATrainerInTheAcademyIsHiredFromItsCard) {
  // The hero is walked by taps on the street, first to the portal and then on to the trainer. Both
  // walks measure the target's place on screen again after every step, because the view moves
  // along with the hero.
  ASSERT_TRUE(ReachTown());
  TeleporterObject* portal = nullptr;
  for (auto* teleporter : app->GetScene().FindAll<TeleporterObject>())
    if (teleporter->ReferenceId() == "teleporter_academy") portal = teleporter;
  ASSERT_NE(portal, nullptr) << "the square has no portal to the academy";
  // A handle turns empty when its object goes away, and many frames pass between finding the
  // portal and tapping it.
  auto portalHandle = Platform::HandleOf(portal);
  // Town pieces are placed by the game's camera; the scene's other cameras draw the far layers.
  auto onCamera = [](const Platform::Node& node) {
    return GameController::GetCamera()->WorldToScreen(node.Position());
  };
  // Aims at the portal's own "Tap" child rather than at its origin. It is a function and not a
  // stored point, since an earlier point is stale once the camera has moved.
  auto portalPoint = [&] { return onCamera(*portalHandle->GetNode().FindChild("Tap")); };
  // Walk along the street at the screen's right edge, above the chest deck and below the buildings, until the
  // portal stands on screen.
  for (int walk = 0; walk < 40 && portalPoint().X > 1200; ++walk) {
    // One step of the walk: a tap near the right edge, then 30 frames to move. A portal at X 1500
    // asks for another step, one at 1180 ends the walk, and 40 steps without success end it as
    // well.
    app->TapAt({1270.0, 262.0});
    Until([] { return false; }, 30);
  }
  Shot("town_square_portal");
  // The loop can also end because its steps ran out, so the position is checked once more before
  // the tap.
  ASSERT_LE(portalPoint().X, 1200) << "the portal never came into view";
  app->TapAt(portalPoint());
  // A returning player has seen the academy's tip: the portal only takes the hero through.
  ASSERT_TRUE(Until([] {
    // Arrival is told from the hero's place in the world, X beyond 70, and the trainer is looked
    // for only after that.
    const auto& hero = WorldServices::Current().LocalCharacter;
    return hero && hero->Position.X > 70;
  })) << "the portal did not take the hero to the academy";
  EXPECT_EQ(Open<TutorialMessagePopup>(), nullptr) << "the academy's tip shows again";

  TrainerNPC* trainer = nullptr;
  for (auto* npc : app->GetScene().FindAll<TrainerNPC>())
    if (npc->GetNode().Name() == "TrainerRanger") trainer = npc;
  ASSERT_NE(trainer, nullptr) << "the academy has no ranger trainer";
  auto trainerHandle = Platform::HandleOf(trainer);
  // The trainer must stand clear of both edges: X 640 will do, while 100 or 1200 will not.
  auto onScreen = [&] {
    Platform::Vec2 point = onCamera(trainerHandle->GetNode());
    return point.X > 150 && point.X < 1130;
  };
  for (int walk = 0; walk < 40 && !onScreen(); ++walk) {
    app->TapAt({1270.0, 262.0});
    Until([] { return false; }, 30);
  }
  ASSERT_TRUE(onScreen()) << "the trainer never came into view";
  app->Step(30);
  Shot("town_academy");
  Platform::Camera* camera = GameController::GetCamera();
  auto* rig = trainerHandle->RigRenderer();
  // Taps the middle of the drawn body, because the node's own position need not lie on it. Without
  // a rig the node's position has to serve. The point is worked out after the last step of the
  // walk, so it matches the camera at the moment of the tap.
  Platform::Vec2 body = rig ? camera->WorldToScreen(rig->GetBounds().Center()) : onCamera(trainer->GetNode());
  app->QuickTapAt(body);
  ASSERT_TRUE(Until([] { return Open<TrainerSelectionOverlay>() != nullptr; })) << "the trainer's card did not open";
  app->Step(40);
  Shot("town_trainer");
  auto cards = Open<TrainerSelectionOverlay>()->GetNode().FindAllDown<SkillCardViewSmall>();
  ASSERT_FALSE(cards.empty()) << "the trainer shows no skills";
  ASSERT_TRUE(TapReachable(cards.front()->GetNode()));
  ASSERT_TRUE(Until([] { return Open<SkillInfoOverlay>() != nullptr; })) << "a trainer's skill opens its details";
  app->Step(30);
  Shot("town_trainer_skill");
  // The skill's details lie over the trainer's card and have to be gone before its Select button
  // can be reached.
  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Open<SkillInfoOverlay>() == nullptr; }));
  ASSERT_TRUE(TapChild(*Open<TrainerSelectionOverlay>(), "Panel/Select"));
  // TrainerId() is optional; while nobody is hired it equals no name, so the wait simply goes on.
  ASSERT_TRUE(Until([] {
    return GameController::GetPlayer()->TrainerId() == std::optional<std::string>("trainer_ranger");
  })) << "the trainer was not hired";
  // Looked at once, without a wait: by the time the player has the trainer, the card must already
  // be closed.
  EXPECT_EQ(Open<TrainerSelectionOverlay>(), nullptr) << "the card closes on hiring";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// The client takes the new name and looks first, and the server's record is checked after the
// screen has closed.
TEST_F(CollectionJourneyTest, TheHeroIsRenamedAndRestyledAndTheServerKeepsBoth) {
  ASSERT_TRUE(ReachTown());
  auto looksBefore = GameController::GetPlayer()->CustomizationIds();
  ASSERT_TRUE(TapReachable(*HudControl("Controls/Customize")));
  ASSERT_TRUE(Until([] { return Open<CharacterCustomizationUI>() != nullptr; }));
  app->Step(30);
  auto* screen = Open<CharacterCustomizationUI>();
  ASSERT_TRUE(TapReachable(screen->nameLabel->GetNode()));
  // Typed keys go to the field that has the focus, so without this the letters below would be lost
  // and the failure would appear only at the name.
  ASSERT_NE(Platform::TextField::WithFocus(), nullptr) << "a tap on the name gives it the keyboard";
  // The letters are added to the name already in the field, which is why the expected name ends in
  // them.
  app->Type("son");
  app->PressKey(SDLK_RETURN);
  ASSERT_TRUE(Until([] { return GameController::GetPlayer()->Name() == "Quillamyson"; })) << "the name was not taken";
  // A single random pick may land on the look the hero already wears. Only the look left after the
  // third is compared with the first one.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(TapChild(*Open<CharacterCustomizationUI>(), "Panel/Randomize"));
    app->Step(5);
  }
  app->Step(30);
  Shot("town_customization_changed");
  ASSERT_TRUE(CloseTopScreen());
  ASSERT_TRUE(Until([] { return Open<CharacterCustomizationUI>() == nullptr; }));
  ASSERT_TRUE(Until([&] { return Record()["Name"].AsString() == "Quillamyson"; }));
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_NE(GameController::GetPlayer()->CustomizationIds(), looksBefore) << "three random looks changed nothing";
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// A player one point of experience short of the next level, who levels a card.
class PlayerLevelUpTest : public CollectionJourneyTest {
 protected:
  // The base state comes first, since the sword's copies and the gold are what make the level-up
  // possible. The first definition is the step from level 1 to 2: if it asked for 100 points, 99
  // would be stored, and any experience from the card would complete the level.
  void Shape(Server::PlayerRecord& record, Json& state) override {
    CollectionJourneyTest::Shape(record, state);
    const auto& levels = server->Context().Game->Rules->LevelDefinitions;
    state.Set("Experience", (*levels)[0]->ExperienceToNext - 1);
  }
  // How many times a reward message or a level-up splash opens in `frames` frames.
  int CelebrationsIn(int frames) {
    // Counts openings, not frames: only a change from closed to open adds one. Closed, open, open,
    // closed, open gives 2. Something already open in the first frame counts as one, and a splash
    // that follows the message without a closed frame between them counts together with it.
    int opened = 0;
    bool up = false;
    Until(
        [&] {
          bool now = Open<RewardDialog>() != nullptr || Open<LevelUpSplash>() != nullptr;
          opened += now && !up;
          up = now;
          // Returning false keeps Until running for all the frames asked for, so a late
          // celebration is counted too.
          return false;
        },
        frames);
    return opened;
  }
};

// The steps follow the order in which the player meets them: the message, its chest, then the
// splash. Each must be dismissed before the next is awaited.
TEST_F(PlayerLevelUpTest, TheExperienceOfALevelledCardLevelsThePlayerWhoSeesTheLevelsRewardAndSplashOnce) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(OpenSwordLeveling());
  ASSERT_TRUE(TapChild(*Open<ItemLevelingOverlay>(), "Panel/LevelUp"));

  // The level's reward: the townsman's message, then its chest revealed.
  ASSERT_TRUE(Until([] { return Open<RewardDialog>() != nullptr; })) << "the new level's reward was not shown";
  // The player has the new level by the time the message opens, before its button is tapped.
  EXPECT_EQ(GameController::GetPlayer()->Level(), 2);
  app->Step(40);
  Shot("town_level_up_reward");
  ASSERT_TRUE(TapChild(*Open<RewardDialog>(), "Panel/Ok"));
  ASSERT_TRUE(RevealLoot("town_level_up_reward_loot")) << "the reward's chest was not revealed";

  // Then the splash, watched to its end and closed.
  ASSERT_TRUE(Until([] { return Open<LevelUpSplash>() != nullptr; })) << "no level-up splash";
  // The closing tap is made only after the animation has ended, as it is the tap after the show
  // that must close the splash.
  ASSERT_TRUE(Until([] { return Open<LevelUpSplash>()->HasAnimationEnded(); })) << "the splash never ended";
  app->Step(20);
  Shot("town_level_up_splash");
  ASSERT_TRUE(TapChild(*Open<LevelUpSplash>(), "TapArea"));
  ASSERT_TRUE(Until([] { return Open<LevelUpSplash>() == nullptr; }, 120)) << "a tap after the show did not close it";

  // Shown once: nothing more follows, and entering the town again brings nothing back.
  EXPECT_EQ(CelebrationsIn(300), 0) << "the level-up was shown again";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_EQ(Record()["Level"].AsInt(), 2);
  CloseAll();
  ASSERT_TRUE(Until([&] { return NothingOpen(); }));
  // A handle on the town that is about to be left. It must be empty before ReachTown is called,
  // because the old town, still standing, could otherwise pass for the new one.
  auto firstVisit = Platform::HandleOf(OverworldUI::Current());
  GameController::Instance()->LoadTownHall();
  ASSERT_TRUE(Until([&] { return !firstVisit; })) << "the town was not left";
  ASSERT_TRUE(ReachTown()) << "the town was not entered again";
  // Watches 300 frames of the fresh town, since a celebration kept as still to be shown would open
  // only after the entry.
  EXPECT_EQ(CelebrationsIn(300), 0) << "entering the town showed the level-up again";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
