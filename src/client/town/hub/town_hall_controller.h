// The presenter of the town: the battle controller's sibling, built by the room client for a Social dungeon.
// Besides what every place has, it sets up the overworld HUD, the townsfolk and the building markers once the
// environment has loaded, runs the join loop when the local hero arrives, and re-sends the hero's gear and
// looks to the room. The room client owns it; it has no per-frame work.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/battle/world_controller.h"

namespace Orrindel::Client {

class TownNPC;
class TownHallPlayerEvents;
class TownHallRewards;

class TownHallController : public WorldController {
 public:
  static constexpr const char* RootName = "town_hall_controller_root";
  static constexpr const char* HudTemplate = "ui/overworld/overworld_ui";
  static constexpr const char* TutorialLoadEvent = "tutorial_townhall_load";
  static constexpr std::string_view JoinedTownHallEvent = "TownHallController:JoinedTownHall";

  explicit TownHallController(std::shared_ptr<Common::Dungeon> dungeon);
  ~TownHallController() override;

  // The room client's factory: the town's controller for a Social dungeon, else the battle's.
  static std::unique_ptr<WorldController> Create(const std::shared_ptr<Common::Dungeon>& dungeon, bool social,
                                                 Common::CharacterFaction playerFaction);
  // The town being shown, or null; the teleporters move its hero.
  static TownHallController* Current();

  // Only the townsfolk can be tapped in town; other players' heroes cannot.
  std::vector<CharacterViewHandle> CharacterViews() const override;
  void OnConnectToServer() override;
  void SetPlayer(const CharacterPtr& character) override;
  void Destroy() override;
  bool IsSetUp() const { return setUp; }
  // The townsfolk that set up, in the order the environment holds them.
  std::vector<TownNPC*> NPCs() const;

  // Shows each NPC that is available now; a trainer that has just appeared waves.
  void RefreshNpcAvailability();

 protected:
  void RegisterPlayerEvents() override;
  void UnregisterPlayerEvents() override;

 private:
  void Setup();
  // Marks the set-up as run, whether it failed or not, and lets a hero who came early arrive.
  void FinishSetup();
  void SetupNPCs();
  void SetupBuildingUIPoints();
  void Arrive();

  std::vector<Platform::Handle<TownNPC>> npcViews;
  std::shared_ptr<TownHallRewards> rewards;
  std::unique_ptr<TownHallPlayerEvents> playerEvents;
  Platform::Handle<Platform::Component> hud;
  bool setUp = false;
  bool arrivalPending = false;  // the hero came before the environment had loaded
};

}  // namespace Orrindel::Client
