// The town's presenter on the sample world's town: its set-up once the environment has loaded, the hero's
// arrival and the join loop, the townsfolk's availability, the gear and looks sent to the room, and leaving.
#include "client/town/hub/town_hall_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "../screen_support.h"
#include "client/arena/active_battle_entry.h"
#include "client/arena/battle_manager.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/emote_tray.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/collection/chests/rewards_ui.h"
#include "client/collection/collection_links.h"
#include "client/collection/shop/shop_components.h"
#include "client/collection/trainers/trainer_selection_overlay.h"
#include "client/framework/config/settings_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/guild/chat_popout.h"
#include "client/guild/guild_dungeon_notification.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_manager.h"
#include "client/net/store_records.h"
#include "client/session/social/news_marker.h"
#include "client/town/hub/guild_quartermaster_npc.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/quest_giver_npc.h"
#include "client/town/hub/town_hall_building.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/hub/trainer_npc.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/town_components.h"
#include "common/data/emote_definition.h"
#include "common/data/item_definition.h"
#include "common/data/skill_class.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/item.h"
#include "common/player/player_resource.h"
#include "common/simulation/actions/synchronized_action.h"
#include "platform/device/stored_settings.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"
#include "platform/ui/ui_group.h"
#include "support/fresh_folder.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using O = Common::DungeonOperationId;
// The dungeon is made with this id and Arrive() adds a hero under it, which is what makes that
// hero the local one. Another player in the room needs a different id, such as Bob's 12.
constexpr int kLocal = 7;

// A test enters the town, lets the hero arrive and then works through taps, global events or
// stored session replies. What the town does is read in three places: session->Requests for the
// server, `sent` for actions raised to the room, and the HUD and NPC nodes for what is shown.
// Enter() must come before Arrive(), since the hero joins the dungeon that Enter() makes.
class TownHallControllerTest : public BattleFixture {
 protected:
  std::shared_ptr<RecordingTownSession> session = std::make_shared<RecordingTownSession>();
  std::vector<O> sent;  // actions raised to the room

  void SetUp() override {
    BattleFixture::SetUp();
    RegisterTownComponents();
    // The session and the battle fixture have to share one player, so that a level or feature
    // changed through `player` is what the town reads.
    session->SignedIn = player;
    player->SetName("Ada");
    player->SetLevel(1);
    // The warrior is the one class unlocked here. Tests that need the ranger or the mage in the
    // town add those features themselves.
    player->UpdateUnlockedFeatures({{"class_warrior", DateTime::UtcNow()}});
    TownSession::Install(session);
    // The chest deck's and the trainer card's pictures, as the game loads them.
    CollectionLinks::TryLoadSprite = ContentSprites(app);
  }
  void TearDown() override {
    // `dungeon` is empty until Enter() has run. The listener holds a pointer to this fixture, so
    // it is taken off before the base class tears down the room.
    if (dungeon) dungeon->OnActionBroadcast.RemoveTarget(this);
    TownSession::Install(nullptr);
    // The hooks from here on are global, and some tests fill them with lambdas that capture the
    // fixture or their own locals. They are emptied so that no later test calls into objects that
    // no longer exist.
    GuildLinks::LocalPlayer = {};
    GuildLinks::ForceHideResources = {};
    SettingsManager::ServerSettings = nullptr;
    UIManager::IsTutorialActive = {};
    CollectionLinks::TryLoadSprite = {};
    CollectionLinks::LocalPlayer = {};
    TownHubLinks::InitTrainerSelection = {};
    BattleFixture::TearDown();
  }
  // The listener is added before the controller is made, so actions raised during construction
  // would be recorded too. The single step is enough for the set-up when the environment loads at
  // once; a test that holds the texture warm-up gets back a town that is not set up yet.
  std::unique_ptr<TownHallController> Enter() {
    MakeDungeon("town_hall", kLocal);
    dungeon->OnActionBroadcast.Add(Delegate<std::shared_ptr<Common::SynchronizedAction>>::Of(
        this, [this](const std::shared_ptr<Common::SynchronizedAction>& action) { sent.push_back(action->Id()); }));
    auto controller = std::make_unique<TownHallController>(dungeon);
    Step();
    return controller;
  }
  CharacterPtr Arrive() { return AddHero(kLocal, 0, {30, 1.5}, "Ada"); }
  // Null while the town has no HUD, so tests check the result before they use it.
  OverworldUI* Hud(const TownHallController& town) { return dynamic_cast<OverworldUI*>(town.UI()); }
  // Searches the town's own list and not the scene. A townsman whose node exists but whom the
  // set-up left out gives null, while one who is merely locked is found with an inactive node.
  TownNPC* Npc(const TownHallController& town, const std::string& name) {
    for (TownNPC* npc : town.NPCs())
      if (npc->GetNode().Name() == name) return npc;
    return nullptr;
  }
  static void Send(std::string_view name, const std::any& data = {}) {
    Common::GlobalEventManager::Instance().SendEvent(name, nullptr, data);
  }
};

TEST_F(TownHallControllerTest, OnceLoadedTheTownHasItsHudTownsfolkAndBuildingMarkers) {
  auto town = Enter();
  ASSERT_TRUE(town->IsSetUp());
  ASSERT_NE(Hud(*town), nullptr);
  EXPECT_EQ(OverworldUI::Current(), Hud(*town));
  std::vector<std::string> names;
  for (TownNPC* npc : town->NPCs()) names.push_back(npc->GetNode().Name());
  // The locked trainers and the blacksmith are listed as well: being locked switches a node off
  // but does not take the NPC out of the list. The order is part of the check.
  EXPECT_THAT(names, ElementsAre("QuestGiver", "Quartermaster", "Blacksmith", "TrainerWarrior", "TrainerRanger",
                                 "TrainerMage"));
  // Only what the player has unlocked stands in the town.
  EXPECT_TRUE(Npc(*town, "TrainerWarrior")->GetNode().ActiveSelf());
  EXPECT_FALSE(Npc(*town, "TrainerRanger")->GetNode().ActiveSelf());
  EXPECT_FALSE(Npc(*town, "Blacksmith")->GetNode().ActiveSelf()) << "crafting is locked";
  EXPECT_TRUE(Npc(*town, "QuestGiver")->GetNode().ActiveSelf());
  EXPECT_NE(Npc(*town, "QuestGiver")->OverlayUI(), nullptr) << "an overlay on the HUD's character layer";

  std::vector<std::string> ids;
  for (const auto& [id, building] : Hud(*town)->Buildings()) {
    ids.push_back(id);
    ASSERT_TRUE(building) << id;
    ASSERT_NE(building->BuildingUI(), nullptr) << id;
    EXPECT_EQ(building->BuildingUI()->GetNode().Parent(), Hud(*town)->BuildingUILayer()) << id;
    // A building's tap opens a screen the game has; a portal opens none.
    if (!building->prefabPath.empty()) {
      EXPECT_NE(app.GetAssets().TryLoadTemplate(building->prefabPath), nullptr)
          << id << " opens " << building->prefabPath << ", which is no screen";
    }
  }
  // Contains leaves room for further buildings, so the sample town can grow without touching this
  // test as long as these six stay.
  for (const char* id :
       {"gear_building", "skills_building", "trainer_hall", "shop_building", "bulletin_board", "teleporter_academy"})
    EXPECT_THAT(ids, Contains(id));
  EXPECT_EQ(session->ForcedDeals, 0) << "the set-up refreshes only stale deals";
}

TEST_F(TownHallControllerTest, JoiningReportsSpawnReadyAndTheHerosArrivalStartsTheJoinLoop) {
  auto town = Enter();
  // Drops what the set-up recorded, so that the next check sees the effect of the connection
  // alone.
  calls.clear();
  town->OnConnectToServer();
  EXPECT_THAT(calls, ElementsAre("spawn-ready"));
  // Connecting by itself asks the session for nothing. The "join" request goes out once the local
  // hero has appeared.
  EXPECT_THAT(session->Requests, IsEmpty());
  auto hero = Arrive();
  EXPECT_EQ(town->PlayerCharacter(), hero);
  auto* follow = Camera().Find<CameraFollowCharacter>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->Target(), ViewOf(hero));
  EXPECT_THAT(session->Requests, ElementsAre("join"));
  std::vector<std::string> emotes;
  for (const auto& button : Hud(*town)->GetEmoteTray()->emoteButtons)
    if (button && button->Emote()) emotes.push_back(button->Emote()->Id);
  // Buttons without an emote were skipped above, so a tray with spare buttons passes. The order of
  // the four still counts.
  EXPECT_THAT(emotes, ElementsAre("wave", "laugh", "thumbs_up", "sad")) << "the social emotes by sort order";

  JoinTownHallResponse reply;
  reply.Level = 3;
  reply.Trophies = 40;
  // Delivering the stored reply runs the next step of the loop at once: level and trophies go to
  // the player, and the maintenance part of the reply is handed to the alert. It is not preparing,
  // hence "maintenance none".
  session->Joins.front()(reply);
  EXPECT_EQ(player->Level(), 3);
  EXPECT_EQ(player->Trophies(), 40);
  EXPECT_THAT(session->Requests, ElementsAre("join", "maintenance none"));
}

TEST_F(TownHallControllerTest, TheOpenEmoteTrayLiesOverTheChestDeckAndATapOnAnEmoteShowsItToTheRoom) {
  auto town = Enter();
  Arrive();
  app.Step(30);
  EmoteTray* tray = Hud(*town)->GetEmoteTray();
  ASSERT_NE(tray, nullptr);
  app.Tap(*tray->emoteButton);
  app.Step(10);
  ASSERT_TRUE(tray->panel->ActiveInHierarchy());
  app.SaveScreenshot("town_emote_tray");
  // The tray opens along the bottom row, where the chest deck lies: its buttons are the ones a tap reaches.
  sent.clear();
  app.Tap(tray->emoteButtons[0]->GetNode());
  app.Step(5);
  EXPECT_THAT(sent, Contains(O::CharacterEmote)) << "the tap went to what lies over the tray's first emote";
  EXPECT_FALSE(tray->panel->ActiveSelf()) << "the tray folds up after an emote";
}

TEST_F(TownHallControllerTest, OnlyTheTownsfolkCanBeTapped) {
  auto town = Enter();
  auto hero = Arrive();
  AddHero(12, 0, {34, 1.5}, "Bob");
  auto views = town->CharacterViews();
  // Two heroes are in the room, the player's own and Bob. Equal counts together with the cast
  // below mean that neither of them is among the tappable views.
  ASSERT_EQ(views.size(), town->NPCs().size());
  for (const auto& view : views) EXPECT_NE(dynamic_cast<TownNPC*>(view.Get()), nullptr);
}

// A click on a slow frame presses and releases at once; the quest giver's "!" floats above his head.
TEST_F(TownHallControllerTest, AQuickTapOnATrainerOrOnTheBubbleOverTheQuestGiverOpensWhatTheyOffer) {
  RegisterShopComponents();
  std::vector<std::string> cards;
  // Takes the place of filling the card and notes the class id, which shows not just that a card
  // opened but that it was the tapped trainer's.
  TownHubLinks::InitTrainerSelection = [&](UIOverlay&, const std::shared_ptr<Common::SkillClass>& skillClass) {
    cards.push_back(skillClass->Id);
  };
  auto town = Enter();
  auto hero = Arrive();
  app.Step(30);
  auto* giver = dynamic_cast<QuestGiverNPC*>(Npc(*town, "QuestGiver"));
  ASSERT_NE(giver, nullptr);
  // The player has no quests here, so the giver would not emote by himself. The emote is played by
  // hand to bring up the bubble.
  giver->PlayEmote(Common::Tuning::GetDefById(Common::Tuning::Current()->Emotes, "npc_quest_new"));
  ASSERT_TRUE(giver->OverlayUI() && giver->OverlayUI()->speechBubble);
  Platform::Node* bubble = &giver->OverlayUI()->speechBubble->GetNode();
  // The bubble may take some frames to appear. The wait ends at the first frame that shows it and
  // gives up after 30, and the assertion below then reports the failure.
  for (int frame = 0; frame < 30 && !bubble->ActiveInHierarchy(); ++frame) app.Step();
  ASSERT_TRUE(bubble->ActiveInHierarchy()) << "the quest giver shows no bubble";
  app.QuickTapAt(app.ScreenPointOf(*bubble));
  app.Step(5);
  EXPECT_NE(app.GetScene().FindFirst<QuestsUI>(), nullptr) << "the tap on the bubble opened no quests";
  // The quests screen has to go before the second half, or it would lie over the trainer and take
  // the tap.
  UIManager::Instance()->DismissAll();
  app.Step(20);

  // The hero's own position and the target of the teleport are the same point, so the hero and the
  // area shown agree. The tap point is worked out after the frames that follow, because it depends
  // on where the camera has come to rest.
  hero->Position = {86, 1.6};
  town->TeleportToArea("town_academy", Common::Vector(86, 1.6), nullptr);
  app.Step(120);
  TownNPC* warrior = Npc(*town, "TrainerWarrior");
  ASSERT_TRUE(warrior && warrior->RigRenderer());
  // The middle of the drawn figure is used, so the tap lands on the body whatever the node's
  // origin is.
  Platform::Vec3 body = warrior->RigRenderer()->GetBounds().Center();
  app.QuickTapAt(ScreenOf({body.X, body.Y}));
  app.Step(5);
  EXPECT_NE(app.GetScene().FindFirst<TrainerSelectionOverlay>(), nullptr) << "the tap on the trainer opened no card";
  EXPECT_THAT(cards, ElementsAre("warrior"));
}

TEST_F(TownHallControllerTest, AHeroWhoComesBeforeTheEnvironmentWaitsForTheSetUp) {
  Promise<void> warm;
  // Returns the test's own promise, which holds the set-up until warm.Resolve(). The hook must be
  // in place before Enter(), where the loading starts.
  WorldServices::Current().WarmTextures = [&](const std::vector<std::string>&) { return warm; };
  auto town = Enter();
  ASSERT_FALSE(town->IsSetUp());
  auto hero = Arrive();
  EXPECT_THAT(session->Requests, IsEmpty()) << "no join before the HUD exists";
  warm.Resolve();
  Step();
  ASSERT_TRUE(town->IsSetUp());
  // Exactly one join: the early hero is caught up with when the set-up ends and is not announced
  // twice.
  EXPECT_THAT(session->Requests, ElementsAre("join"));
  EXPECT_NE(ViewOf(hero)->OverlayUI(), nullptr) << "the early hero gets its overlay with the HUD";
  EXPECT_EQ(Camera().Find<CameraFollowCharacter>()->Target(), ViewOf(hero));
}

TEST_F(TownHallControllerTest, GearAndLooksGoToTheRoomWhileTheHeroIsInTownAndStopOnLeaving) {
  auto town = Enter();
  auto item =
      Common::Item::CreateGenericItem(*Common::Tuning::GetDefById(Common::Tuning::Current()->ItemDefinitions, "fists"));
  // The same event is sent three times in this test: before the hero comes, with the hero in town,
  // and after Destroy(). Only the middle one may reach the room.
  Send("inventory_item_equipped", item);
  EXPECT_THAT(sent, IsEmpty()) << "no hero yet";
  Arrive();
  Send("inventory_item_equipped", item);
  Send("InventoryUI:UpdatedItemVisibility", item);
  Send("inventory_item_unequipped", item);
  Send("avatar_updated");
  // Four events lead to four different actions in the same order, and nothing else may be raised
  // in between.
  EXPECT_THAT(sent, ElementsAre(O::CharacterEquip, O::CharacterUpdateItemVisibility, O::CharacterUnequip,
                                O::CharacterChangeCustomizations));
  town->Destroy();
  EXPECT_EQ(TownHallController::Current(), nullptr);
  // Cleared after Destroy(), so that the last check covers the event alone and not what leaving
  // may have raised.
  sent.clear();
  Send("inventory_item_equipped", item);
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(TownHallControllerTest, ATrainerWhoseClassUnlocksInTownAppearsAndWavesOthersDoNot) {
  auto town = Enter();
  Arrive();
  TownNPC* warrior = Npc(*town, "TrainerWarrior");
  TownNPC* ranger = Npc(*town, "TrainerRanger");
  TownNPC* quests = Npc(*town, "QuestGiver");
  // Whatever the warrior shows at this point is the yardstick; after the ranger's unlock it must
  // be the same emote.
  auto warriorEmote = warrior->Emote();
  // The player's features change before the event is sent, so a listener that looks at the player
  // finds the ranger's class already unlocked.
  player->UpdateUnlockedFeatures({{"class_warrior", DateTime::UtcNow()}, {"class_ranger", DateTime::UtcNow()}});
  Send("Player:FeatureUnlocked", std::string("class_ranger"));
  EXPECT_TRUE(ranger->GetNode().ActiveSelf());
  ASSERT_NE(ranger->Emote(), nullptr);
  EXPECT_EQ(ranger->Emote()->Id, "npc_trainer_wave");
  EXPECT_TRUE(ranger->LoopEmote());
  EXPECT_EQ(warrior->Emote(), warriorEmote) << "already shown: no new wave";
  EXPECT_EQ(quests->Emote(), nullptr) << "no quests: the quest giver does not emote";
}

TEST_F(TownHallControllerTest, TheQuartermasterWavesWhileTheNewsAreUnreadAndOpeningThemQuietsHim) {
  // The mark for read news is kept in the stored settings. A fresh folder makes sure that no mark
  // from an earlier run lets the news count as read.
  std::filesystem::path folder = Orrindel::Testing::FreshFolder("quartermaster");
  Platform::StoredSettings::SetCurrent(folder / "settings.json");
  SettingsManager::ServerSettings = std::make_shared<Settings>();
  // The news time must be set before Enter(), because the emote is expected as soon as the town is
  // set up.
  SettingsManager::ServerSettings->NewsLastUpdatedAt = DateTime::FromParts(2026, 12, 28, 18, 0, 0);
  auto town = Enter();
  auto* quartermaster = dynamic_cast<GuildQuartermasterNPC*>(Npc(*town, "Quartermaster"));
  ASSERT_NE(quartermaster, nullptr);
  ASSERT_NE(quartermaster->Emote(), nullptr);
  EXPECT_EQ(quartermaster->Emote()->Id, NewsMarker::MarkerEmote);

  UIManager::IsTutorialActive = [] { return true; };
  quartermaster->HandleClick();
  EXPECT_NE(quartermaster->Emote(), nullptr) << "the tutorial holds the tap: nothing opens, nothing is read";
  EXPECT_TRUE(NewsMarker::HasUnreadNews());

  // The event alone is sent, without a tap on the quartermaster. He has to fall quiet and the news
  // has to be marked as read wherever they were opened.
  Send(GuildQuartermasterNPC::NewsViewedEvent);  // the bulletin board opened the news
  EXPECT_EQ(quartermaster->Emote(), nullptr);
  EXPECT_FALSE(NewsMarker::HasUnreadNews()) << "stored: the next town starts quiet";
  std::filesystem::remove_all(folder);
}

TEST_F(TownHallControllerTest, ANpcWithoutItsDefinitionIsLeftOutAndADuplicateBuildingStopsTheSetUpButNotTheArrival) {
  // Holding the warm-up gives the test time to place its own nodes under the town's root before
  // the set-up looks through them.
  Promise<void> warm;
  WorldServices::Current().WarmTextures = [&](const std::vector<std::string>&) { return warm; };
  auto town = Enter();
  auto& stranger = app.GetScene().CreateNode("Stranger");
  stranger.SetParent(&town->Root());
  stranger.AddComponent<TownNPC>().definitionId = "nobody";
  auto& copy = app.GetScene().CreateNode("SecondShop");
  copy.SetParent(&town->Root());
  auto& building = copy.AddComponent<TownHallBuilding>();
  // The id is already taken by the town's own shop. The marker template below is a real one, so
  // the repeated id is the one thing that sets this building apart.
  building.referenceId = "shop_building";
  building.uiPrefab = app.GetAssets().LoadTemplate("ui/overworld/building_marker");
  warm.Resolve();
  Step();
  ASSERT_TRUE(town->IsSetUp());
  EXPECT_EQ(Npc(*town, "Stranger"), nullptr);
  // The six townsfolk of the sample town remain; the stranger without a definition must not stop
  // the others from being listed.
  EXPECT_EQ(town->NPCs().size(), 6u);
  Arrive();
  EXPECT_THAT(session->Requests, ElementsAre("join"));
}

TEST_F(TownHallControllerTest, AGuildsBattleAndAMatesDungeonThatCallsForHelpShowTheirBannersOnTheHud) {
  BattleManager::Instance()->Init();  // the session makes it before the town
  auto town = Enter();
  Arrive();
  OverworldUI* hud = Hud(*town);
  ASSERT_NE(hud, nullptr);
  // Names the banners in the order of the container's children and passes over children that are
  // neither kind.
  auto banners = [&] {
    std::vector<std::string> names;
    for (Platform::Node* child : hud->activeBattlesContainer->Children())
      if (child->Find<ActiveBattleEntry>())
        names.push_back("battle");
      else if (child->Find<GuildDungeonNotification>())
        names.push_back("dungeon");
    return names;
  };
  Json battle(Json::Object{{"BattleId", Json("arena_1`77")},
                           {"AttackerName", Json("Sigrun")},
                           {"AttackingGuildId", Json(40)},
                           {"DefenderId", Json(9)},
                           {"DefenderName", Json("Orm")},
                           {"DefendingGuildId", Json(41)}});
  // The message arrives as a list with one argument, and that argument is the battle as JSON text.
  // Hence the object is dumped and the string wrapped in Json again.
  BattleManager::Instance()->OnBattleStarted({Json(battle.Dump())});
  // Builds a guild mate's join message. The instance id is the dungeon's id with a backtick and a
  // number after it, so "meadow_path" becomes "meadow_path`5".
  auto mate = [](const char* dungeon) {
    Json player(Json::Object{{"Id", Json(12)}, {"Name", Json("Bob")}});
    return Json(Json::Object{{"Player", player}, {"DungeonInstanceId", Json(std::string(dungeon) + "`5")}}).Dump();
  };
  GuildManager::Running()->OnDungeonJoin({Json(mate("goblin_camp"))});
  EXPECT_THAT(banners(), ElementsAre("battle")) << "a dungeon that asks for no notification gets no banner";
  // Same mate and same kind of message as before; just the dungeon differs, and this one asks for
  // a notification.
  GuildManager::Running()->OnDungeonJoin({Json(mate("meadow_path"))});
  EXPECT_THAT(banners(), ElementsAre("battle", "dungeon"));
  hud->GetNode().SetActive(false);
  BattleManager::Instance()->OnBattleStarted({Json(battle.Dump())});
  hud->GetNode().SetActive(true);
  EXPECT_EQ(banners().size(), 2u) << "a disabled HUD hears of no battle";
}

// The town as a player sees it: arriving on the square, the academy behind the portal with the trainers, and
// tapping a trainer. The pictures are for looking at; the checks keep them honest.
TEST_F(TownHallControllerTest, ScreensOfTheTown) {
  player->SetLevel(3);
  player->SetExperience(60);
  player->SetTrophies(120);
  auto resources = std::make_shared<Common::Player::ResourceMap>();
  (*resources)["gold"] = std::make_shared<Common::PlayerResource>(1, "gold", 1250);
  (*resources)["gem"] = std::make_shared<Common::PlayerResource>(2, "gem", 45);
  player->SetResources(resources);
  player->UpdateUnlockedFeatures({{"class_warrior", DateTime::UtcNow()},
                                  {"class_ranger", DateTime::UtcNow()},
                                  {"class_mage", DateTime::UtcNow()}});
  auto town = Enter();
  auto hero = Arrive();
  app.Step(90);
  OverworldUI* hud = Hud(*town);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->goldCount->Value(), 1250);
  EXPECT_EQ(hud->gemCount->Value(), 45);
  EXPECT_EQ(hud->playerName->Text, "Ada");
  EXPECT_TRUE(hud->ResourcesShown()) << "the counters sit above the screens once the hero is in";
  // The chest deck as the server's chests fill it: the free chest ready, a battle chest won, the prize filling.
  auto* deck = hud->GetNode().FindDown<RewardsUI>();
  ASSERT_NE(deck, nullptr) << "the HUD has no chest deck";
  // One time a minute ago serves as both the granting and the claiming time. The free chest's
  // claim time has thus passed, which makes it ready to open.
  std::string since = (DateTime::UtcNow() - TimeSpan::FromSeconds(60)).ToIso8601();
  deck->DisplayRewards(FromJsonText<CurrentRewardsResponse>(
      R"({"Free": [{"Id": 1, "ArenaLevel": 0, "definitionId": "timed_daily", "GrantedAt": ")" + since +
      R"(", "ClaimAt": ")" + since + R"("}], "Battle": [{"Id": 3, "ArenaLevel": 0, "definitionId": "timed_arena",
      "GrantedAt": ")" +
      since + R"("}, {"Id": 4}, {"Id": 5}, {"Id": 6}], "Prize": [{"Id": 2, "ArenaLevel": 0,
      "Wins": 4, "definitionId": "timed_prize", "GrantedAt": ")" +
      since + R"("}]})"));
  app.Step(30);
  // A state without a node gives an empty list instead of a null access. Inactive images are
  // passed over, since they may have no picture while they are not shown.
  for (const char* state : {"Free", "Prize"}) {
    auto icons = deck->GetNode().FindChild(state) ? deck->GetNode().FindChild(state)->FindAllDown<Platform::Image>()
                                                  : std::vector<Platform::Image*>{};
    for (auto* image : icons) {
      if (!image->GetNode().ActiveInHierarchy()) continue;
      EXPECT_NE(image->Picture, nullptr) << state << " shows a blank picture";
    }
  }
  app.SaveScreenshot("town_arrival");
  // The street ends in front where the chest deck begins: a hero at its front edge is not hidden behind the deck.
  Platform::Rect deckRect = deck->GetNode().Find<Platform::UiRect>()->ScreenRect();
  Platform::Vec2 frontEdge =
      Camera().Find<Platform::Camera>()->WorldToScreen(Platform::Vec3{hero->Position.X, dungeon->Bounds.Min.Y, 0});
  // Screen heights grow upwards here, so the deck's top edge is Y + Height, and the front edge of
  // the street has to be drawn above it.
  EXPECT_GT(frontEdge.Y, deckRect.Y + deckRect.Height) << "a hero at the street's front stands behind the chest deck";

  // Through the portal: the academy, its trainers, and the trainer hall's bubble for trainers not yet seen.
  hero->Position = {90, 1.6};
  town->TeleportToArea("town_academy", Common::Vector(90, 1.6), nullptr);
  app.Step(150);
  auto* hall = hud->Buildings().at("trainer_hall").Get();
  ASSERT_NE(hall, nullptr);
  ASSERT_NE(hall->BuildingUI(), nullptr);
  EXPECT_TRUE(hall->BuildingUI()->notificationBubbleGO->ActiveSelf());
  // The hall stands whole on every shape of screen: its roof is inside the view, not past its top.
  auto* hallPicture = hall->GetNode().Find<Platform::SpriteView>();
  ASSERT_NE(hallPicture, nullptr);
  Platform::Rect view = Camera().Find<Platform::Camera>()->VisibleWorldRect();
  // The position is the middle of the picture, so half its height is added to get the roof: a hall
  // 4 high at height 3 would reach up to 5.
  EXPECT_LT(hall->GetNode().Position().Y + hallPicture->Size.Y / 2, view.Y + view.Height)
      << "the trainer hall's roof is cut by the top of the screen";
  // Its marker stays clear of the HUD's top bar, however little height the screen shows.
  Platform::Node* topBar = hud->GetNode().FindChild("PlayerInfo/TopBar");
  ASSERT_NE(topBar, nullptr);
  Platform::Rect bubble = hall->BuildingUI()->notificationBubbleGO->Find<Platform::UiRect>()->ScreenRect();
  Platform::Rect overlap = bubble.Intersect(topBar->Find<Platform::UiRect>()->ScreenRect());
  // The area is zero as soon as either side of the overlap is zero, so two rectangles that merely
  // touch still count as clear of each other.
  EXPECT_EQ(overlap.Width * overlap.Height, 0) << "the trainer hall's marker lies under the HUD's top bar";
  app.SaveScreenshot("town_hud");

  // The guild chat's drawer, open over the town, then folded away again.
  auto* chat = hud->GetNode().GetScene().FindFirst<ChatPopout>();
  ASSERT_NE(chat, nullptr) << "the HUD carries the guild chat's pop-out";
  // Connects the chat with the HUD's counters. Without this link the drawer could open but would
  // not hide them, and the ResourcesShown() checks below would not hold.
  GuildLinks::ForceHideResources = &OverworldUI::ForceHideResources;  // as the session wires it
  GuildLinks::LocalPlayer = [this] { return player; };
  chat->UpdateUI();
  Platform::Node* handle = chat->GetNode().FindChild("Handle");
  ASSERT_NE(handle, nullptr);
  app.Tap(*handle);
  app.Step(20);
  EXPECT_TRUE(chat->Opened());
  EXPECT_FALSE(hud->ResourcesShown()) << "the open chat keeps the counters hidden";
  // The open drawer covers none of the HUD's pieces beside it, whatever the shape of the screen.
  Platform::Rect drawer = chat->GetNode().FindChild("Drawer")->Find<Platform::UiRect>()->ScreenRect();
  ASSERT_NE(hud->GetEmoteTray(), nullptr);
  // The handle is among the pieces because a second tap on it folds the drawer away; a drawer
  // lying over it could not be closed that way.
  for (Platform::Node* piece :
       {hud->GetNode().FindChild("Controls/ChestDeck"), hud->GetNode().FindChild("Controls/Customize"),
        hud->GetEmoteTray()->GetNode().FindChild("Open"), handle}) {
    ASSERT_NE(piece, nullptr);
    Platform::Rect covered = drawer.Intersect(piece->Find<Platform::UiRect>()->ScreenRect());
    EXPECT_EQ(covered.Width * covered.Height, 0) << "the chat's drawer lies over " << piece->Name();
  }
  app.SaveScreenshot("town_chat_popout");
  app.Tap(*handle);
  app.Step(20);
  EXPECT_FALSE(chat->Opened());
  EXPECT_TRUE(hud->ResourcesShown());

  // The trainer's card, filled as the session fills it.
  RegisterShopComponents();
  CollectionLinks::LocalPlayer = [this] { return player; };
  // Other overlays may come through this hook, so the card is cast first and anything that is not
  // a trainer's card is left alone.
  TownHubLinks::InitTrainerSelection = [](UIOverlay& card, const std::shared_ptr<Common::SkillClass>& skillClass) {
    if (auto* trainer = dynamic_cast<TrainerSelectionOverlay*>(&card)) trainer->Init(skillClass);
  };
  auto* panel = hud->playerInfoCanvas->GetNode().Find<Platform::UiGroup>();
  ASSERT_NE(panel, nullptr) << "the player panel has no group to hide it with";
  EXPECT_EQ(panel->Alpha, 1) << "the player panel is not drawn in the town";
  TownNPC* mage = Npc(*town, "TrainerMage");
  ASSERT_TRUE(mage->GetNode().ActiveInHierarchy());
  Platform::Vec3 at = mage->GetNode().Position();
  // One unit above the node's position, so that the tap meets the figure and not the ground at its
  // feet.
  app.TapAt(ScreenOf({at.X, at.Y + 1.0}));
  app.Step(20);
  EXPECT_THAT(ai->commands, Contains(::testing::StartsWith("move"))) << "the hero walks up to the trainer";
  // The card does not open with the tap: first the hero is ordered to walk over, and the card is
  // looked for after these further frames.
  app.Step(40);
  auto* card = app.GetScene().FindFirst<TrainerSelectionOverlay>();
  ASSERT_NE(card, nullptr) << "the tap on the trainer opened no card";
  EXPECT_FALSE(card->trainerName->Text.empty()) << "the trainer's card has no name";
  EXPECT_FALSE(card->attackLabel->Text.empty()) << "the trainer's card has no attack";
  EXPECT_EQ(panel->Alpha, 0) << "the player panel shows through the card, which asks for it hidden";
  // Alpha hides the panel from view but says nothing about taps, so both values are checked, here
  // and after the card has closed.
  EXPECT_FALSE(panel->Interactable);
  EXPECT_FALSE(hud->ResourcesShown()) << "the counters show through the card, which asks for them hidden";
  app.SaveScreenshot("town_npc_tap");
  card->Close();
  // A few frames for the card to go. After them the panel and the counters must be back without
  // any further call from the test.
  app.Step(5);
  EXPECT_EQ(panel->Alpha, 1) << "the player panel stays hidden once the card is closed";
  EXPECT_TRUE(panel->Interactable);
  EXPECT_TRUE(hud->ResourcesShown()) << "the counters stay hidden once the card is closed";
}
}  // namespace
}  // namespace Orrindel::Client::Testing
