/*
 * Brings the town up, lets the hero arrive and takes the town down again. The constructor starts
 * the loading, which ends in FinishSetup whether it succeeds or fails. SetPlayer may come before
 * or after that point, and whichever of the two is later triggers Arrive. Arrive connects the hero
 * to the camera and the HUD, gives the tutorial its chance to start and then sends the join
 * request.
 */
#include "client/town/hub/town_hall_controller.h"

#include "base/error_text.h"
#include "base/log.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/world_services.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/town_hall_building.h"
#include "client/town/hub/town_hall_player_events.h"
#include "client/town/hub/town_hall_rewards.h"
#include "client/town/hub/trainer_npc.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/simulation/character.h"

namespace Orrindel::Client {

namespace {
// The newest controller takes this over. Destroy and the destructor clear it only while it still
// points to their own object, so an old town that goes late does not wipe out its successor.
TownHallController* current = nullptr;
}  // namespace

TownHallController::TownHallController(std::shared_ptr<Common::Dungeon> presented)
    : WorldController(RootName, std::move(presented), Common::CharacterFaction::None),
      rewards(std::make_shared<TownHallRewards>(*this)) {
  current = this;
  // The character is asked for at each event through a callback, since none has been set yet at
  // this point.
  playerEvents = std::make_unique<TownHallPlayerEvents>([this] { return PlayerCharacter(); }, rewards,
                                                        [this] { RefreshNpcAvailability(); });
  // The controller can be destroyed while the loading runs, so both callbacks test the shared flag
  // before they touch `this`. The Catch also receives what Setup throws, such as a missing UI
  // manager or a repeated building id.
  Initialize()
      .Then([this, alive = Alive()] {
        if (*alive) Setup();
      })
      .Catch([this, alive = Alive()](std::exception_ptr error) {
        Log::Error("[TownHallController] The town failed to set up: {}", ErrorText(error));
        if (*alive) FinishSetup();
      });
}

TownHallController::~TownHallController() {
  if (current == this) current = nullptr;
  // The listeners go while the controller is still whole, because their callbacks read its
  // character and its NPC list.
  playerEvents.reset();
}

std::unique_ptr<WorldController> TownHallController::Create(const std::shared_ptr<Common::Dungeon>& dungeon,
                                                            bool social, Common::CharacterFaction playerFaction) {
  // Only `social` decides the kind. The faction matters to the battle alone; the town's
  // constructor always passes None.
  if (social) return std::make_unique<TownHallController>(dungeon);
  return std::make_unique<DungeonController>(dungeon, playerFaction);
}

TownHallController* TownHallController::Current() { return current; }

std::vector<CharacterViewHandle> TownHallController::CharacterViews() const {
  std::vector<CharacterViewHandle> live;
  for (const auto& npc : npcViews)
    if (TownNPC* view = npc.Get()) live.push_back(Platform::HandleOf(static_cast<CharacterView*>(view)));
  return live;
}

std::vector<TownNPC*> TownHallController::NPCs() const {
  std::vector<TownNPC*> live;
  for (const auto& npc : npcViews)
    if (TownNPC* view = npc.Get()) live.push_back(view);
  return live;
}

void TownHallController::Setup() {
  UIManager* manager = UIManager::Instance();
  if (!manager) throw NullReferenceError("There is no UI manager to show the town's HUD in.");
  OverworldUI& overworld = manager->SpawnPrefab<OverworldUI>(HudTemplate);
  // Both set-up steps below depend on this: SetupNPCs finds the overlay layer through UI(), and
  // SetupBuildingUIPoints finds the building layer through `hud`.
  hud = Platform::HandleOf(static_cast<Platform::Component*>(&overworld));
  SetUI(&overworld);
  SetupNPCs();
  SetupBuildingUIPoints();
  TownSession::Current().UpdateVendorDeals(false);
  FinishSetup();
}

void TownHallController::FinishSetup() {
  // If Arrive throws further down, the constructor's Catch calls this method again. The flag is
  // set by then, so the second call returns at once.
  if (setUp) return;
  setUp = true;
  // A town whose set-up failed part way still runs the room and lets the hero arrive, without what is missing.
  MarkLoaded();
  if (arrivalPending && PlayerCharacter()) {
    arrivalPending = false;
    Arrive();
  }
}

void TownHallController::SetupNPCs() {
  IWorldUI* worldUI = UI();
  Client::CharacterUILayer* layer = worldUI ? worldUI->CharacterUILayer() : nullptr;
  for (TownNPC* found : Root().FindAllDown<TownNPC>()) {
    // Taken before Init, because the NPC may remove itself there and `found` would then point to
    // nothing; the handle reads null instead.
    auto npc = Platform::HandleOf(found);
    found->Init(*this);
    // An NPC without its definition removed itself; it gets no overlay and no place in the list.
    if (!npc) continue;
    // Without a HUD layer the NPC goes without an overlay but is still completed and listed.
    if (layer)
      if (auto* overlay = dynamic_cast<CharacterOverlayUI*>(npc->InitUI(layer->GetNode(), false)))
        layer->AddUI(*overlay);
    npc->InitComplete();
    if (npc) npcViews.push_back(npc);
  }
  RefreshNpcAvailability();
}

void TownHallController::SetupBuildingUIPoints() {
  auto* overworld = dynamic_cast<OverworldUI*>(hud.Get());
  Platform::Node* layer = overworld ? overworld->BuildingUILayer() : nullptr;
  if (!layer) return;
  for (TownHallBuilding* building : Root().FindAllDown<TownHallBuilding>()) {
    building->InitUI(*layer);
    overworld->AddBuilding(*building);  // a second building with the same id throws
  }
}

void TownHallController::RefreshNpcAvailability() {
  for (const auto& handle : npcViews) {
    TownNPC* npc = handle.Get();
    if (!npc) continue;
    // Read before SetActive, which would hide the difference between an NPC already on show and
    // one that has just appeared. A trainer going from hidden to available waves; a second refresh
    // straight after finds it shown and does not wave again.
    bool wasShown = npc->GetNode().ActiveInHierarchy() && npc->Enabled();
    bool available = npc->IsAvailable();
    npc->GetNode().SetActive(available);
    if (!wasShown && available)
      if (auto* trainer = dynamic_cast<TrainerNPC*>(npc)) trainer->SetEmoteWave();
  }
}

void TownHallController::OnConnectToServer() {
  WorldController::OnConnectToServer();
  if (auto& report = WorldServices::Current().ReportSpawnReady)
    report();
  else
    Log::Warning("[TownHallController] Nothing reports spawn readiness to the room");
}

void TownHallController::SetPlayer(const CharacterPtr& character) {
  WorldController::SetPlayer(character);
  // The HUD exists only once the environment has loaded; a hero who came first waits for it.
  if (!setUp) {
    arrivalPending = true;
    return;
  }
  Arrive();
}

void TownHallController::Arrive() {
  // Needs a character, which it dereferences, and a finished set-up. It runs again for each later
  // SetPlayer, so a new hero is connected and joined afresh.
  const CharacterPtr& character = PlayerCharacter();
  if (auto* follow = Camera()) follow->SetTarget(GetCharacterView(*character));
  if (IWorldUI* worldUI = UI()) {
    worldUI->Init(GetDungeon());
    worldUI->SetPlayer(GetPlayerAI());
  }
  if (TutorialController* tutorial = TutorialController::Instance()) {
    tutorial->TryStart();
    tutorial->SendEvent(TutorialLoadEvent, this);
  }
  rewards->HandlePostLoad();
}

void TownHallController::Destroy() {
  // Cleared first, so that nothing running during the base's teardown finds this town through
  // Current.
  if (current == this) current = nullptr;
  WorldController::Destroy();
}

void TownHallController::RegisterPlayerEvents() {
  WorldController::RegisterPlayerEvents();
  if (!playerEvents->IsRegistered()) playerEvents->Register();
}

void TownHallController::UnregisterPlayerEvents() {
  // The reverse of registering: the town's listeners come off before the base's.
  if (playerEvents && playerEvents->IsRegistered()) playerEvents->Unregister();
  WorldController::UnregisterPlayerEvents();
}

}  // namespace Orrindel::Client
