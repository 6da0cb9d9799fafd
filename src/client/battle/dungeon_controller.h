// The world controller of every room that is not the town: encounters, the tutorial battle and arena battles.
// On top of the base it makes the battle HUD, shows skill areas and warnings, rings the local player's
// target, warms the room's monsters up before telling the server it is ready for spawns, reports the quest
// events of joining and winning, and runs the end of the battle: the result, a campaign quest that the win
// completes, the summary and the return to the town.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"

namespace Orrindel::Common {
class CharacterDefinition;
class SkillArea;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class BattleUI;

class DungeonController : public WorldController {
 public:
  static constexpr const char* BattleStartedEvent = "dungeon_controller_battle_started";
  static constexpr const char* TutorialDungeon = "tutorial_intro";
  static constexpr double ResultDelaySeconds = 3;

  DungeonController(std::shared_ptr<Common::Dungeon> dungeon, Common::CharacterFaction playerFaction);
  ~DungeonController() override;

  bool IsBattleOver() const override;
  void SetPlayer(const CharacterPtr& character) override;
  void Destroy() override;
  BattleUI* HUD() const;
  // The player's trophies and prize progress as the server saw them on entering; empty until the reply.
  const std::any& InitialPlayerState() const { return initialPlayerState; }

  // Monster rigs to warm up: each monster's, then those of its death-spawn chain.
  static std::vector<std::string> CollectRigs(
      const std::vector<std::shared_ptr<Common::CharacterDefinition>>& monsters);

 protected:
  void RegisterPlayerEvents() override;
  void UnregisterPlayerEvents() override;

 private:
  void OnSetProperties();
  void OnDungeonJoined(const std::optional<std::vector<std::shared_ptr<Common::CharacterDefinition>>>& monsters);
  void OnSkillAreaAdded(const std::shared_ptr<Common::SkillArea>& area);
  void OnSkillAreaRemoved(const std::shared_ptr<Common::SkillArea>& area);
  void OnShowSkillWarning(Common::Vector location, int targetFaction, double radius, double duration);
  void OnTargetChanged(const CharacterPtr& current, const CharacterPtr& next);
  void OnDungeonEnded(int winningFaction);
  void SendDungeonEvent(const char* name, bool withTrainer);
  void HandlePVPResult(int winningFaction, const BattleReply& completion, bool didWin);
  void HandlePVEResult(int winningFaction, const BattleReply& completion, bool didWin);
  Promise<void> OpenSummary(const SummaryRequest& request);
  void FinishBattle(const Promise<void>& summaryClosed);
  void OfferReturnToTown();
  void ReportSpawnReady();

  std::any initialPlayerState;
  Platform::Handle<Platform::Component> hud;
};

}  // namespace Orrindel::Client
